/*
 * Times the transfer programs against a simulated radio and board on a paced line. For each job
 * Measure launches the program, waits for it to end and compares the time taken with what the
 * bytes carried would need on the wire. It reports the processor share as a second figure. The
 * reads come first, because they create the files that the writes then send.
 */
#include "benchmark/transfers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "benchmark/usage.h"
#include "harness/editor_session.h"
#include "platform/host/system_clock.h"

namespace zarn::benchmark {
namespace {

using harness::EditorSession;
using platform::Duration;

constexpr double kWireTimeFactor = 1.02;
constexpr Target kTransferShare{2, kPerCentOfCore};
constexpr Duration kPatience = std::chrono::minutes(1);

// The protocols ask for this after the port is opened, and again before a board's first data line.
constexpr Duration kWait = 2 * platform::kTick;

// waits is the number of kWait pauses granted on top of the wire time; writing a board has two.
struct Job {
  std::string name;
  std::string program;
  std::vector<std::string> arguments;
  int waits = 1;
};

void Measure(Figures& figures, EditorSession& session, const Job& job) {
  // The count starts again at zero for each job, so that the wire time below covers this transfer
  // alone.
  session.Line().Change([](simulator::Bench& bench) {
    bench.paced = true;
    bench.bytesCarried = 0;
  });
  harness::Launch launch{
      .command = {session.ProgramDir().Path(job.program), "/C1:9600,N,8,1", "/S"},
      .directory = session.Home().Path(),
      .environment = {{"ZARN_COM1", session.Line().DevicePath()}}};
  launch.command.insert(launch.command.end(), job.arguments.begin(), job.arguments.end());

  const platform::SystemClock clock;
  // The kernel adds a child's time once it has ended and been waited for, so the readings stand on
  // either side of the whole run. Their difference is this program's use if no other child ends in
  // between.
  const Duration usedBefore = ProcessorTimeOfChildren();
  const platform::Instant start = clock.Now();
  EXPECT_EQ(harness::TerminalSession(launch).WaitForExit(kPatience), 0) << job.name;
  const Duration taken = clock.Now() - start;

  const auto wireTime = std::chrono::duration_cast<Duration>(session.Line().Inspect().bytesCarried *
                                                             simulator::kByteTime);
  // For 10 s on the wire and one wait, the limit is 10.2 s plus two ticks.
  const double allowed = kWireTimeFactor * Seconds(wireTime) + Seconds(job.waits * kWait);
  figures.Add(job.name, {allowed, kSeconds}, Seconds(taken));
  figures.Add(job.name + ", processor", kTransferShare,
              PerCent(ProcessorTimeOfChildren() - usedBefore, taken));
}

void MeasureRadio(Figures& figures) {
  EditorSession session("RPT4350", "pmr,large");
  const Job jobs[] = {
      {"read of a radio", "RPT4350C", {"RADIO.ZCT", "/JR1705,0200,,,,0", "/B20"}},
      {"write of a radio", "RPT4350C", {"RADIO.ZCT", "/JW1705,0200,,,,0", "/B20"}},
  };
  for (const Job& job : jobs) {
    Measure(figures, session, job);
    EXPECT_TRUE(session.Home().Read("RADIO.ZCT").starts_with("17050200")) << job.name;
  }
}

void MeasureBoard(Figures& figures) {
  EditorSession session("XK7710");
  // The code is taken from the simulated board itself, so that the dialogue gets past the access
  // check.
  const std::string code = "/A" + session.Line().Inspect().board->accessCode;
  const Job jobs[] = {
      {"read of a board", "XK7710ST", {"BOARD.ST2", "/IFAILED", "/J02", code, "/B10"}},
      {"write of a board", "XK7710ST", {"BOARD.ST2", "/IFAILED", "/J03", code, "/B10"}, 2},
  };
  for (const Job& job : jobs) {
    Measure(figures, session, job);
    EXPECT_FALSE(session.Home().Exists("FAILED")) << job.name;
  }
}

}  // namespace

void MeasureTransfers(Figures& figures) {
  MeasureRadio(figures);
  MeasureBoard(figures);
}

}  // namespace zarn::benchmark
