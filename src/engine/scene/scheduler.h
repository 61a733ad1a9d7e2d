#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/member_key.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;
class Scheduler;
struct Clock;

// A started routine, with the routines that it is awaiting stacked on top of it.
struct Task {
  Scheduler* scheduler = nullptr;
  std::weak_ptr<Task> self;
  Ref<Component> host;
  std::string name;
  Routine root;
  std::vector<Routine::Handle> stack;
  std::vector<std::weak_ptr<Task>> waiters;
  bool ended = false;

  Wait::Kind waitKind = Wait::Kind::Frame;
  std::int64_t waitPass = 0;  // the pass of its kind in or after which the wait began
  double due = 0;
  std::function<bool()> condition;
  std::weak_ptr<Task> awaited;  // whose end its condition waits for, and which resumes it
};

// Runs the World's routines and delayed calls. Components are its only clients.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock(clock) {}

  RoutineHandle Start(Component& host, std::string_view name, Routine routine);
  // An empty name stands for all of the host's routines.
  void Stop(const Component& host, std::string_view name);
  void Suspend(Task& task, Wait::Kind kind, float seconds);

  // An interval of 0 calls once.
  void Schedule(Component& owner, MemberKey key, float delay, float interval,
                std::function<void()> call);
  // A null key stands for all of the owner's calls.
  void Cancel(const Component& owner, const MemberKey* key);
  bool IsPending(const Component& owner, MemberKey key) const;

  // Until the earliest delayed call or timed wait, in seconds of real time; infinity if none.
  double SecondsToNextDue() const;
  // Whether a routine waits for the next frame, for a physics step or for a condition.
  bool HasFrameWaits() const;

  void RunDueCalls();
  void ResumeDue() { ResumeAll(Wait::Kind::Frame); }
  void ResumeAfterPhysics();
  void ResumeAtEndOfFrame();
  // Frees what has ended. Call before the memory of destroyed components is freed.
  void Sweep();
  void Clear();

 private:
  struct Call {
    Ref<Component> owner;
    MemberKey key;
    double due;
    float interval;
    std::function<void()> call;
  };

  std::int64_t PassOf(Wait::Kind kind) const;
  bool IsDue(Task& task) const;
  void ResumeAll(Wait::Kind phase);
  void Resume(Task& task);

  const Clock& clock;
  std::vector<std::shared_ptr<Task>> tasks;  // in start order
  std::vector<std::unique_ptr<Call>> calls;  // in scheduling order
  std::vector<Call*> dueCalls;
  std::int64_t physicsPass = 0;
  std::int64_t endOfFramePass = 0;
};

}  // namespace engine
