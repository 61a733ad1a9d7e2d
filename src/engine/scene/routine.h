#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct Task;

// Timed work, written as a coroutine. It does nothing until a component starts it, or another
// routine awaits it, which runs it like a call. Its parameters must go by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Task* task = nullptr;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  explicit operator bool() const { return bool(handle); }

  bool await_ready() const { return !handle; }
  void await_suspend(Handle caller) const;
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// Names a started routine; it is harmless once that has ended. Awaiting it waits for the end.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  // From inside the routine, this takes effect at its next wait.
  void Stop() const;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiter) const;
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

  std::weak_ptr<Task> task;
};

// What a routine awaits. Every wait suspends, even one of 0 s.
class Wait {
 public:
  enum class Kind { Frame, GameTime, RealTime, EndOfFrame, PhysicsStep };

  explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}

 private:
  Kind kind;
  float seconds;
};

inline Wait NextFrame() { return Wait(Wait::Kind::Frame); }
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
inline Wait PhysicsStep() { return Wait(Wait::Kind::PhysicsStep); }
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::GameTime, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealTime, seconds); }

// Waits for a condition, tested once a frame from the next frame on. Capture by reference: g++ 12
// destroys by-value captures twice when the lambda is written inside a co_await expression.
class Until {
 public:
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}

 private:
  std::function<bool()> condition;
};

}  // namespace engine
