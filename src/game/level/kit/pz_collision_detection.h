#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game::level {

// Reactions and scene calls that follow a contact.
struct CollisionEvent {
  static void Describe(Type<CollisionEvent>& type);

  bool Names(std::string_view other) const {
    return !other.empty() && specificObjects.Contains(other);
  }

  List<std::string> specificObjects;  // node names; none: any
  bool changeSprite = false;
  Ref<Node> objectToChange;
  Ref<Image> newSprite;
  float delayTime = 0;  // seconds
  Callbacks collisionEvent;
  List<std::string> reactionId;
};

// Fires events when the collider on its node starts, keeps and stops touching another.
class PzCollisionDetection : public Component, public ContactListener {
 public:
  static void Describe(Type<PzCollisionDetection>& type);

  bool activeCorrectCollision = false;

 private:
  void OnContactEnter(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;
  void OnDisable() override;
  bool IsPartner(std::string_view other) const;
  void Dispatch(List<CollisionEvent> events, std::string other);
  void KeepExitEvent(std::string_view other);

  bool specificInteractions = false;  // one partner at a time
  std::string currentlyInteractingWith;
  bool invokeInstantIfObjectDissabled = false;
  List<CollisionEvent> collisionEnterEvents;
  List<CollisionEvent> collisionStayEvents;
  List<CollisionEvent> collisionExitEvents;

  std::optional<CollisionEvent> cev;  // the exit that came with this node's own deactivation
};

}  // namespace game::level
