#include <filesystem>

#include "editor/framework_test.h"
#include "support/text.h"

namespace zarn::editor {
namespace {

using platform::RunError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Files : public FrameworkTest {
 protected:
  const harness::TempDirectory& Home() const { return pc_.StartDir(); }

  // Data that load, and behind the empty line that ends them a few megabytes of nothing.
  void WriteHugeBoardFile(const harness::TempDirectory& directory, std::string_view name) const {
    directory.Write(name, BoardFile() + "\r\n");
    std::filesystem::resize_file(directory.Path(name), (8 << 20) + 1);
  }
};

TEST_F(Files, SavingAsksBeforeItReplacesAndTellsOfEachFailure) {
  Open();
  pc_.Type("407<Enter><A-f>sfleet<Enter>");
  EXPECT_THAT(pc_.Row(23), HasSubstr(" Saving completed: FLEET.ST2"));
  EXPECT_EQ(Home().Read("FLEET.ST2"), BoardFile());

  pc_.Type("5<Enter><A-f>s<Enter>");
  EXPECT_TRUE(pc_.ShowsBox("Asave"));
  pc_.Type("nprn<Enter>");
  EXPECT_TRUE(pc_.ShowsMessage("Rfderr"));
  pc_.Type("nowhere\\fleet<Enter>");
  EXPECT_TRUE(pc_.ShowsMessage("Rdirerr"));
  std::filesystem::permissions(Home().Path("FLEET.ST2"), std::filesystem::perms::owner_read);
  pc_.Type("fleet<Enter>y<Down>");  // a key typed ahead must not wipe the message
  EXPECT_TRUE(pc_.ShowsMessage("Rfwerr"));

  EXPECT_THAT(Home().Names(), ElementsAre("FLEET.ST2"));
  EXPECT_EQ(Home().Read("FLEET.ST2"), BoardFile());
  EXPECT_TRUE(pc_.Editor().changes.Modified());
}

// A file named at start that is there but refused is not the one that Save proposes: the dealer
// may have started the wrong editor for it, and would replace it with its defaults.
TEST_F(Files, OnlyAFileNamedAtStartThatLoadsOrIsNewIsTheOneToSaveUnder) {
  const std::string damaged = "1327    #edition B's file\r\n0000 10 00\r\n";
  Home().Write("VAN12.ST2", damaged);
  Home().Write("FLEET.ST2", BoardFile());
  const struct {
    std::vector<std::string> arguments;
    bool initialFileDamaged;
    const char* proposed;
  } cases[] = {
      {{"van12"}, false, "\\NONAME.ST2 "},          {{"fleet"}, true, "\\NONAME.ST2 "},
      {{"nowhere\\van12"}, false, "\\NONAME.ST2 "}, {{"newcust"}, false, "\\NEWCUST.ST2 "},
      {{"fleet"}, false, "\\FLEET.ST2 "},
  };
  const std::string initialFile = pc_.ProgramDir().Read("XK7710.INI");
  for (const auto& test : cases) {
    pc_.ProgramDir().Write("XK7710.INI", test.initialFileDamaged ? "" : initialFile);
    Open(test.arguments);
    pc_.Type(test.initialFileDamaged ? "<Enter><A-f>s" : "<A-f>s");
    EXPECT_THAT(pc_.Row(6), HasSubstr(test.proposed)) << test.arguments[0];
    pc_.Type("<Esc>");
  }
  EXPECT_EQ(Home().Read("VAN12.ST2"), damaged);
  EXPECT_EQ(Home().Read("FLEET.ST2"), BoardFile());

  Open({"van12"});
  pc_.Type("<A-f>s<Enter>");
  EXPECT_THAT(pc_.Row(23), HasSubstr(" Saving completed: NONAME.ST2"));
  EXPECT_EQ(Home().Read("VAN12.ST2"), damaged);
  Open({"newcust"});
  pc_.Type("<A-f>s<Enter>");
  EXPECT_TRUE(Home().Exists("NEWCUST.ST2"));
}

// "<Foreign>" is a character that the screen cannot show: the box refuses it, and the next letter
// still starts a new name, in the box as in the list that hands its letters to the box.
TEST_F(Files, ARefusedFirstKeyDoesNotAddTheTypingToTheOldName) {
  Home().Write("FLEET.ST2", BoardFile());
  Open({"fleet"});
  pc_.Type("5<Enter><A-f>s<Foreign>");
  EXPECT_TRUE(pc_.ShowsMessage("Rchrerr"));
  EXPECT_THAT(pc_.Row(6), HasSubstr("\\FLEET.ST2 "));
  const std::pair<const char*, const char*> steps[] = {
      {"ukasz<Enter>", " Saving completed: UKASZ.ST2"},
      {"6<Enter><A-f>s<Foreign><Up><Ins>fleet2<Enter>", " Saving completed: FLEET2.ST2"},
      {"<A-f>l<Enter><Foreign>fleet<Enter>", " Loading completed: FLEET.ST2"},
      // A blank starts a new text as well, though the box would not have opened for it.
      {"<A-f>s<Foreign> fleet4<Enter>", " Saving completed: FLEET4.ST2"},
      // A key that edits the old text takes it up, as Left or Backspace always do.
      {"<A-f>s<Foreign><BS>3<Enter>", " Saving completed: FLEET4.ST3"},
  };
  for (const auto& [keys, message] : steps) {
    pc_.Type(keys);
    EXPECT_THAT(pc_.Row(23), HasSubstr(message)) << keys;
  }
  EXPECT_EQ(Home().Read("FLEET.ST2"), BoardFile());
}

TEST_F(Files, AFailedLoadKeepsTheDataAndTheirUnsavedChanges) {
  Home().Write("GOOD.ST2", BoardFile());
  Home().Write("SHORT.ST2", BoardFile().substr(0, 60));
  WriteHugeBoardFile(Home(), "HUGE.ST2");
  Open();
  pc_.Type("5<Enter><A-f>lnone<Enter>");
  EXPECT_TRUE(pc_.ShowsMessage("Rfnerr"));
  pc_.Type("short<Enter>y");
  EXPECT_TRUE(pc_.ShowsMessage("Rsmap"));
  pc_.Type("huge<Enter>y");
  EXPECT_TRUE(pc_.ShowsMessage("Rdpaterr"));
  pc_.Type("good<Enter>");
  EXPECT_TRUE(pc_.ShowsBox("Aload"));
  EXPECT_EQ(pc_.Hex({90, 2}), "FFF5");
  pc_.Type("y");
  EXPECT_EQ(pc_.CellText(), "407");
  EXPECT_FALSE(pc_.Editor().changes.Modified());
}

TEST_F(Files, TheBrowserWalksDirectoriesAndDeletes) {
  Home().Write("archive/OLD.ST2", BoardFile());
  Home().Write("vans/A.ST2", BoardFile());
  Home().Write("vans/B.ST2", BoardFile());
  Home().Write("vans/NOTES.TXT", "");
  Open();
  pc_.Type("<A-f>lvans<Enter>");
  EXPECT_THAT(pc_.Row(6), HasSubstr("\\VANS\\*.ST2"));
  EXPECT_THAT(pc_.CellText(), testing::MatchesRegex("A       .ST2 ...-..-.. ..:.."));
  EXPECT_FALSE(pc_.Shows("NOTES"));
  pc_.Type("<Up><Enter>");
  EXPECT_EQ(pc_.CellText(), "VANS         <DIR>");
  pc_.Type("<Enter>b<Enter>");
  EXPECT_THAT(pc_.Row(23), HasSubstr(" Loading completed: B.ST2"));

  pc_.Type("<A-f><Down*2><Enter><Down><Enter>");
  EXPECT_TRUE(pc_.Shows("Delete the file B.ST2?"));
  pc_.Type("y");
  EXPECT_THAT(Home().Names("vans"), ElementsAre("A.ST2", "NOTES.TXT"));
  EXPECT_THAT(pc_.CellText(), HasSubstr("A       .ST2"));

  // ".." saves nothing: it lists the directory above.
  pc_.Type("<Esc><Esc><A-f>s..<Enter>");
  EXPECT_TRUE(pc_.Shows("VANS         <DIR>"));
  EXPECT_THAT(pc_.Row(6), HasSubstr("\\*.ST2 "));
  EXPECT_THAT(pc_.Row(6), Not(HasSubstr("VANS")));
  EXPECT_THAT(Home().Names("vans"), ElementsAre("A.ST2", "NOTES.TXT"));
}

TEST_F(Files, AFileWinsOverADirectoryOfItsName) {
  Home().Write("FLEET.ST2", BoardFile());
  Home().Write("fleet/OLD.ST2", BoardFile());
  Open();
  pc_.Type("<A-f>lfleet<Enter>");
  EXPECT_THAT(pc_.Row(23), HasSubstr(" Loading completed: FLEET.ST2"));
  pc_.Type("<A-f>lfleet\\<Enter>");
  EXPECT_THAT(pc_.CellText(), HasSubstr("OLD     .ST2"));
}

TEST_F(Files, ADeepDirectoryWithLongNamesWorksToo) {
  std::string deep;
  for (int level = 0; level < 14; ++level) deep += "a long directory name/";
  Home().Write(deep + "FLEET.ST2", BoardFile());
  Open({Home().Path(deep + "FLEET.ST2")});
  pc_.Type("<A-f>s");
  EXPECT_EQ(pc_.Row(6),
            "\272...~1\\ALONGD~1\\ALONGD~1\\ALONGD~1\\ALONGD~1\\ALONGD~1\\ALONGD~1"
            "\\ALONGD~1\\FLEET.ST2\272");
  pc_.Type("<BS><BS>3<Enter>");
  EXPECT_EQ(Home().Read(deep + "FLEET.ST3"), BoardFile());
}

// The keys come in the screen's code page, "\204" being ä, "\224" ö, "\201" ü and "\341" ß; the
// host spells its names in UTF-8.
TEST_F(Files, ATypedPathKeepsTheLettersOfTheScreen) {
  Home().Write("Mäßig/Größe.ST2", BoardFile());
  Open();
  const std::string folder = Home().Path() + "/M\204\341ig/";
  pc_.Type("<A-f>l" + folder + "Gr\224\341e");
  EXPECT_THAT(pc_.Row(6), HasSubstr("/M\204\341ig/Gr\224\341e"));
  pc_.Type("<Enter>");
  EXPECT_THAT(pc_.Row(23), HasSubstr(" Loading completed: "));
  EXPECT_EQ(pc_.CellText(), "407");

  pc_.Type("5<Enter><A-f>s" + folder + "Neu Gr\224\341e<Enter>");
  EXPECT_THAT(pc_.Row(23), HasSubstr(" Saving completed: "));
  // A name alone, or a relative path, is taken in the data directory.
  pc_.Type("6<Enter><A-f>sK\201hl<Enter>");
  pc_.Type("<A-f>l\201ber/Gr\224\341e<Enter>");
  EXPECT_TRUE(pc_.ShowsMessage("Rdirerr"));
  pc_.Type("K\201hler<Enter>");
  EXPECT_TRUE(pc_.ShowsMessage("Rfnerr"));
  pc_.Type("neu gr\224\341e<Enter>");
  EXPECT_EQ(pc_.CellText(), "5");
  EXPECT_THAT(Home().Names("Mäßig"), ElementsAre("Größe.ST2", "Kühl.ST2", "Neu Größe.ST2"));
}

// The list and the box show a long name by an alias that keeps those letters, and the alias leads
// back to its file.
TEST_F(Files, AnAliasAndAMaskKeepTheLettersOfTheScreen) {
  Home().Write("Mäßig/Größe.ST2", BoardFile());
  Home().Write("Mäßig/Kühl.ST2", BoardFile());
  Open();
  pc_.Type("<A-f>lM\204\341ig/*\341e<Enter>");
  EXPECT_THAT(pc_.Row(6), HasSubstr("\\M\204\341IG~1\\*\341E.ST2 "));
  EXPECT_THAT(pc_.CellText(), StartsWith("GR\224\341E~1 .ST2 "));
  pc_.Type("<Down>");
  EXPECT_THAT(pc_.CellText(), StartsWith("K\201HL~1  .ST2 "));
  pc_.Type("<Enter>");
  EXPECT_THAT(pc_.Row(23), HasSubstr(" Loading completed: K\201HL~1.ST2 "));

  pc_.Type("5<Enter><A-f>s");
  EXPECT_THAT(pc_.Row(6), HasSubstr("\\M\204\341IG~1\\K\201HL~1.ST2 "));
  pc_.Type("gr\224\341e~1<Enter>y");
  EXPECT_THAT(pc_.Row(23), HasSubstr(" Saving completed: GR\224\341E~1.ST2 "));
  pc_.Type("<A-f>s..\\m\204\341ig~1\\neu k\201hl<Enter>");
  EXPECT_THAT(pc_.Row(23), HasSubstr(" Saving completed: NEUK\201H~1.ST2 "));
  EXPECT_THAT(Home().Names("Mäßig"), ElementsAre("Größe.ST2", "Kühl.ST2", "neu kühl.ST2"));
  EXPECT_EQ(Home().Read("Mäßig/Kühl.ST2"), BoardFile());
}

// A host's name whose bytes are those of the code page is no spelling of the screen's letters: the
// file is found by its alias alone, and a typed name makes the file spelt in UTF-8.
TEST_F(Files, ATypedNameNeverFindsAFileByTheBytesOfTheCodePage) {
  Home().Write("Gr\224\341e.ST2", BoardFile());
  Open();
  pc_.Type("<A-f>lGr\224\341e<Enter>");
  EXPECT_TRUE(pc_.ShowsMessage("Rfnerr"));
  pc_.Type("gr__e~1<Enter>");
  EXPECT_THAT(pc_.Row(23), HasSubstr(" Loading completed: GR__E~1.ST2"));
  pc_.Type("5<Enter><A-f>sGr\224\341e<Enter>");
  EXPECT_THAT(pc_.Row(23), HasSubstr(" Saving completed: GR\224\341E~1.ST2"));
  EXPECT_EQ(Home().Read("Gr\224\341e.ST2"), BoardFile());
  EXPECT_THAT(Home().Read("Größe.ST2"), HasSubstr("FFF5\r\n"));
}

TEST_F(Files, EveryRowReachesThePrinterAndAFailureIsReported) {
  Open();
  pc_.Type("<A-p>a");
  const std::vector<std::string> pages = support::Split(Home().Read("PRINTER.TXT"), '\f');
  ASSERT_EQ(pages.size(), 3);
  const std::vector<std::string> lines = support::SplitLines(pages[1]);
  ASSERT_EQ(lines.size(), 22);
  EXPECT_EQ(lines[0], "NONAME.ST2");
  EXPECT_EQ(lines[4], "+--------------------------------+-----------++-------------+----+");
  EXPECT_EQ(lines[5], "| System tone                    |Tone 0     || Entry  1    |0000|");
  EXPECT_EQ(lines[20], "|                                |           || Entry 16    |OFF |");

  pc_.Config().printer = "/dev/full";
  Open();
  pc_.Type("<A-p>c<Down>");
  EXPECT_TRUE(pc_.ShowsMessage("Rprterr"));
}

TEST_F(Files, TheShellRunsInTheDataDirectoryAndTheTextsAreReadAgain) {
  Open();
  const std::string texts = pc_.ProgramDir().Read("XK7710.OVL");
  pc_.Programs().onShell = [&](const platform::DirRecord&) {
    std::filesystem::remove(pc_.ProgramDir().Path("XK7710.OVL"));
    return RunError::kCannotStart;
  };
  pc_.Type("<A-f>dr");
  EXPECT_EQ(pc_.ConsoleText(), "Type 'exit' to return to the program.\n");
  EXPECT_THAT(pc_.Programs().shells, ElementsAre(pc_.Editor().files.Directory()));
  EXPECT_THAT(pc_.Row(3), HasSubstr("[R]:Retry, [A]:Abort"));
  EXPECT_FALSE(pc_.Shows("Memory"));
  pc_.ProgramDir().Write("XK7710.OVL", texts);
  pc_.Type("r");
  EXPECT_TRUE(pc_.ShowsMessage("Rcoerr"));
}

// Keys typed for the editor are not for the programs that it starts, nor for it afterwards.
TEST_F(Files, ProgramsStartWithoutTheKeysTypedAhead) {
  Open();
  std::vector<bool> keysHeld;
  pc_.Programs().onShell = [&](const platform::DirRecord&) {
    keysHeld.push_back(pc_.Console().HoldsKeys());
    return 0;
  };
  pc_.Programs().onSpawn = [&](const platform::Command&) {
    keysHeld.push_back(pc_.Console().HoldsKeys());
    return RunError::kCannotStart;
  };
  pc_.Type("<A-f>dSJUNK<Enter>");
  pc_.Type("<Esc><A-c>r<A-f>sJUNK<Enter>");
  EXPECT_THAT(keysHeld, ElementsAre(false, false));
  EXPECT_FALSE(Home().Exists("JUNK.ST2"));
}

TEST_F(Files, ATransferProgramThatDoesNotDeliverIsAFailure) {
  const struct {
    harness::ScriptedPrograms::Outcome outcome;
    bool emptiesFile;
    const char* message;
  } cases[] = {
      {RunError::kCannotStart, false, "Rcwerr"},
      {RunError::kNoMemory, false, "Rnomem"},
      {RunError::kKilled, false, "Rcwerr"},
      {1, false, "Rcwerr"},
      {0, true, "Rcwerr"},
      {0, false, "Rclok"},
  };
  for (const auto& test : cases) {
    Open();
    pc_.Programs().onSpawn = [&](const platform::Command&) {
      if (test.emptiesFile) pc_.ProgramDir().Write("XK7710.STT", "");
      return test.outcome;
    };
    pc_.Type("<A-c>wy");
    EXPECT_TRUE(pc_.ShowsMessage(test.message)) << pc_.Picture();
  }
}

TEST_F(Files, AnExchangeFileOfManyMegabytesIsDamagedData) {
  Open();
  pc_.Type("5<Enter>");
  pc_.Programs().onSpawn = [this](const platform::Command&) {
    WriteHugeBoardFile(pc_.ProgramDir(), "XK7710.STT");
    return 0;
  };
  pc_.Type("<A-c>ry");
  EXPECT_TRUE(pc_.ShowsMessage("Rdpaterr"));
  EXPECT_EQ(pc_.Hex({90, 2}), "FFF5");
}

TEST_F(Files, ASecondEditorKeepsOffAnExchangeFileThatIsInUse) {
  platform::Drives other(Home().Path(), pc_.ProgramDir().Path(), {});
  const auto lock = other.Lock(platform::MakeFullPath(other.ProgramDir(), "XK7710.LCK"));
  pc_.ProgramDir().Write("XK7710.STT", "the other's data");
  Open();
  pc_.Type("<A-c>r");
  EXPECT_TRUE(pc_.ShowsBox("Ecotf"));
  EXPECT_EQ(pc_.ProgramDir().Read("XK7710.STT"), "the other's data");
  EXPECT_THAT(pc_.Programs().spawned, testing::IsEmpty());
}

}  // namespace
}  // namespace zarn::editor
