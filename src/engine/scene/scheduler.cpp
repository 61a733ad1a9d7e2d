/*
 * Runs coroutines and delayed calls for components. A started routine becomes a Task with a stack
 * of handles, and Resume runs the top one until it awaits another routine, which is pushed, or
 * records a wait through Suspend. In the phases of a frame, ResumeAll looks for tasks whose wait
 * is over. Stopping and cancelling only mark an entry, so running routines and calls may do both;
 * Sweep and Clear free what is marked and must stay outside those loops.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Frame times are floats, so thirty sixtieths may fall a hair short of half a second.
constexpr double kTimeSlack = 1e-5;

Wait::Kind PhaseOf(Wait::Kind kind) {
  const bool timed = kind == Wait::Kind::GameTime || kind == Wait::Kind::RealTime;
  return timed ? Wait::Kind::Frame : kind;
}

}  // namespace

// Inside Guarded, the lambda rethrows the exception being handled. As ended is set, an exception
// in an awaited routine ends the whole task, and the callers below it on the stack are not
// resumed.
void Routine::promise_type::unhandled_exception() {
  task->ended = true;
  Guarded(task->host.Get(), [] { throw; });
}

// The awaited routine joins the caller's task. Control then returns to Resume, which finds a new
// top and runs it at once.
void Routine::await_suspend(Handle caller) const {
  Task* task = caller.promise().task;
  handle.promise().task = task;
  task->stack.push_back(handle);
}

bool RoutineHandle::IsRunning() const {
  const auto target = task.lock();
  return target && !target->ended;
}

void RoutineHandle::Stop() const {
  if (const auto target = task.lock()) target->ended = true;
}

// Resume wakes the waiter as soon as the awaited routine finishes. The condition is for one ended
// by Stop, which wakes nobody: the waiter then notices in a later frame.
void RoutineHandle::await_suspend(Routine::Handle waiter) const {
  Until([awaited = *this] { return !awaited.IsRunning(); }).await_suspend(waiter);
  waiter.promise().task->awaited = task;
  if (const auto target = task.lock()) target->waiters.push_back(waiter.promise().task->self);
}

void Wait::await_suspend(Routine::Handle routine) const {
  Task& task = *routine.promise().task;
  task.scheduler->Suspend(task, kind, seconds);
}

void Until::await_suspend(Routine::Handle routine) {
  NextFrame().await_suspend(routine);
  routine.promise().task->condition = std::move(condition);
}

// Runs the routine up to its first wait before returning, so the handle may name one that has
// already ended. The task is listed first, so that Stop finds it during that run.
RoutineHandle Scheduler::Start(Component& host, std::string_view name, Routine routine) {
  if (!routine || !host.IsAlive() || !host.node->IsActiveInHierarchy()) return {};
  const auto task = std::make_shared<Task>();
  task->self = task;
  task->scheduler = this;
  task->host = &host;
  task->name = name;
  routine.handle.promise().task = task.get();
  task->stack.push_back(routine.handle);
  task->root = std::move(routine);
  tasks.push_back(task);
  host.lifeCycle.hasHostedRoutines = true;
  Resume(*task);
  return RoutineHandle(task);
}

void Scheduler::Stop(const Component& host, std::string_view name) {
  if (!host.lifeCycle.hasHostedRoutines) return;
  for (const auto& task : tasks) {
    if (task->host == &host && (name.empty() || task->name == name)) task->ended = true;
  }
}

// Noting the current pass makes even a wait of 0 s last until a later one: begun in frame 10, it
// is due in frame 11 at the earliest.
void Scheduler::Suspend(Task& task, Wait::Kind kind, float seconds) {
  task.waitKind = kind;
  task.waitPass = PassOf(kind);
  task.due = (kind == Wait::Kind::RealTime ? clock.realTime : clock.gameTime) + seconds;
}

std::int64_t Scheduler::PassOf(Wait::Kind kind) const {
  if (kind == Wait::Kind::PhysicsStep) return physicsPass;
  return kind == Wait::Kind::EndOfFrame ? endOfFramePass : clock.frame;
}

double Scheduler::SecondsToNextDue() const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  double gameTime = kNever, realTime = kNever;
  for (const auto& call : calls) {
    if (call->owner) gameTime = std::min(gameTime, call->due);
  }
  for (const auto& task : tasks) {
    if (task->ended) continue;
    if (task->waitKind == Wait::Kind::GameTime) gameTime = std::min(gameTime, task->due);
    if (task->waitKind == Wait::Kind::RealTime) realTime = std::min(realTime, task->due);
  }
  // Converts game time to real time: 3 s at a time scale of 2 are 1.5 s away. At scale 0 game time
  // stands still, so nothing comes due.
  const double untilGameTime =
      clock.timeScale > 0 ? (gameTime - clock.gameTime) / clock.timeScale : kNever;
  return std::max(0.0, std::min(untilGameTime, realTime - clock.realTime));
}

bool Scheduler::HasFrameWaits() const {
  return std::any_of(tasks.begin(), tasks.end(), [](const auto& task) {
    const bool timed =
        task->waitKind == Wait::Kind::GameTime || task->waitKind == Wait::Kind::RealTime;
    const auto awaited = task->awaited.lock();
    // A task that awaits a live routine is left out, as that routine's own wait counts: if it has
    // 2 s to go, SecondsToNextDue reports them.
    return !task->ended && !timed && !(awaited && !awaited->ended);
  });
}

bool Scheduler::IsDue(Task& task) const {
  if (task.waitPass == PassOf(task.waitKind)) return false;
  if (task.waitKind == Wait::Kind::GameTime) return clock.gameTime + kTimeSlack >= task.due;
  if (task.waitKind == Wait::Kind::RealTime) return clock.realTime + kTimeSlack >= task.due;
  try {
    return !task.condition || task.condition();
  } catch (const std::exception& error) {
    ReportFault(task.host.Get(), error);
    task.ended = true;
    return false;
  }
}

void Scheduler::ResumeAfterPhysics() {
  ++physicsPass;
  ResumeAll(Wait::Kind::PhysicsStep);
}

void Scheduler::ResumeAtEndOfFrame() {
  ++endOfFramePass;
  ResumeAll(Wait::Kind::EndOfFrame);
}

void Scheduler::ResumeAll(Wait::Kind phase) {
  // A resumed routine may start others and so move the list's storage, hence the index and a
  // reference to the Task, not to its entry.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (!task.ended && PhaseOf(task.waitKind) == phase && IsDue(task)) Resume(task);
  }
}

void Scheduler::Resume(Task& task) {
  // Left in place, the condition of the wait now over would also hold up the next plain one.
  task.condition = nullptr;
  task.awaited.reset();
  while (!task.ended) {
    const Routine::Handle top = task.stack.back();
    top.resume();
    // A finished routine gives way to its caller. Otherwise a changed top is a routine just
    // awaited, to be run now, and an unchanged one has recorded a wait.
    if (top.done()) {
      task.stack.pop_back();
      if (task.stack.empty()) task.ended = true;
    } else if (top == task.stack.back()) {
      return;
    }
  }
  for (const auto& waiting : std::exchange(task.waiters, {})) {
    const auto waiter = waiting.lock();
    if (waiter && !waiter->ended) Resume(*waiter);
  }
}

void Scheduler::Schedule(Component& owner, MemberKey key, float delay, float interval,
                         std::function<void()> call) {
  calls.push_back(
      std::make_unique<Call>(Call{&owner, key, clock.gameTime + delay, interval, std::move(call)}));
}

void Scheduler::Cancel(const Component& owner, const MemberKey* key) {
  for (const auto& call : calls) {
    if (call->owner == &owner && (!key || call->key == *key)) call->owner = nullptr;
  }
}

bool Scheduler::IsPending(const Component& owner, MemberKey key) const {
  return std::any_of(calls.begin(), calls.end(),
                     [&](const auto& call) { return call->owner == &owner && call->key == key; });
}

void Scheduler::RunDueCalls() {
  const auto byDueTime = [](const Call* a, const Call* b) { return a->due < b->due; };
  dueCalls.clear();
  for (const auto& call : calls) {
    if (!(call->due <= clock.gameTime + kTimeSlack)) continue;
    // Inserting after equal due times keeps calls that are due together in scheduling order.
    dueCalls.insert(std::upper_bound(dueCalls.begin(), dueCalls.end(), call.get(), byDueTime),
                    call.get());
  }
  for (Call* call : dueCalls) {
    const Component* owner = call->owner.Get();
    if (!owner) continue;
    if (call->interval > 0) {
      // Repeats do not drift, but run at most once a frame: with an interval of 0.1, a call due at
      // 1.0 and run at 1.5 is next due at 1.5, not 1.1.
      call->due = std::max(call->due + call->interval, clock.gameTime);
    } else {
      // Cleared before the call runs, so that IsPending is already false inside it.
      call->owner = nullptr;
    }
    Guarded(owner, call->call);
  }
}

void Scheduler::Sweep() {
  // Ending a routine runs its locals' destructors, which must find the list in order.
  std::vector<std::shared_ptr<Task>> ended;
  for (auto& task : tasks) {
    if (task->ended) ended.push_back(std::move(task));
  }
  std::erase(tasks, nullptr);
  std::erase_if(calls, [](const auto& call) { return !call->owner; });
}

void Scheduler::Clear() {
  for (const auto& task : tasks) task->ended = true;
  Sweep();
  calls.clear();
}

}  // namespace engine
