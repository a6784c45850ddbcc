/*
 * Runs the tasks in turn, round after round, and sleeps when the most urgent answer of a round
 * allows it. A task leaves or parks itself from inside its own call, through running_;
 * tableChanged_ then makes the round count as busy, so that Run does not sleep after it.
 */
#include "screen/scheduler.h"

#include <algorithm>
#include <utility>

#include "support/arithmetic.h"

namespace zarn::screen {
namespace {

using support::Count;

constexpr int kSlots = 32;

}  // namespace

std::optional<int> Scheduler::AddTask(Task task) {
  if (Count(taskTable_) == kSlots) return std::nullopt;
  taskTable_.push_back(std::make_shared<Task>(std::move(task)));
  // This number holds until RemoveTask moves the last task to another slot.
  return Count(taskTable_) - 1;
}

void Scheduler::RemoveTask() {
  // With A, B and C in the table and B running, C moves to slot 1 and the loop goes on at 2, so C
  // waits for the next round.
  std::swap(taskTable_.at(running_), taskTable_.back());
  taskTable_.pop_back();
  tableChanged_ = true;
}

void Scheduler::PushModalTask(Task task) {
  if (Count(modalStack_) == kSlots) platform::FatalError(console_, "too many parked tasks.");
  modalStack_.push_back(
      std::exchange(taskTable_.at(running_), std::make_shared<Task>(std::move(task))));
  tableChanged_ = true;
}

void Scheduler::PopModalTask() {
  if (modalStack_.empty()) platform::FatalError(console_, "no parked task.");
  taskTable_.at(running_) = modalStack_.back();
  modalStack_.pop_back();
  tableChanged_ = true;
}

Activity Scheduler::RunTaskRound() {
  Activity activity = Activity::kIdle;
  for (running_ = 0; running_ < Count(taskTable_); ++running_) {
    const Slot task = taskTable_[running_];
    activity = std::max(activity, (*task)());
  }
  screen_.CountDownToRefresh();
  if (quit_) taskTable_.clear();
  // After a change some task has not had its turn yet.
  return std::exchange(tableChanged_, false) ? Activity::kBusy : activity;
}

void Scheduler::Run() {
  while (!taskTable_.empty()) {
    // Taken first, so that a tick that falls inside the cycle is not slept through.
    const platform::Instant nextTick = clock_.NextTick();
    const Activity activity = RunTaskRound();
    if (activity == Activity::kBusy || taskTable_.empty()) continue;
    screen_.RefreshScreen();
    if (activity == Activity::kRefresh) continue;
    // A changed size needs another round, so that the new picture is drawn before the sleep.
    if (screen_.FollowConsole()) continue;
    console_.WaitForInput(activity == Activity::kTicking ? std::optional(nextTick) : std::nullopt);
  }
}

}  // namespace zarn::screen
