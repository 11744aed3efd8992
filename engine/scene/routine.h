#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace qv {

struct RoutineTask;

// What a routine waits for. Made by the functions below.
class Wait {
 public:
  enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

  Wait(Kind kind, double deadline, std::function<bool()> condition = {})
      : kind(kind), deadline(deadline), condition(std::move(condition)) {}

  bool await_ready() const { return condition && condition(); }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    Park(*waiting.promise().task, waiting);
  }

  void await_resume() const {}

 private:
  friend class RoutineScheduler;

  void Park(RoutineTask& task, std::coroutine_handle<> waiting);

  Kind kind;
  double deadline;
  std::function<bool()> condition;
};

// Timed waits last until the next frame at least.
Wait Seconds(float seconds);      // of game time
Wait RealSeconds(float seconds);  // whatever the time scale
Wait NextFrame();
Wait EndOfFrame();                            // after drawing
Wait Until(std::function<bool()> condition);  // asked once a frame; no wait at all if it already holds

// A function that waits: `co_await Seconds(1)`, or `co_await AnotherRoutine()`. It runs once given to
// Component::StartRoutine. It must take its arguments by value and must not be a capturing lambda, because it outlives
// the call that made it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
        return self.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }

    std::suspend_always initial_suspend() const { return {}; }

    ReturnToCaller final_suspend() const noexcept { return {}; }

    void return_void() const {}

    void unhandled_exception() { failure = std::current_exception(); }
  };

  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }

  Handle await_suspend(Handle caller) const {
    handle.promise().task = caller.promise().task;
    handle.promise().caller = caller;
    return handle;
  }

  void await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
  }

 private:
  friend class RoutineScheduler;

  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<RoutineTask> task;
};

}  // namespace qv
