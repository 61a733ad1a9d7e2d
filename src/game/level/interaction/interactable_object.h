#pragma once

#include "engine/physics/collider.h"
#include "game/level/interaction/interactable_collection.h"

namespace game::level {

// The base of everything in a room that can be tapped, dragged or dropped on. Its node also
// carries an InteractableCollection. Positions are screen pixels, with z = 0.
class InteractableObject : public Component, public ContactListener {
 public:
  static void Describe(Type<InteractableObject>& type);

  virtual void MouseDown(Vec3 /*position*/) {}
  // Scrolls the room while the finger is near the screen's edge.
  virtual void MouseDrag(Vec3 position);
  virtual void MouseUp(Vec3 /*position*/, bool /*isClick*/) {}
  // Any named object is reported as it enters, but only a tappable one as it stays and leaves.
  virtual void OnEnterTriggerInteractable(Ref<InteractableCollection> /*other*/) {}
  virtual void OnStayTriggerInteractable(Ref<InteractableCollection> /*other*/) {}
  virtual void OnExitTriggerInteractable(Ref<InteractableCollection> /*other*/) {}

  const std::string& GetInteractableName() const;

  bool isActive = true;  // gates the mouse operations, but not the contacts

 private:
  void OnContactEnter(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;
};

}  // namespace game::level
