#pragma once

#include "game/level/events/pz_event.h"
#include "game/level/interaction/interactable_object.h"

namespace game::kit {

// Moves, turns or scales its node by itself or when content asks, and lets a finger drag it.
class PzTransform : public level::InteractableObject {
 public:
  NESTED_ENUM(Space, Local, Global);
  NESTED_ENUM(Direction, CCW, CW);

  static void Describe(Type<PzTransform>& type);

  // Does everything that is switched on. Each kind of motion replaces a running one of its kind.
  void Play();
  void RotateOnce();
  void RotateToDegree();
  void RotateFullCircle();
  void Scale();
  void MoveToPosition();
  void MoveFor();
  void ReturnToStartPosition();

  void CanFollowCursor(bool state) { canFollowCursor = state; }
  void FollowCurosr();
  void FollowObject(Ref<Node> obj) { obj->SetPosition(node->Position()); }
  void SetScaleXAxis(float val);
  void SetScaleYAxis(float val);
  // `angle` is the rotation's raw z component, not degrees.
  void RotateObjectToAngle(float angle);

  void MouseDown(Vec3 position) override;
  void MouseDrag(Vec3 position) override;
  void MouseUp(Vec3 position, bool isClick) override;

  bool playOnStart = false, playOnEnable = false;
  float delayOnStart = 0;
  level::PzEventSystem onPlay, onMouseDown, onMouseUp, onScaleToFinish;

  bool rotateOnce = false;
  float rotateOnceDegree = 0, rotateOnceTime = 0;
  bool rotateToDegree = false;
  Space rotateToDegreeSpace = Space::Local;
  float rotateToDegreeDegree = 0, rotateToDegreeTime = 0;
  bool rotateFullCircle = false, rotateFullCircleDontStop = false;
  Direction fullRotateDir = Direction::CCW;
  int numberOfRotations = 0;
  float rotateFullCircleTime = 0;  // for each turn

  bool scaleTo = false;
  Vec3 scale;
  float scaleToTime = 0;

  bool moveToPosition = false, moveFor = false;
  Space moveToPositionSpace = Space::Local;
  Vec3 newPosition, moveForPosition;
  float moveToPositionTime = 0, moveForTime = 0;

  bool dragg = false;  // within the box that two markers span
  Ref<Node> startPosition, endPosition;
  Vec2 xLimits, yLimits;
  bool followCursor = false, canFollowCursor = true;
  Ref<Node> resetPosition;
  Ref<Collider> bounds;
  bool followObject = false, followIfObjectIsActive = false, copyVisibility = false;
  Ref<Node> objToFollow;

 private:
  void OnStart() override;
  void OnEnable() override;
  Routine DelayedPlay();
  void Replace(RoutineHandle& running, Routine routine);
  Routine Turn(Space space, Quat to, float seconds);
  Routine WholeTurns();
  Routine ScaleAndReport();
  Routine Move(Space space, Vec3 to, float seconds);
  Vec3 PositionIn(Space space) const;

  RoutineHandle rotationCo, scaleCo, moveCo;
  Vec3 originalPosition;
};

// Turns, moves or scales its node over a fixed time. Input is blocked during a turn.
class PzTransition : public Component {
 public:
  static void Describe(Type<PzTransition>& type);

  void SetDuration(float time) { duration = time; }
  // Also ends a turn that is under way.
  void SetRotation(float z);
  // The whole way, in the direction of its sign.
  void Rotate(float angle);
  void Move(Vec3 target);
  void Scale(Vec3 target);

 private:
  float duration = 0.5f;
  bool locked = false;
};

}  // namespace game::kit
