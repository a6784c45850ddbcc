// The built edition A and its transfer program against the simulated radio.
#include <gmock/gmock.h>

#include "harness/editor_session.h"

namespace zarn {
namespace {

using testing::HasSubstr;

// Returns the bytes as they are, not as hex, so both packed digits and plain text can be compared
// with a string literal.
std::string RadioBytes(simulator::Line& line, support::Block block) {
  const simulator::Bench bench = line.Inspect();
  return support::ConstMemory(bench.radio->memory).Get(block);
}

// The parameter is the option string that sets up the simulated radio: its kind, then its size.
class EditionASystem : public testing::TestWithParam<const char*> {};

TEST_P(EditionASystem, ReadsEditsSavesReloadsPrintsAndWrites) {
  harness::EditorSession session("XK5530A", GetParam());
  session.Start();
  session.Expect("<A-c>r", "Transfer completed.");
  session.Expect("146.00625<Enter><A-f>sdepot<Enter>", "Saving completed: DEPOT.ZCF");
  session.Quit();

  session.Start({"depot"});
  session.Expect("", "146.00625");
  session.Expect("<A-p>a<A-c>wy", "Transfer completed.");
  EXPECT_THAT(session.Home().Read("PRINTER.TXT"),
              AllOf(HasSubstr("DEPOT.ZCF ("), HasSubstr("146.00625"), HasSubstr("Memory 8")));
  // Two digits go into a byte, so 146.00625 begins with 14 60 06. The last digits, 25, lie outside
  // these three bytes.
  EXPECT_EQ(RadioBytes(session.Line(), {0x100, 3}), "\x14\x60\x06");
  EXPECT_EQ(RadioBytes(session.Line(), {0x0FC, 4}), "ZARN");
  session.Quit();
}

// The empty first argument leaves the test names without a prefix. The four values pair both kinds
// of radio with both sizes.
INSTANTIATE_TEST_SUITE_P(, EditionASystem,
                         testing::Values("lmr,small", "lmr,large", "pmr,small", "pmr,large"));

TEST(EditionASystemScreen, APmrRadiosScanListsAndUserTonesShowAllTheirRows) {
  harness::EditorSession session("XK5530A", "pmr,large");
  session.Start();
  session.Expect("<A-c>r", "Transfer completed.");
  session.Expect("<A-s>s", "Option 53.3");
  session.Expect("", "Scan time 61 │");
  session.Expect("<A-s>u", "E    2109    2064   2154");
}

// Nothing is read from the radio first, as the hints depend on the cell under the cursor and not
// on its contents.
TEST(EditionASystemHints, TheFrequencyCellsTellOfTheirOwnKeys) {
  harness::EditorSession session("XK5530A");
  session.Start();
  session.Expect("", "Digit: MHz   .: keep the MHz");
  session.Expect("<Right>", "Digit: MHz   I, Space: inhibit");
  session.Quit();
}

TEST(EditionAExtendedTexts, NamesMoveWithTheirChannelsAndReachTheRadio) {
  harness::EditorSession session("XK5530A", "pmr,large,text");
  session.Start();
  session.Expect("<A-c>r", "Transfer completed.");
  session.Expect("<Left><Ins><Right>150<Enter><Right*4>Harbour<Enter>", "Harbour");
  session.Expect("<A-c>wy", "Transfer completed.");
  // Names take eight bytes and are filled up with blanks, so 24 bytes hold three of them. Harbour
  // has seven letters and gets one blank.
  EXPECT_EQ(RadioBytes(session.Line(), {0x15E0, 24}), "YARD    DISPATCHHarbour ");

  // Only an extended area whose checksums are right is read.
  session.Expect("<Left*5><Del>y", "Delete CH");
  // The channel was deleted in the editor after the write, so Harbour can come back only from the
  // radio.
  session.Expect("<A-c>ry", "Harbour");
}

}  // namespace
}  // namespace zarn
