#pragma once

#include "engine/physics/queries.h"
#include "game/prelude.h"

namespace game::level {

class InteractableObject;

// Gives a node the name by which tasks and hints know it, and lists its tappable components.
class InteractableCollection : public Component {
 public:
  static void Describe(Type<InteractableCollection>& type);

  // The named object whose own collider is the frontmost at a point of the world, or none.
  // What a touch at `worldPoint`, a point on the camera's own plane, meets in front of the camera;
  // what lies behind it is neither drawn nor touched.
  static Hit HitInView(Vec3 worldPoint);
  static Ref<InteractableCollection> At(Vec3 worldPoint);

  // Refills `interactables` from this node's components.
  void GetInteractables();

  std::string interactableName;
  List<Ref<InteractableObject>> interactables;

 private:
  void OnEnable() override { OfferToHintHand(); }
  void OnStart() override { OfferToHintHand(); }
  void OnDisable() override;
  void OfferToHintHand();
};

// Moves the point at which the hint hand shows a named object.
class InteractablePivotOffset : public Component {
 public:
  static void Describe(Type<InteractablePivotOffset>& type);

  // Takes "x,y".
  void Set_Offset_Position(std::string_view text);

  Vec2 pivotOffset;
};

}  // namespace game::level
