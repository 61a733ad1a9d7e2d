#pragma once

#include "game/level/interaction/interactable_object.h"

namespace game::level {

// Slides along a straight segment, given in world coordinates.
class DraggableOnLineObject : public InteractableObject {
 public:
  static void Describe(Type<DraggableOnLineObject>& type);

  void MouseDown(Vec3 position) override;
  void MouseDrag(Vec3 position) override;
  void ReturnToStartPosition() { node->SetPosition(objectStartPosition); }
  void UpdatePositionInEditor() { node->SetPosition(myCurrentPosition); }
  // For authors: lays a level segment through the node.
  void Reset();

 private:
  void OnStart() override;

  bool xIsPreferred = false;  // the finger's x drives it, rather than its y
  Vec3 startPosition{-1, 0, 0};
  Vec3 endPosition{1, 0, 0};
  Vec3 myCurrentPosition;

  float slope = 0;
  float intercept = 0;
  Rect limits;
  Vec3 mouseStartPosition;
  Vec3 objectStartPosition;
};

// Slides along a cubic curve, whose four points are given in world coordinates.
class DraggableOnBezierObject : public InteractableObject {
 public:
  NESTED_ENUM(BezierFollowType, Unrestricted, PinToX, PinToY);

  static void Describe(Type<DraggableOnBezierObject>& type);

  void MouseDown(Vec3 position) override;
  void MouseUp(Vec3 position, bool isClick) override;
  void ReturnToStartPosition() { node->SetPosition(objectStartPosition); }
  // For authors: lays a straight path to the right of the node.
  void Reset();

 private:
  void OnStart() override;
  void OnFrame() override;
  Vec2 PointNearest(Vec2 finger) const;

  Vec3 startPoint;
  Vec3 endPoint{-2, 2, 0};
  Vec3 startTangent;
  Vec3 endTangent;
  int precision = 100;  // segments
  bool drawLine = false;
  BezierFollowType bezierFollowType = BezierFollowType::Unrestricted;

  List<Vec3> linePoints;
  Vec3 objectStartPosition;
  bool dragStarted = false;
};

}  // namespace game::level
