/*
 * Checks how DOS names and host files are matched. The first tests call the functions that split a
 * path, compare a mask and build an alias; the others run Drives on a temporary directory. They
 * lay files down through home_ and reach them through drives_, or the other way round, so that
 * both views of a file are compared. A Drives object carries state between calls, namely the
 * current directory and the aliases it has given out, so the order of the calls within a test
 * matters.
 */
#include "platform/drives.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "harness/temp_directory.h"
#include "harness/terminal_session.h"
#include "support/format.h"

namespace zarn::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;

// The 3 is drive C, used where the argument names no drive. Names are cut to eight and three
// characters: countyvans.zcfx becomes COUNTYVA.ZCF. "C:\\" is the root, while a bare "C:" leaves
// the directory open.
TEST(DosPathTest, SplitsAnArgumentAndCutsItsName) {
  const auto split = [](std::string_view argument) {
    const FileArgument file = SplitFileArgument(argument, 3);
    return PathOf(file.directory) + " " + file.name;
  };
  EXPECT_EQ(split("a:data/old\\countyvans.zcfx"), "A:DATA\\OLD COUNTYVA.ZCF");
  EXPECT_EQ(split("\\x"), "C:\\ X");
  EXPECT_EQ(split("x.z"), "C: X.Z");
}

TEST(DosPathTest, MatchesMasksPartByPart) {
  EXPECT_TRUE(MatchesMask("VAN.ZCF", "*.zcf"));
  EXPECT_TRUE(MatchesMask("VAN", "VAN??.*"));
  EXPECT_FALSE(MatchesMask("VAN.ZCF", "*"));
  EXPECT_FALSE(MatchesMask("VANS.ZCF", "V??.ZCF"));
}

// The host spells its names in UTF-8, an alias is in the screen's code page: "\204" is ä, "\224"
// ö, "\232" Ü, "\341" ß, "\242" ó and "\202" é.
TEST(DosPathTest, AnAliasKeepsTheLettersOfTheCodePage) {
  // Six characters are kept before the tilde, counted after the conversion to the code page, and
  // three in the extension. What the code page lacks becomes "_", as does a byte that is no UTF-8.
  // The escapes are octal because they end after three digits; a hexadecimal one would swallow the
  // E that follows.
  const std::pair<const char*, const char*> cases[] = {
      {"Größe.ZCF", "GR\224\341E~1.ZCF"},
      {"Mäßig", "M\204\341IG~1"},
      {"Überweisungen.zcf", "\232BERWE~1.ZCF"},
      {"notes.Töne", "NOTES~1.T\224N"},
      {"Łódź.zcf", "_\242D_~1.ZCF"},
      // Bytes that are no UTF-8: é in Latin-1, and a "." in a longer form than it needs.
      {"\xE9t\xC0\xAE\xC3\xA9t\xC3\xA9.zcf", "_T__\202T~1.ZCF"},
  };
  for (const auto& [name, alias] : cases) EXPECT_EQ(MakeAlias(name, 1), alias) << name;
}

class DrivesTest : public testing::Test {
 protected:
  // A failure comes back as a word, so that a test can compare it like contents.
  std::string Read(std::string_view path, FileMode mode = FileMode::kText) {
    const auto contents = drives_.ReadFile(path, mode);
    return contents ? *contents : "unreadable";
  }
  // The result converts to false when the file was saved, so EXPECT_FALSE(Write(...)) expects
  // success.
  FileFailure Write(std::string_view path, std::string_view contents = "new") {
    return drives_.WriteFile(path, contents, FileMode::kText);
  }
  std::vector<std::string> Listed(std::string_view mask) {
    std::vector<std::string> names;
    for (const DirEntry& entry : drives_.List(drives_.GetCurrentDir(), mask)) {
      names.push_back(entry.name + (entry.isDirectory ? "\\" : ""));
    }
    return names;
  }

  // Must be declared before drives_, which is built from its path.
  harness::TempDirectory home_;
  Drives drives_{home_.Path(), ZARN_BIN_DIR, {.printer = "paper.txt"}};
};

