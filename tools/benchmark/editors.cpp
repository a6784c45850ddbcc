/*
 * Runs the editors on a terminal and reports their start time, key response, output per move, idle
 * load and peak memory. Each public function opens its own session, gathers samples through the
 * helpers and hands the results to Figures. Times are medians, taken once the output has been
 * quiet for kQuiet, and two rows time trivial programs the same way to show the host's share. The
 * full-list run depends on its order: the radio is filled before the editor reads it, and the file
 * saved there serves the last start.
 */
#include "benchmark/editors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "benchmark/usage.h"
#include "harness/editor_session.h"
#include "radio/model/frequency.h"
#include "series/model/channels.h"
#include "series/model/records.h"
#include "support/format.h"

namespace zarn::benchmark {
namespace {

using namespace std::chrono_literals;
using harness::EditorSession;
using harness::TerminalSession;
using platform::Duration;
using support::Count;

constexpr Target kStartTime{8, kMilliseconds};
constexpr Target kKeyTime{0.25, kMilliseconds};
constexpr Target kMoveOutput{150, kBytes};
constexpr Target kIdleShare{0.1, kPerCentOfCore};
constexpr Target kPeakMemory{5, kMegabytes};
constexpr Target kLoneEscTime{60, kMilliseconds};

// Both sample counts are odd, so the median has as many samples below it as above: index 25 of 51
// and index 10 of 21.
constexpr int kStarts = 51;
constexpr int kLoneEscs = 21;
constexpr int kTripsThroughList = 2;
// So far the cursor can go from the first cell, in either direction, before the list scrolls.
constexpr int kMovesInView = 4;
constexpr Duration kIdleTime = 5s;
// An answer is complete when nothing follows it for this long, as between the repeats of a key.
constexpr Duration kQuiet = 20ms;

struct Answer {
  Duration time;
  int bytes;
};

// No two neighbours are alike, so that scrolling has to repaint every row.
void FillChannels(simulator::Bench& bench) {
  // Channel 0 receives at 150 MHz and sends at 155 MHz; each further channel lies one spacing
  // higher.
  constexpr int kLowest = 150 * radio::kMegahertz;
  constexpr int kSpacing = 11250;
  constexpr int kRepeaterShift = 5 * radio::kMegahertz;
  // A copy, so it keeps the contents from before the changes made below.
  const std::vector initial = bench.radio->memory;
  const series::Radio radio{bench.radio->memory, initial, {.pmr = true, .extended = true}};
  radio.image.Set(series::kUnbanked, true);
  for (int channel = 0; channel < series::kAllChannels; ++channel) {
    StoreRxFrequency(radio, channel, kLowest + channel * kSpacing);
    StoreTxFrequency(radio, channel, kLowest + channel * kSpacing + kRepeaterShift);
    ChangeRecord(radio, ChannelId(radio.model, channel), [channel](series::WorkRecord& record) {
      record.name = support::Format("SITE %03d", channel + 1);
      record.nameFlag = 1;
      // The remainder keeps the index inside the tone table when there are more channels than
      // tones.
      record.tones.SetRx({.tone = channel % Count(series::SquelchTones())});
    });
  }
}

double StartTime(EditorSession& session, const std::vector<std::string>& arguments) {
  std::vector<Duration> times;
  for (int i = 0; i < kStarts; ++i) {
    session.Start(arguments);
    session.Terminal().Settle(kQuiet);
    times.push_back(session.Terminal().ResponseTime());
    session.Quit();
  }
  return Milliseconds(Median(times));
}

// What the host takes to start a program that does nothing.
double BareStartTime() {
  std::vector<Duration> times;
  for (int i = 0; i < kStarts; ++i) {
    TerminalSession terminal({.command = {"/bin/echo", "ready"}});
    EXPECT_TRUE(terminal.WaitFor("ready"));
    terminal.Settle(kQuiet);
    times.push_back(terminal.ResponseTime());
  }
  return Milliseconds(Median(times));
}

// Output() is cumulative, so the answer's size is its growth: 1000 bytes before and 1090 after
// make 90. A key that draws nothing fails the check, so callers must press keys that change the
// screen.
Answer Press(TerminalSession& terminal, std::string_view key) {
  const int before = Count(terminal.Output());
  terminal.Type(key);
  terminal.Settle(kQuiet);
  EXPECT_TRUE(terminal.WaitUntil([&] { return Count(terminal.Output()) > before; })) << key;
  return {terminal.ResponseTime(), Count(terminal.Output()) - before};
}

// The cursor must start on the first row. With 160 channels, 159 steps down reach the last row and
// 159 up return, so no press runs against an end; two trips give 636 samples.
double KeyTime(TerminalSession& terminal) {
  std::vector<Duration> times;
  for (int trip = 0; trip < kTripsThroughList; ++trip) {
    for (const std::string_view key : {"<Down>", "<Up>"}) {
      for (int row = 1; row < series::kAllChannels; ++row) {
        times.push_back(Press(terminal, key).time);
      }
    }
  }
  return Milliseconds(Median(times));
}

// What the host takes to pass a key to a program that does nothing, and its answer back.
double BareKeyTime() {
  // Raw mode without echo leaves cat as the one source of the answer, and exec takes the shell out
  // of the way. "ready" comes after stty, so no key arrives before the mode is set.
  TerminalSession terminal({.command = {"sh", "-c", "stty raw -echo; echo ready; exec cat"}});
  EXPECT_TRUE(terminal.WaitFor("ready"));
  return KeyTime(terminal);
}

int LargestMoveOutput(TerminalSession& terminal) {
  int largest = 0;
  // Down comes before Up and Right before Left, so the cursor leaves the first cell, stays in view
  // and ends where it began.
  for (const std::string_view key : {"<Down>", "<Right>", "<Up>", "<Left>"}) {
    for (int i = 0; i < kMovesInView; ++i) largest = std::max(largest, Press(terminal, key).bytes);
  }
  return largest;
}

double IdleShare(TerminalSession& terminal) {
  terminal.Settle();
  const Duration before = ProcessorTime(terminal.Process());
  // The wait for an exit serves as the idle period and also proves that the process still runs,
  // which the second reading needs. Using 5 ms of processor time in these 5 s gives 0.1 %, which
  // already misses the target.
  EXPECT_FALSE(terminal.WaitForExit(kIdleTime));
  return PerCent(ProcessorTime(terminal.Process()) - before, kIdleTime);
}

double IdleShareInLineEditor(TerminalSession& terminal) {
  Press(terminal, "1");
  // A visible cursor is the sign that the key has opened the line editor; without it this would
  // measure the sheet again.
  EXPECT_TRUE(terminal.Screen().Cursor()) << terminal.Screen().Text();
  const double share = IdleShare(terminal);
  Press(terminal, "<Esc>");
  return share;
}

// Most terminals send Esc as the byte that also begins the sequences of other keys, so the editor
// waits for more behind it before it closes the menu.
double LoneEscTime(EditorSession& session) {
  TerminalSession& terminal = session.Terminal();
  std::vector<Duration> times;
  for (int i = 0; i < kLoneEscs; ++i) {
    // The menu has to be open each time, since its disappearance is what shows that Esc was
    // understood.
    session.Expect("<A-f>", "Erase");
    terminal.SendBytes("\033");
    EXPECT_TRUE(terminal.WaitUntilGone("Erase")) << terminal.Screen().Text();
    terminal.Settle(kQuiet);
    times.push_back(terminal.ResponseTime());
  }
  return Milliseconds(Median(times));
}

}  // namespace

void MeasureStarts(Figures& figures) {
  for (const std::string program : {"RPT4350", "XK5530A", "XK5530B", "XK7710"}) {
    EditorSession session(program);
    figures.Add("start of " + program, kStartTime, StartTime(session, {}));
  }
  figures.AddForComparison("start of echo", kMilliseconds, BareStartTime());
}

void MeasureLoneEsc(Figures& figures) {
  EditorSession session("RPT4350");
  session.Start();
  figures.Add("Esc as a lone byte", kLoneEscTime, LoneEscTime(session));
  session.Quit();
}

void MeasureFullChannelList(Figures& figures) {
  EditorSession session("RPT4350", "pmr,large");
  session.Line().Change(FillChannels);
  session.Start();
  session.Expect("<A-c>r", "SITE 001");
  session.Expect("<A-f>sfull<Enter>", "FULL.ZCF");
  session.Expect("<A-c>wy", "Transfer completed.");

  TerminalSession& terminal = session.Terminal();
  Press(terminal, "<Up>");  // takes the message away
  figures.Add("cursor key, 160 channels", kKeyTime, KeyTime(terminal));
  figures.AddForComparison("the same keys, only echoed by cat", kMilliseconds, BareKeyTime());
  figures.Add("output of a move that scrolls nothing", kMoveOutput, LargestMoveOutput(terminal));
  figures.Add("idle on a sheet", kIdleShare, IdleShare(terminal));
  figures.Add("idle in the line editor", kIdleShare, IdleShareInLineEditor(terminal));
  // Read before Quit, because the process must still exist, and after the other work, so that the
  // peak includes it.
  figures.Add("peak memory", kPeakMemory, PeakMegabytes(terminal.Process()));
  session.Quit();

  figures.Add("start of RPT4350 with a file of 160 channels", kStartTime,
              StartTime(session, {"full"}));
}

}  // namespace zarn::benchmark
