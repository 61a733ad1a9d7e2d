/*
 * Runs the timed events of a puzzle as routines on a controller of their own. A system of events
 * hands itself to that controller, which starts either one routine for the whole sequence or one
 * for each event. Each routine holds copies of its events, waits out the delays and then fires
 * them.
 */
#include "game/level/events/pz_event.h"

#include "game/level/input/input_manager.h"
#include "game/level/reactions/reaction_controller.h"

namespace game::level {
namespace {

// Gives up when it finds `watched` inactive or destroyed, if there was one to begin with.
Routine FireInTurn(List<PzEvent> events, Ref<Node> watched) {
  // Noted at the start, because later an empty reference could mean either that the node was
  // destroyed or that none was given.
  const bool isWatching = bool(watched);
  for (const PzEvent& event : events) {
    // Time is added before the wait: at 0.02 s a frame, a delay of 0.05 s takes three frames.
    // Without a delay the loop is skipped and the event fires at once.
    for (float elapsed = 0; elapsed < event.delayTime;) {
      elapsed += DeltaTime();
      if (isWatching && !(watched && watched->IsActiveInHierarchy())) co_return;
      co_await NextFrame();
    }
    event.Fire();
  }
}

Ref<Node> WatchedBy(const PzEventSystem& system) {
  return system.invokeWhileObjectIsActive ? system.obj : nullptr;
}

}  // namespace

void PzEvent::Describe(Type<PzEvent>& type) {
  type.Fields(FIELD(delayTime), FIELD(inputState), FIELD(reactionId), FIELD(eventToInvoke))
      .Shorthand("reactionId")
      .Expects([](const PzEvent& self, Expectations& expect) {
        for (const std::string& id : self.reactionId) expect.Offers(kReactionIds, id);
      });
}

Routine PzEvent::InvokeDelayed(Ref<Node> objToCheck) const {
  return FireInTurn({*this}, objToCheck);
}

void PzEvent::Fire() const {
  // Current matches neither test and leaves the input as it is.
  if (inputState == InputState::Active) InputManager::instance->EnableInputs();
  if (inputState == InputState::Inactive) InputManager::instance->DisableInputs();
  for (const std::string& id : reactionId) RaiseReaction(id);
  eventToInvoke();
}

void PzEvent::Invoke() const {
  Log("Direct invoke");
  eventToInvoke();
}

void PzEventSystem::Describe(Type<PzEventSystem>& type) {
  type.Fields(FIELD(isSequence), FIELD(invokeWhileObjectIsActive), FIELD(obj), FIELD(events))
      .Shorthand("events");
}

void PzEventSystem::InvokeEvents() const { PzEventController::Instance()->InvokeEvents(*this); }

void PzEventSystem::InvokeEvents(int index) const {
  PzEventController::Instance()->InvokeEvents(*this, index);
}

Ref<PzEventController> PzEventController::Instance() {
  if (!instance) {
    World& world = World::Current();
    const Ref<Node> assets = world.FindNamed("Assets");
    instance =
        (assets ? *assets : world.Root()).AddChild("Event_Controller")->Add<PzEventController>();
  }
  return instance;
}

void PzEventController::InvokeEvents(const PzEventSystem& eventSys) {
  // With delays of 1 s and 2 s, a sequence fires at 1 s and 3 s, separate routines at 1 s and 2 s.
  if (eventSys.isSequence) {
    Start(FireInTurn(eventSys.events, WatchedBy(eventSys)));
    return;
  }
  for (int i = 0; i < eventSys.events.Count(); ++i) InvokeEvents(eventSys, i);
}

void PzEventController::InvokeEvents(const PzEventSystem& eventSys, int index) {
  if (eventSys.events.HasIndex(index)) {
    Start(eventSys.events[index].InvokeDelayed(WatchedBy(eventSys)));
  }
}

void PzEventController::InvokeEvents(const List<PzEvent>& events) {
  // No node is watched here, so these wait out their delays whatever is switched off.
  for (const PzEvent& event : events) Start(event.InvokeDelayed());
}

}  // namespace game::level
