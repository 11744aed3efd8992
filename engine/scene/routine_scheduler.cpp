/*
 * Runs a started routine up to its first wait, and on Resume goes through the listed tasks and
 * continues those whose wait is over. Advance notices when a routine has finished, and tasks that
 * ended or were stopped leave the list in DropEnded, once the loop is done with them.
 */
#include "engine/scene/routine_scheduler.h"

namespace qv {
namespace {

// Three frames of a sixtieth are 0.05 s, whichever way the two were rounded.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

RoutineHandle RoutineScheduler::Start(Routine routine, Component& owner, Lifeline spell) {
  const auto task = std::make_shared<RoutineTask>(RoutineTask{std::move(routine), owner, std::move(spell)});
  task->routine.handle.promise().task = task.get();
  task->waiting = task->routine.handle;
  Advance(*task);
  if (task->IsRunning()) tasks.push_back(task);
  return RoutineHandle(task);
}

void RoutineScheduler::Resume(Moment moment) {
  // The count is fixed beforehand, so a routine started by one that is resumed here is first
  // checked at the next Resume.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    RoutineTask& task = *tasks[i];
    if (!task.IsRunning()) continue;
    bool due = false;
    task.owner.Guarded([&] { due = IsDue(task, moment); });
    if (due) Advance(task);
  }
  DropEnded();
}

void RoutineScheduler::DropEnded() {
  std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

bool RoutineScheduler::IsDue(const RoutineTask& task, Moment moment) {
  const Wait& wait = *task.wait;
  const bool newFrame = moment == Moment::Update && Clock::FrameNumber() > task.waitingSinceFrame;
  switch (wait.kind) {
    case Wait::Kind::GameTime: return newFrame && Clock::Now() + kTimeTolerance >= wait.deadline;
    case Wait::Kind::RealTime: return newFrame && Clock::RealNow() + kTimeTolerance >= wait.deadline;
    case Wait::Kind::Condition: return moment == Moment::Update && wait.condition();
    case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
  }
  return false;
}

void RoutineScheduler::Advance(RoutineTask& task) {
  task.waiting.resume();
  // An inner routine hands control back to its caller when it finishes, so the outermost handle
  // tells whether the whole chain is done.
  if (!task.routine.handle.done()) return;
  task.ended = true;
  // Rethrows a failure that the promise stored, inside the owner's guard.
  task.owner.Guarded([&] { task.routine.await_resume(); });
}

}  // namespace qv
