/*
 * Checks how arguments become the upper-case words of a DOS-style command line, and how a number
 * is read out of such a word. CommandLine joins the arguments and puts an alias in place of a host
 * path, then SplitCommandLine cuts the result into words.
 */
#include "transfer/command_line.h"

#include <gmock/gmock.h>

#include "harness/scripted_transfer_pc.h"

namespace zarn::transfer {
namespace {

using Words = std::vector<std::string>;

// Blanks, semicolons, quotes and the escape character separate words, while a pipe or a
// redirection sign ends the line. A hyphen turns into a slash at the start of a word but stays
// inside one, as in A-B.ZCT. A tenth word is dropped.
TEST(CommandLine, IsSplitIntoAtMostNineUpperCaseWords) {
  const std::pair<std::string, Words> cases[] = {
      {"", {}},
      {"  a-b.zct   -s /jr1705,200 ", {"A-B.ZCT", "/S", "/JR1705,200"}},
      {"a;b\"c\x1Bz", {"A", "B", "C", "Z"}},
      {"a b|c", {"A", "B"}},
      {"a >b |c", {"A"}},
      {"a<b c", {"A"}},
      {"1 2 3 4 5 6 7 8 9 10", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
  };
  for (const auto& [line, words] : cases) EXPECT_EQ(SplitCommandLine(line), words) << line;
}

TEST(CommandLine, IsSplitBeforeAWordIsTakenForAHostPath) {
  harness::ScriptedTransferPc machine;
  machine.directory.Write("Fleet/Vans.zct", "the image");
  // Both arguments carry switches behind a semicolon. Were the second taken whole for a path, its
  // /JR would become part of the file name and the file would not be found.
  const Words arguments{"x.zct;/jt\"-s", machine.directory.Path("Fleet/Vans.zct") + ";/JR", "/S"};

  const Words words = SplitCommandLine(CommandLine(arguments, machine.drives));
  ASSERT_THAT(words,
              testing::ElementsAre("X.ZCT", "/JT", "/S", testing::StartsWith("C:\\"), "/JR", "/S"));
  const auto text = machine.drives.ReadFile(words[3], platform::FileMode::kText);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "the image");
}

// Reading stops at the first character that does not fit, so 20X gives 20 and X1 gives 0. Results
// wrap as signed 16-bit numbers: 40000 - 65536 = -25536.
TEST(CommandLine, NumbersAreRoundedAndKeepSixteenBits) {
  const std::pair<std::string_view, int> cases[] = {
      {"", 0},    {"X1", 0},        {"20X", 20},  {"19.6", 20},
      {"-2", -2}, {"&H3F8", 0x3F8}, {"65537", 1}, {"40000", -25536},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(ReadNumber(text), number) << text;
}

}  // namespace
}  // namespace zarn::transfer
