#pragma once

#include "game/level/interaction/interactable_object.h"

namespace game::level {

// Turns about its own centre with the finger.
class SimpleRotatableObject : public InteractableObject {
 public:
  void MouseDown(Vec3 position) override;
  void MouseDrag(Vec3 position) override;

 private:
  Vec2 myPosition;        // on the screen
  float angleOffset = 0;  // degrees from the finger to the object
};

// Is turned to aim, and on release flies to where it points.
class TargetShootingObject : public SimpleRotatableObject {
 public:
  static void Describe(Type<TargetShootingObject>& type);

  void MouseDown(Vec3 position) override;
  void MouseUp(Vec3 position, bool isClick) override;
  void OnEnterTriggerInteractable(Ref<InteractableCollection> other) override;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override { EndFlight(); }
  void EndFlight();

  Vec3 anchorPosition;  // the world point that it aims at before it is turned
  float speed = 0;      // units per second
  std::string targetId = "target";

  Vec3 startingPosition;
  Quat startingQuaternion;
  bool isSet = false;
  bool isFired = false;
  Ref<Node> anchor;
};

// Marks what a TargetShootingObject can hit.
class TargetSpotObject : public InteractableObject {};

// Swings around a pivot. Its arc is in bearings: degrees clockwise from straight up.
class RotatableOnArcObject : public InteractableObject {
 public:
  static void Describe(Type<RotatableOnArcObject>& type);

  void MouseDown(Vec3 position) override;
  void MouseDrag(Vec3 position) override;
  void ResetArc() { pivotPosition = node->Position(); }

 private:
  // Notes where the finger leaves the arc, and says whether the object follows it to this bearing.
  bool Follows(float bearing);
  float FingerAngle(Vec3 position) const;

  Vec3 pivotPosition;
  float arcAngle = 45;
  float arcStartAngle = 0;
  bool rotateImage = true;
  float angleOffset = 0;  // radians
  bool allowFree = true;

  float gripAngle = 0;  // degrees from the finger to the object, about the pivot
  float distanceFromPivot = 0;
  bool exitOnMax = false;
  bool exitOnMin = false;
};

}  // namespace game::level
