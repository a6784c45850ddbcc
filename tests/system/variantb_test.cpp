// The built edition B and the clone transfer program against the simulated radio.
#include <gmock/gmock.h>

#include "harness/editor_session.h"
#include "support/hex.h"

namespace zarn {
namespace {

using testing::HasSubstr;

std::string RadioBytes(simulator::Line& line, int address, int count) {
  const simulator::Bench bench = line.Inspect();
  return support::BytesToHex(std::span(bench.radio->memory).subspan(address, count));
}

class VariantBSystem : public testing::TestWithParam<const char*> {};

TEST_P(VariantBSystem, ReadsEditsSavesReloadsPrintsAndWrites) {
  harness::EditorSession session("XK5530B", GetParam());
  session.Start();
  session.Expect("<A-c>r", "Transfer completed.");
  session.Expect("", "155.01000");
  session.Expect("146.5125<Enter><A-f>sdepot<Enter>", "Saving completed: DEPOT.ZCF");
  session.Quit();

  session.Start({"depot"});
  session.Expect("", "146.51250");
  session.Expect("<A-p>c<A-c>wy", "Transfer completed.");
  EXPECT_THAT(session.Home().Read("PRINTER.TXT"), HasSubstr("146.51250"));
  EXPECT_EQ(RadioBytes(session.Line(), 0x350, 3), "146512");
  EXPECT_EQ(RadioBytes(session.Line(), 0x7F8, 8), "5A41524E20496E63");
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Models, VariantBSystem,
                         testing::Values("lmr,small", "lmr,large", "pmr,small", "pmr,large"));

// On the smallest screen. The RX codes have a caption of one line, to leave room for the five
// settings below them.
TEST(VariantBSystemSheets, APmrRadiosSheetsShowAllTheirRows) {
  harness::EditorSession session("XK5530B", "pmr,small");
  session.Start();
  session.Expect("<A-c>r", "Transfer completed.");
  session.Expect("<A-s>u", "E    2109    2064   2154");
  session.Expect("<A-s>r", "│Code    Name     LED Opt A  Ans Beep  Opt B Aud Stun Scan  ║");
  session.Expect("", "Time 6E         │ 10.000");
}

// Tone 1, Tone 2, Grp and Name stand above the receiving times, LED to Scan above the call
// settings. What a key changes shows where the cursor has gone.
TEST(VariantBSystemSheets, ArrowsLeadBetweenTheTwoToneCodesAndTheSheetsBelowThem) {
  harness::EditorSession session("XK5530B", "lmr,small");
  session.Start();
  session.Expect("<A-c>r", "Transfer completed.");
  session.Expect("<A-s>2", "Receiving");
  // Down from Tone 1 and from Name leads to the receiving times, and Up comes back there.
  session.Expect("<Down*4>0.2<Enter>", "Time 123        │  0.200");
  session.Expect("<Up><Right*3><Down>0.3<Enter>", "Time 123        │  0.300");
  session.Expect("<Up><Right> ", "-------- On2 OFF Beep 1 ---");
  // Up from the call settings comes back on LED at least.
  session.Expect("<Left*4><Down><Right><Up> ", "-------- On3 OFF Beep 1 ---");
  // Down from LED, Beep and Opt B leads to the call settings, and Up comes back there.
  session.Expect("<Down> ", "Kind of call     │One tone");
  session.Expect("<Up><Right*2><Down> ", "Kind of call     │Two tones");
  session.Expect("<Up><Right><Down> ", "Kind of call     │One tone");
  session.Expect("<Up><Right*2><Down><Up> ", "Beep 1 --- OFF  Start");
}

}  // namespace
}  // namespace zarn