TEST_F(DrivesTest, IgnoresCaseButAnExactMatchWins) {
  home_.Write("Data/Van.zcf", "mixed");
  home_.Write("bus.zcf", "lower");
  home_.Write("BUS.ZCF", "upper");
  EXPECT_EQ(Read("DATA/..\\data\\VAN.ZCF"), "mixed");
  EXPECT_EQ(Read("bus.zcf"), "lower");
  EXPECT_EQ(Read("BUS.ZCF"), "upper");
  // Both files would be BUS.ZCF. The one spelt so keeps the name, and the other is reached by an
  // alias.
  EXPECT_EQ(Read("BUS~1.ZCF"), "lower");

  EXPECT_FALSE(Write("DATA\\VAN.ZCF"));
  EXPECT_FALSE(Write("DATA\\NEW.ZCF"));
  // The existing file kept its spelling, and the new one went into Data and not into a second
  // directory DATA.
  EXPECT_THAT(home_.Names("Data"), ElementsAre("NEW.ZCF", "Van.zcf"));
}

TEST_F(DrivesTest, ListsShortNamesAndAnAliasKeepsItsMeaning) {
  home_.Write("county-vans.zcf", "vans");
  home_.Write("Büro 1.zcf", "");
  home_.Write("con.zcf", "");
  home_.Write("other.txt", "");
  home_.Write(".hidden.zcf", "");
  home_.MakeDirectory("Fleet Records");
  // Directories are listed whatever the mask says, and hidden files are left out. CON is the name
  // of a device, so con.zcf needs an alias although it is short enough.
  EXPECT_THAT(Listed("*.ZCF"),
              ElementsAre("..\\", "B\201RO1~1.ZCF", "CON~1.ZCF", "COUNTY~1.ZCF", "FLEETR~1\\"));

  // This name sorts before county-vans.zcf, yet COUNTY~1 stays with the file that had it first.
  // Once that file is gone the alias leads nowhere, so a name kept from an old list cannot open
  // the wrong file.
  home_.Write("county-buses.zcf", "buses");
  EXPECT_THAT(Listed("COUNTY*.*"),
              ElementsAre("..\\", "COUNTY~1.ZCF", "COUNTY~2.ZCF", "FLEETR~1\\"));
  EXPECT_EQ(Read("COUNTY~1.ZCF"), "vans");
  EXPECT_EQ(Read("county~2.zcf"), "buses");
  fs::remove(home_.Path("county-vans.zcf"));
  EXPECT_FALSE(drives_.FileExists("COUNTY~1.ZCF"));
}

