#pragma once

#include "game/prelude.h"

namespace game::level {

// After a delay: switches the input, raises reactions, and makes calls, in that order.
struct PzEvent {
  NESTED_ENUM(InputState, Current, Active, Inactive);

  static void Describe(Type<PzEvent>& type);

  // A routine for the caller to start. It works on a copy, so this record need not outlive it, and
  // gives up if it finds `objToCheck` inactive while it waits.
  Routine InvokeDelayed(Ref<Node> objToCheck = nullptr) const;
  // Everything but the delay.
  void Fire() const;
  // Only the calls.
  void Invoke() const;

  float delayTime = 0;  // seconds
  InputState inputState = InputState::Current;
  List<std::string> reactionId;
  Callbacks eventToInvoke;
};

// What content wants to happen at one moment of a puzzle. It may be written as just its events.
struct PzEventSystem {
  static void Describe(Type<PzEventSystem>& type);

  void InvokeEvents() const;
  // Does nothing for an index outside the events.
  void InvokeEvents(int index) const;

  bool isSequence = false;  // each delay counts from the previous event, not from the call
  bool invokeWhileObjectIsActive = false;
  Ref<Node> obj;
  List<PzEvent> events;
};

// Runs puzzle events, so that they outlive a puzzle that switches itself off.
class PzEventController : public Component {
 public:
  // Creates the runner on first use.
  static Ref<PzEventController> Instance();

  void InvokeEvents(const PzEventSystem& eventSys);
  void InvokeEvents(const PzEventSystem& eventSys, int index);
  void InvokeEvents(const List<PzEvent>& events);

  static inline Ref<PzEventController> instance;
};

}  // namespace game::level
