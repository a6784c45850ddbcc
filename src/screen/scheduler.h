// The cooperative scheduler that is every full-screen program's main loop.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "screen/screen.h"

namespace zarn::screen {

// What a task waits for when it returns, from the most patient to the least.
enum class Activity {
  kIdle,     // a key, or something that another task does
  kTicking,  // the next timer tick
  kRefresh,  // the screen's refresh: it has more to do, but what it has done may be shown first
  kBusy,     // nothing: it has more to do, or has done something that other tasks must see
};

using Task = std::function<Activity()>;

class Scheduler {
 public:
  Scheduler(Screen& screen, platform::Console& console, platform::Clock& clock)
      : screen_(screen), console_(console), clock_(clock) {}

  // The task is first called in the present cycle. Gives its slot, or nothing when all are taken.
  std::optional<int> AddTask(Task task);
  // The running task leaves; the last task moves into its slot and misses the rest of the cycle.
  void RemoveTask();

  // Parks whatever stands in the running slot, also a task pushed in this very call, and puts
  // this task there. It is first called in the next cycle.
  void PushModalTask(Task task);
  // Gives the running slot back to the task that was parked last.
  void PopModalTask();

  // The main loop ends after the present cycle.
  void RequestQuit() { quit_ = true; }

  Activity RunTaskRound();
  // Runs cycles while there are tasks, and refreshes the screen whenever a whole cycle was not
  // busy; then it sleeps, unless a task is waiting for that refresh only. Before it sleeps, the
  // screen follows the console's size.
  void Run();

 private:
  // Shared, so that a task lives to the end of its call when it leaves its slot.
  using Slot = std::shared_ptr<Task>;

  Screen& screen_;
  platform::Console& console_;
  platform::Clock& clock_;
  std::vector<Slot> taskTable_;
  std::vector<Slot> modalStack_;
  int running_ = 0;
  bool tableChanged_ = false;
  bool quit_ = false;
};

}  // namespace zarn::screen