// Reading the directory again for each entry would take minutes.
TEST_F(DrivesTest, ListsThousandsOfFilesInOnePass) {
  for (int i = 0; i < 2000; ++i) {
    home_.Write(support::Format("Van%d.zcf", i), "");
    home_.Write(support::Format("county van %d.zcf", i), "");
  }
  const auto start = std::chrono::steady_clock::now();
  // The 2000 short names, the 2000 aliases, which share their first six letters, and the parent
  // directory.
  EXPECT_EQ(Listed("*.ZCF").size(), 4001);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(DrivesTest, TellsHostPathsFromOptionWords) {
  home_.MakeDirectory("SUB");
  for (const char* word :
       {"/", "/C", "/P2", "/CP2", "/C/P2", "/RUNDKAM", "-c", "/C1:9600,N,8,1", "/I/tmp/X.STT",
        "/ISUB/S.TXT", "/JI1705,0000", "A:DATA", "DATA\\X.ZCF", "NEW.ZCF"}) {
    EXPECT_EQ(drives_.FromHostPath(word, ".ZCF"), std::nullopt) << word;
  }
  // A mistyped path of a data file would otherwise read the radio, or choose another port.
  EXPECT_EQ(drives_.FromHostPath("/NOWHERE/COPY-P2.ZCF", ".ZCF"), "C:\\NOWHERE\\COPY-P2.ZCF");
  // Without an extension to go by, the same word is left alone.
  EXPECT_EQ(drives_.FromHostPath("/NOWHERE/COPY-P2.ZCF"), std::nullopt);

  home_.Write("Fleet Records/county-vans.zcf", "old");
  const auto existing = drives_.FromHostPath(home_.Path("Fleet Records/county-vans"), ".ZCF");
  ASSERT_TRUE(existing);
  EXPECT_THAT(*existing, EndsWith("\\FLEETR~1\\COUNTY~1.ZCF"));
  EXPECT_FALSE(Write(*existing));
  EXPECT_EQ(home_.Read("Fleet Records/county-vans.zcf"), "new");

  // The file does not exist yet. Writing through its alias must create it under the long name that
  // was given.
  EXPECT_FALSE(Write(drives_.FromHostPath("Fleet Records/county-buses.zcf").value_or("")));
  EXPECT_THAT(home_.Names("Fleet Records"), ElementsAre("county-buses.zcf", "county-vans.zcf"));
}

TEST_F(DrivesTest, AHostPathGetsItsExtensionBeforeItsAlias) {
  for (const char* name : {"county-buses.zcf", "county-vans.zcf", "county-vans", "county-cars"}) {
    home_.Write(name, "");
  }
  home_.MakeDirectory("Fleet Records");
  // The extension is added first: county-vans exists with and without it, and the .zcf file is
  // taken. county-cars exists only without, and its final dot keeps it so. county-taxis is new and
  // gets the next free number, 3. A directory ends in a backslash, and a mask keeps its own
  // letters.
  const std::pair<const char*, const char*> cases[] = {
      {"county-vans", "\\COUNTY~2.ZCF"},    {"./county-cars", "\\COUNTY~1."},
      {"./county-taxis", "\\COUNTY~3.ZCF"}, {"./Fleet Records", "\\FLEETR~1\\"},
      {"Fleet Records/", "\\FLEETR~1\\"},   {"Fleet Records/v*", "\\FLEETR~1\\v*.ZCF"},
  };
  for (const auto& [argument, end] : cases) {
    EXPECT_THAT(drives_.FromHostPath(argument, ".ZCF").value_or(""), EndsWith(end));
  }
}

// An alias may hold a letter of the code page's upper half, as a typed host name does.
TEST_F(DrivesTest, ATypedAliasLeadsToItsFileAndAMaskKeepsItsLetters) {
  home_.Write("Mäßig/Größe.ZCF", "big");
  const DirRecord here = drives_.GetCurrentDir();
  for (const char* alias : {"M\204\341IG~1\\GR\224\341E~1.ZCF", "m\204\341ig~1/gr\224\341e~1"}) {
    // No value means that the text is a DOS path already and can be used as it stands.
    EXPECT_EQ(drives_.FromTypedPath(alias, here, ".ZCF"), std::nullopt) << alias;
  }
  EXPECT_EQ(Read("m\204\341ig~1\\gr\224\341e~1.zcf"), "big");

  const std::pair<const char*, const char*> hostPaths[] = {
      {"M\204\341IG~1\\Gr\224\341e", "\\M\204\341IG~1\\GR\224\341E~1.ZCF"},
      {"M\204\341ig/*\341e", "\\M\204\341IG~1\\*\341e.ZCF"},
  };
  for (const auto& [text, end] : hostPaths) {
    EXPECT_THAT(drives_.FromTypedPath(text, here, ".ZCF").value_or(""), EndsWith(end)) << text;
  }
  // The shell spells the alias in UTF-8, also where the rest is a DOS path.
  EXPECT_EQ(drives_.FromHostPath("MäßIG~1\\GRößE~1", ".ZCF"), "M\204\341IG~1\\GR\224\341E~1");
  // With a slash the word is a host path and comes back in full with its extension; with a
  // backslash it stayed relative and got none.
  EXPECT_THAT(drives_.FromHostPath("MäßIG~1/GRößE~1", ".ZCF").value_or(""),
              EndsWith("\\M\204\341IG~1\\GR\224\341E~1.ZCF"));

  // A name with a letter that the code page lacks is no alias spelt in UTF-8: it names no other
  // file, which "_" in its place would.
  home_.Write("Mäßig/_ukasz.zcf", "other");
  for (const char* name : {"Mäßig/Łukasz.zcf", "MäßIG~1/Łukasz.zcf"}) {
    EXPECT_FALSE(Write(drives_.FromHostPath(home_.Path(name), ".ZCF").value_or(""))) << name;
  }
  EXPECT_FALSE(Write(drives_.FromHostPath("MäßIG~1\\Łukasz.zcf", ".ZCF").value_or("")));
  EXPECT_EQ(home_.Read("Mäßig/_ukasz.zcf"), "other");
  EXPECT_THAT(home_.Names("Mäßig"), ElementsAre("Größe.ZCF", "_ukasz.zcf", "Łukasz.zcf"));
}

// A name given on the command line in UTF-8, or typed on the screen, is the host's from its first
// letter beyond ASCII on, unless it is an alias. The code page's own bytes name no host file, not
// even one whose bytes they are: that one is known by its alias alone.
TEST_F(DrivesTest, ALetterBeyondAsciiIsTheHostsSpellingOrAnAlias) {
  home_.Write("Gr\224\341e.ZCF", "raw");
  home_.MakeDirectory("SUB");
  EXPECT_THAT(Listed("*.ZCF"), ElementsAre("..\\", "GR__E~1.ZCF", "SUB\\"));
  const DirRecord here = drives_.GetCurrentDir();
  // The last two lead to one file: the command line gives the name in UTF-8, the screen in the
  // code page.
  const std::pair<std::optional<std::string>, const char*> paths[] = {
      {drives_.FromHostPath("Müller.zcf", ".ZCF"), "\\M\201LLER~1.ZCF"},
      {drives_.FromHostPath("SUB\\Müller", ".ZCF"), "\\SUB\\M\201LLER~1.ZCF"},
      {drives_.FromHostPath("Größe", ".ZCF"), "\\GR\224\341E~1.ZCF"},
      {drives_.FromTypedPath("Gr\224\341e", here, ".ZCF"), "\\GR\224\341E~1.ZCF"},
  };
  for (const auto& [path, end] : paths) {
    EXPECT_THAT(path.value_or(""), EndsWith(end)) << end;
    EXPECT_FALSE(Write(path.value_or(""))) << end;
  }
  EXPECT_EQ(Read("Gr\224\341e.ZCF"), "unreadable");
  EXPECT_EQ(drives_.FromTypedPath("gr__e~1", here, ".ZCF"), std::nullopt);
  // Still the old contents, so the write to Größe.ZCF went to a file of its own.
  EXPECT_EQ(Read("gr__e~1.zcf"), "raw");
  EXPECT_THAT(home_.Names(), ElementsAre("Gr\224\341e.ZCF", "Größe.ZCF", "Müller.zcf", "SUB"));
  EXPECT_THAT(home_.Names("SUB"), ElementsAre("Müller.ZCF"));
}

TEST_F(DrivesTest, TextModeWritesCrLfAndReadsEitherLineEnd) {
  EXPECT_FALSE(Write("A.TXT", "1\n2\n"));
  EXPECT_EQ(home_.Read("A.TXT"), "1\r\n2\r\n");
  // 0x1A is the DOS mark for the end of a text. Text mode drops it, binary mode hands it on.
  home_.Write("B.TXT", "1\r\n2\n\x1A");
  EXPECT_EQ(Read("B.TXT"), "1\n2\n");
  EXPECT_EQ(Read("B.TXT", FileMode::kBinary), "1\r\n2\n\x1A");
}

TEST_F(DrivesTest, NamesTheCauseOfAFailure) {
  home_.Write("LOCKED.ZCF", "old");
  fs::permissions(home_.Path("LOCKED.ZCF"), fs::perms::owner_read);
  home_.MakeDirectory("SUB");
  EXPECT_EQ(Write("LOCKED.ZCF"), FileError::kAccessDenied);
  EXPECT_EQ(Write("SUB"), FileError::kAccessDenied);
  EXPECT_EQ(Write("A:X.ZCF"), FileError::kDriveNotReady);
  EXPECT_EQ(Write("NOWHERE\\X.ZCF"), FileError::kPathNotFound);
  EXPECT_EQ(Write("X?.ZCF"), FileError::kBadName);
  // On Linux a write to /dev/full fails as on a full disk, and /dev/zero below has no end, so
  // reading it must be refused.
  EXPECT_EQ(drives_.AppendFile("\\dev\\full", "x", FileMode::kText), FileError::kDiskFull);
  EXPECT_EQ(drives_.ReadFile("X.ZCF", FileMode::kText).Error(), FileError::kNotFound);
  EXPECT_EQ(drives_.ReadFile("\\dev\\zero", FileMode::kText).Error(), FileError::kAccessDenied);
  home_.Write("HUGE.ZCF", "");
  // One byte above the limit of 8 MiB; the file of exactly that size is still read.
  fs::resize_file(home_.Path("HUGE.ZCF"), (8 << 20) + 1);
  EXPECT_EQ(drives_.ReadFile("HUGE.ZCF", FileMode::kBinary).Error(), FileError::kTooLarge);
  fs::resize_file(home_.Path("HUGE.ZCF"), 8 << 20);
  EXPECT_EQ(drives_.ReadFile("HUGE.ZCF", FileMode::kBinary)->size(), 8U << 20);
  EXPECT_EQ(drives_.ChangeToDir({3, "LOCKED.ZCF"}), FileError::kPathNotFound);
  EXPECT_EQ(drives_.GetCurrentDir(), drives_.StartDir());
}

TEST_F(DrivesTest, AFailedSaveLeavesTheOldFileAndNothingElse) {
  home_.Write("FLEET.ZCF", "old");
  // The word after the script becomes $0, and exec puts the probe in the place of the shell, under
  // the same limit on file size.
  harness::TerminalSession save(
      {{"/bin/sh", "-c", "ulimit -f 8; exec \"$0\" /SAVE", ZARN_PROBE}, home_.Path()});
  // A signal would show as 128 or more, so the probe met the limit and ended by itself.
  EXPECT_EQ(save.WaitForExit(), 9);
  EXPECT_EQ(home_.Read("FLEET.ZCF"), "old");
  EXPECT_THAT(home_.Names(), ElementsAre("FLEET.ZCF"));
}

TEST_F(DrivesTest, SavingKeepsALinkAndThePermissions) {
  constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
  home_.Write("store/real.zcf", "old");
  fs::permissions(home_.Path("store/real.zcf"), kPrivate);
  fs::create_symlink("store/real.zcf", home_.Path("link.zcf"));
  // Replacing the link itself would leave "old" in store/real.zcf.
  EXPECT_FALSE(Write("LINK.ZCF"));
  EXPECT_EQ(home_.Read("store/real.zcf"), "new");
  EXPECT_EQ(fs::status(home_.Path("store/real.zcf")).permissions(), kPrivate);
}

TEST_F(DrivesTest, ThePrinterLiesInTheStartDirectoryAndDevicesAreNoFiles) {
  home_.MakeDirectory("SUB");
  // Leaves the start directory first, to show that the printer file does not follow the current
  // one.
  EXPECT_FALSE(drives_.ChangeToDir({3, "SUB"}));
  EXPECT_FALSE(drives_.AppendFile("PRN", "1\n", FileMode::kText));
  // The extension does not hide the device, and writing to it adds to the paper in place of
  // starting it anew.
  EXPECT_FALSE(Write("prn.zcf", "2"));
  EXPECT_FALSE(Write("NUL"));
  EXPECT_EQ(home_.Read("paper.txt"), "1\r\n2");
  EXPECT_THAT(home_.Names("SUB"), ElementsAre());
  EXPECT_FALSE(drives_.FileExists("PRN"));
  EXPECT_TRUE(drives_.IsDevice("SUB\\COM1.ZCF"));

  Drives unplugged(home_.Path(), ZARN_BIN_DIR, {.printer = "/dev/lp77"});
  EXPECT_EQ(unplugged.AppendFile("PRN", "1", FileMode::kText), FileError::kDriveNotReady);
}

}  // namespace
}  // namespace zarn::platform
