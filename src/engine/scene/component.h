#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

#include "engine/core/member_key.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;

// A behaviour attached to a node. Nodes create components; a constructor only sets defaults.
class Component : public Object {
 public:
  static void Describe(Type<Component>& type);

  bool IsEnabled() const { return lifeCycle.enabled; }
  void SetEnabled(bool value);
  // Between OnEnable and OnDisable: enabled, on a node that is active in the hierarchy.
  bool IsRunning() const { return lifeCycle.running; }
  // Rises in authored order; a tie-break wherever an order must be fixed.
  std::uint64_t Serial() const { return lifeCycle.serial; }
  std::string Where() const override;

  // Removes this component from its node, at the end of the frame or at once.
  void Destroy();
  void DestroyNow();

  // Runs a routine up to its first wait. It ends when the node is deactivated or this component
  // is destroyed; on an inactive node nothing starts.
  RoutineHandle Start(Routine routine) { return Start({}, std::move(routine)); }
  RoutineHandle Start(std::string_view name, Routine routine);
  void Stop(std::string_view name);
  void StopAllRoutines();

  // Delayed calls, in game time. They stack, survive deactivation and end with this component.
  template <class T>
  void After(float seconds, void (T::*method)()) {
    Schedule(seconds, 0, static_cast<Method>(method));
  }
  // A call that only CancelAll can cancel.
  void After(float seconds, std::function<void()> call);
  template <class T>
  void Every(float firstDelay, float interval, void (T::*method)()) {
    Schedule(firstDelay, interval, static_cast<Method>(method));
  }
  template <class T>
  void Cancel(void (T::*method)()) {
    CancelCall(static_cast<Method>(method));
  }
  void CancelAll();
  template <class T>
  bool IsPending(void (T::*method)()) const {
    return IsCallPending(static_cast<Method>(method));
  }

  // The life cycle. OnCreate runs when the node first becomes active, enabled or not; of the
  // components activated together, all are created before any is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  // Precedes the OnDisable of every component that stops together with this one.
  virtual void OnBeforeDisable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  // While no input comes, how long OnFrame and OnLateFrame may go uncalled without a difference,
  // in seconds of real time: 0 while they have work in every frame, infinity while they only
  // answer input, the screen's size or what other work changes in the same frame.
  virtual double SecondsToFrameWork() const { return 0; }
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  Node* node = nullptr;  // never null once attached

 private:
  friend class Node;
  friend class World;
  friend class Scheduler;
  friend class Ticker;
  using Method = void (Component::*)();

  void Schedule(float delay, float interval, Method method);
  void CancelCall(Method method);
  bool IsCallPending(Method method) const;

  // Each delivers its callback if that is still owed, so they can re-enter in any order.
  bool ShouldRun() const;
  void CreateIfOwed();
  void EnableIfOwed();
  void WarnIfStopping();
  void DisableIfOwed();
  void StartIfOwed();
  void Finish();

  // Grouped, so that these names stay free for subclasses.
  struct {
    std::uint64_t serial = 0;
    std::uint8_t tickers = 0;  // a bit for each Ticker that lists this component
    bool ticking = false;      // running and started
    bool enabled = true;
    bool created = false;
    bool creating = false;
    bool running = false;
    bool warned = false;
    bool started = false;
    bool doomed = false;
    bool hasHostedRoutines = false;
  } lifeCycle;
};

}  // namespace engine
