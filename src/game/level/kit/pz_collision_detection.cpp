/*
 * Turns physics contacts into delayed reactions and scene calls. The contact handlers filter by
 * partner, Dispatch filters by node name, and a routine per matching event waits out its delay. In
 * specific mode the first node touched holds currentlyInteractingWith until its exit, and other
 * contacts are ignored meanwhile. An exit that arrives while the node is inactive goes through cev
 * to OnDisable instead.
 */
#include "game/level/kit/pz_collision_detection.h"

#include "engine/graphics/image.h"
#include "game/level/reactions/reaction_controller.h"

namespace game::level {
namespace {

std::string OtherName(const Contact& contact) { return contact.other->node->name; }

// The event is taken by value because the routine outlives the loop that starts it. With a delay
// of 0 it fires without waiting for a frame.
Routine FireWhenDue(CollisionEvent event) {
  for (float elapsed = 0; elapsed < event.delayTime; elapsed += DeltaTime()) co_await NextFrame();
  for (const std::string& id : event.reactionId) RaiseReaction(id);
  event.collisionEvent();
}

}  // namespace

void CollisionEvent::Describe(Type<CollisionEvent>& type) {
  type.Fields(FIELD(specificObjects), FIELD(changeSprite), FIELD(objectToChange), FIELD(newSprite),
              FIELD(delayTime), FIELD(collisionEvent), FIELD(reactionId))
      .Expects([](const CollisionEvent& self, Expectations& expect) {
        for (const std::string& id : self.reactionId) expect.Offers(kReactionIds, id);
      });
}

void PzCollisionDetection::Describe(Type<PzCollisionDetection>& type) {
  type.Fields(FIELD(specificInteractions), FIELD(currentlyInteractingWith),
              FIELD(invokeInstantIfObjectDissabled), FIELD(collisionEnterEvents),
              FIELD(collisionStayEvents), FIELD(collisionExitEvents),
              FIELD(activeCorrectCollision));
}

// Partners are compared by name, so two nodes with the same name count as one partner.
bool PzCollisionDetection::IsPartner(std::string_view other) const {
  return !specificInteractions || (!other.empty() && other == currentlyInteractingWith);
}

void PzCollisionDetection::OnContactEnter(const Contact& contact) {
  if (specificInteractions) {
    if (!currentlyInteractingWith.empty()) return;
    currentlyInteractingWith = OtherName(contact);
  }
  activeCorrectCollision = true;
  Dispatch(collisionEnterEvents, OtherName(contact));
}

void PzCollisionDetection::OnContactStay(const Contact& contact) {
  if (IsPartner(OtherName(contact))) Dispatch(collisionStayEvents, OtherName(contact));
}

void PzCollisionDetection::OnContactExit(const Contact& contact) {
  activeCorrectCollision = false;
  const std::string other = OtherName(contact);
  // Tested before the name is cleared below; afterwards the leaving partner would no longer match.
  if (!IsPartner(other)) return;
  if (specificInteractions) currentlyInteractingWith.clear();
  if (node->IsActiveInHierarchy()) {
    Dispatch(collisionExitEvents, other);
  } else {
    KeepExitEvent(other);
  }
}

void PzCollisionDetection::Dispatch(List<CollisionEvent> events, std::string other) {
  for (const CollisionEvent& event : events) {
    if (event.specificObjects.empty() || event.Names(other)) Start(FireWhenDue(event));
  }
}

// No routine can wait on an inactive node, so OnDisable makes the event's calls at once.
void PzCollisionDetection::KeepExitEvent(std::string_view other) {
  // Stricter than Dispatch: an event must list the other node by name, so one with an empty list
  // is passed over, and the first match alone is kept.
  for (const CollisionEvent& event : collisionExitEvents) {
    if (!event.Names(other)) continue;
    cev = event;
    return;
  }
}

void PzCollisionDetection::OnDisable() {
  // Emptied before the call, so a kept exit is used once or, with the flag off, dropped.
  const auto kept = std::exchange(cev, std::nullopt);
  if (kept && invokeInstantIfObjectDissabled) kept->collisionEvent();
  activeCorrectCollision = false;
}

}  // namespace game::level
