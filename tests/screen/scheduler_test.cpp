/*
 * Checks the order in which the scheduler calls its tasks, when it lets the screen refresh and
 * when it sleeps, and with that the keyboard and the tone player. Tasks sign a shared log that
 * Round empties after one pass, while the Run tests count calls instead. Clock and console are
 * scripted, so pauses and tones take no real time.
 */
#include "screen/scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "harness/scripted_console.h"
#include "screen/keyboard.h"
#include "screen/tones.h"

namespace zarn::screen {
namespace {

using namespace std::chrono_literals;
namespace key = platform::key;

class SchedulerTest : public testing::Test {
 protected:
  // A task that signs the log, and does something more at its first call.
  Task Logging(char name, std::function<void()> once = {}) {
    // The action is moved out before it is called. It thus runs once, and stays alive even if it
    // removes its own task.
    return [this, name, once]() mutable {
      log += name;
      if (once) std::exchange(once, {})();
      return Activity::kIdle;
    };
  }
  std::string Round() {
    scheduler.RunTaskRound();
    return std::exchange(log, {});
  }

  harness::ScriptedClock clock;
  harness::ScriptedConsole console{{8, 4}, clock};
  Screen screen{console, {.maxRows = 50, .windows = 4, .heapBytes = 200}};
  Scheduler scheduler{screen, console, clock};
  std::string log;
};

// In the first round d is added in slot 3, then b removes itself and d moves into slot 1, which
// has had its turn. Hence abc, then adc. With three slots taken, 3 to 31 are still free.
TEST_F(SchedulerTest, AddedTasksRunAtOnceAndTheLastFillsAGap) {
  scheduler.AddTask(Logging('a', [&] { scheduler.AddTask(Logging('d')); }));
  scheduler.AddTask(Logging('b', [&] { scheduler.RemoveTask(); }));
  scheduler.AddTask(Logging('c'));
  EXPECT_EQ(Round(), "abc");
  EXPECT_EQ(Round(), "adc");
  for (int slot = 3; slot < 32; ++slot) EXPECT_EQ(scheduler.AddTask(Logging('x')), slot);
  EXPECT_EQ(scheduler.AddTask(Logging('x')), std::nullopt);
}

// Both pushes happen in one call of a, so m is parked under e before it has run. The pops bring
// back m and then a, while z keeps its turn throughout.
TEST_F(SchedulerTest, ParkingNestsWithinOneCall) {
  const auto pop = [&] { scheduler.PopModalTask(); };
  scheduler.AddTask(Logging('a', [&] {
    scheduler.PushModalTask(Logging('m', pop));
    scheduler.PushModalTask(Logging('e', pop));
  }));
  scheduler.AddTask(Logging('z'));
  for (const char* calls : {"az", "ez", "mz", "az"}) EXPECT_EQ(Round(), calls);
}

TEST_F(SchedulerTest, TheCountdownHoldsOutputBack) {
  scheduler.AddTask(Logging('a', [&] { screen.RaiseRefreshCountdown(3); }));
  for (const int refreshes : {0, 0, 1, 1}) {
    Round();
    EXPECT_EQ(console.Refreshes(), refreshes);
  }
}

// Calls one to four ask for a tick and the fifth does not. One further call is allowed for the
// wake-up; ticks that went on through the ten seconds would give more.
TEST_F(SchedulerTest, SleepsUntilATickOnlyWhileATaskWantsOne) {
  int calls = 0;
  scheduler.AddTask([&] { return ++calls < 5 ? Activity::kTicking : Activity::kIdle; });
  console.ScriptPause(10s);
  console.onScriptEnd = [&] {
    scheduler.RequestQuit();
    console.Script("x");
  };
  scheduler.Run();
  EXPECT_EQ(calls, 6);
}

TEST_F(SchedulerTest, WorkThatMayBeShownFirstIsShownEachCycleAndGoesOnWithoutSleeping) {
  screen.SetRefreshDelay(9);
  int calls = 0;
  scheduler.AddTask([&] {
    screen.PaintDesktop({});  // something to show
    return ++calls < 3 ? Activity::kRefresh : Activity::kIdle;
  });
  int callsBeforeSleep = 0;
  console.onScriptEnd = [&] {
    // Reached when the script has run out, which is when the scheduler sleeps. The scripted key
    // lets that wait return, so that the request to quit is noticed.
    callsBeforeSleep = calls;
    scheduler.RequestQuit();
    console.Script("x");
  };
  scheduler.Run();
  EXPECT_EQ(callsBeforeSleep, 3);
  EXPECT_EQ(console.Refreshes(), 3);
}

// AltKeyToChar leaves q and the arrow as they are. The q is pushed back while the last character
// is still waiting, and so has to overtake it.
TEST_F(SchedulerTest, AltIsNewOnceAndAPushedBackKeyComesFirst) {
  Keyboard keyboard(console);
  console.Script("<+Alt><A-f><-Alt>\x13");
  const auto next = [&] {
    keyboard.WaitForInput();
    const platform::KeyCode code = keyboard.GetKey();
    return std::pair(platform::AltKeyToChar(code), keyboard.AltNewlyPressed());
  };
  EXPECT_THAT(next(), testing::Pair(key::kNone, true));
  EXPECT_THAT(next(), testing::Pair('F', false));
  EXPECT_THAT(next(), testing::Pair(key::kNone, false));
  keyboard.PushBackKey('q');
  EXPECT_THAT(next(), testing::Pair('q', false));
  EXPECT_THAT(next(), testing::Pair(key::kLeft, false));
}

TEST_F(SchedulerTest, TonesKeepTheirDurations) {
  const platform::Instant start = clock.Now();
  // Numbers go in pairs of frequency and duration. The 0 is a rest of 50 ms, and 440 has no
  // duration and is not played, which leaves 100 + 50 ms.
  PlayToneSequence(console, clock, "900,100,0,50,440", ToneUnit::kMilliseconds);
  EXPECT_EQ(clock.Now() - start, 150ms);
  EXPECT_THAT(console.Tones(), testing::ElementsAre(900));
}

}  // namespace
}  // namespace zarn::screen
