/*
 * Builds the waits that routines co_await and parks each in its task, where the scheduler finds
 * the deadline or condition and the coroutine to resume.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"

namespace qv {

void Wait::Park(RoutineTask& task, std::coroutine_handle<> waiting) {
  task.wait = std::move(*this);
  task.waiting = waiting;
  task.waitingSinceFrame = Clock::FrameNumber();
}

Wait Seconds(float seconds) { return {Wait::Kind::GameTime, Clock::Now() + seconds}; }

Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, Clock::RealNow() + seconds}; }

// This deadline is reached at once, so the scheduler's check for a newer frame is what makes it
// wait.
Wait NextFrame() { return RealSeconds(0); }

Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

bool RoutineHandle::IsRunning() const {
  const auto running = task.lock();
  return running && running->IsRunning();
}

void RoutineHandle::Stop() {
  // Only marks the task. The scheduler frees the coroutine later, so a routine can stop itself
  // while it runs.
  if (const auto running = task.lock()) running->ended = true;
}

}  // namespace qv
