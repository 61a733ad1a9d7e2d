/*
 * Moves, turns and scales nodes through routines that interpolate from the transform at their
 * start to a target. In PzTransform, Play starts whatever content switched on, and one handle for
 * each kind of motion lets a new motion stop the last of its kind. Its mouse handlers place the
 * node directly, within limits that Play takes from two markers. PzTransition is the simpler tool,
 * with one shared duration and a named turn that can be cut short.
 */
#include "game/puzzles/helpers/transform_helper.h"

#include "engine/graphics/camera.h"
#include "game/level/input/input_manager.h"
#include "game/level/interaction/interaction_controller.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {
namespace {

// The markers may lie either way round: 3 and -1 give (-1, 3), smaller first, as Clamp needs.
Vec2 Ordered(float a, float b) { return {std::min(a, b), std::max(a, b)}; }

Vec2 Within(Vec2 point, const Rect& box) {
  return {Clamp(point.x, box.min.x, box.max.x), Clamp(point.y, box.min.y, box.max.y)};
}

}  // namespace

void PzTransform::Describe(Type<PzTransform>& type) {
  type.Base<InteractableObject>()
      .Fields(FIELD(playOnStart), FIELD(playOnEnable), FIELD(delayOnStart), FIELD(onPlay),
              FIELD(onMouseDown), FIELD(onMouseUp))
      .Fields(FIELD(rotateOnce), FIELD(rotateOnceDegree), FIELD(rotateOnceTime),
              FIELD(rotateToDegree), FIELD(rotateToDegreeSpace), FIELD(rotateToDegreeDegree),
              FIELD(rotateToDegreeTime), FIELD(rotateFullCircle), FIELD(fullRotateDir),
              FIELD(rotateFullCircleDontStop), FIELD(numberOfRotations),
              FIELD(rotateFullCircleTime))
      .Fields(FIELD(scaleTo), FIELD(scale), FIELD(scaleToTime), FIELD(onScaleToFinish),
              FIELD(moveToPosition), FIELD(moveToPositionSpace), FIELD(newPosition),
              FIELD(moveToPositionTime), FIELD(moveFor), FIELD(moveForPosition), FIELD(moveForTime))
      .Fields(FIELD(dragg), FIELD(startPosition), FIELD(endPosition), FIELD(xLimits),
              FIELD(yLimits), FIELD(followCursor), FIELD(resetPosition), FIELD(bounds),
              FIELD(followObject), FIELD(followIfObjectIsActive), FIELD(copyVisibility),
              FIELD(objToFollow), FIELD(canFollowCursor))
      .Operations(OPERATION(Play), OPERATION(RotateOnce), OPERATION(RotateToDegree),
                  OPERATION(RotateFullCircle), OPERATION(Scale), OPERATION(MoveToPosition),
                  OPERATION(MoveFor), OPERATION(ReturnToStartPosition), OPERATION(CanFollowCursor),
                  OPERATION(FollowCurosr), OPERATION(FollowObject), OPERATION(SetScaleXAxis),
                  OPERATION(SetScaleYAxis), OPERATION(RotateObjectToAngle));
}

void PzTransform::OnStart() {
  // Read in moveToPositionSpace because ReturnToStartPosition moves in that same space. It has to
  // precede Play, which may move the node.
  originalPosition = PositionIn(moveToPositionSpace);
  if (playOnStart) Start(DelayedPlay());
}

void PzTransform::OnEnable() {
  if (playOnEnable) Start(DelayedPlay());
}

Routine PzTransform::DelayedPlay() {
  // The delay applies to plays from OnEnable as well as from OnStart.
  if (delayOnStart != 0) co_await Seconds(delayOnStart);
  Play();
}

void PzTransform::Play() {
  onPlay.InvokeEvents();
  // At most one rotation starts, with rotateOnce first, then rotateToDegree, then
  // rotateFullCircle. Scaling is independent, and moveToPosition takes precedence over moveFor.
  if (rotateOnce) {
    RotateOnce();
  } else if (rotateToDegree) {
    RotateToDegree();
  } else if (rotateFullCircle) {
    RotateFullCircle();
  }
  if (scaleTo) Scale();
  if (moveToPosition) {
    MoveToPosition();
  } else if (moveFor) {
    MoveFor();
  }
  if (dragg) {
    // Each limit holds the minimum in x and the maximum in y. They are worked out here, so markers
    // moved later count only from the next Play.
    xLimits = Ordered(startPosition->Position().x, endPosition->Position().x);
    yLimits = Ordered(startPosition->Position().y, endPosition->Position().y);
  }
}

void PzTransform::Replace(RoutineHandle& running, Routine routine) {
  // The old routine stops first; otherwise two would write the same part of the transform every
  // frame.
  running.Stop();
  running = Start(std::move(routine));
}

void PzTransform::RotateOnce() {
  // The target is relative to the rotation at the time of the call. With 90 degrees set, a second
  // call when the node has turned 45 ends at 135, not 90.
  Replace(rotationCo,
          Turn(Space::Local, node->LocalRotation() * TurnZ(rotateOnceDegree), rotateOnceTime));
}

void PzTransform::RotateToDegree() {
  Replace(rotationCo, Turn(rotateToDegreeSpace, TurnZ(rotateToDegreeDegree), rotateToDegreeTime));
}

void PzTransform::RotateFullCircle() { Replace(rotationCo, WholeTurns()); }
void PzTransform::Scale() { Replace(scaleCo, ScaleAndReport()); }

void PzTransform::MoveToPosition() {
  Replace(moveCo, Move(moveToPositionSpace, newPosition, moveToPositionTime));
}

void PzTransform::MoveFor() {
  Replace(moveCo, Move(Space::Local, node->LocalPosition() + moveForPosition, moveForTime));
}

void PzTransform::ReturnToStartPosition() {
  Start(Move(moveToPositionSpace, originalPosition, moveToPositionTime));
}

Routine PzTransform::Turn(Space space, Quat to, float seconds) {
  const Quat from = space == Space::Local ? node->LocalRotation() : node->Rotation();
  // Captured by value, since the routine goes on running after this method's arguments are gone.
  return Animate(seconds, [=, this](float t) {
    const Quat now = Slerp(from, to, t);
    space == Space::Local ? node->SetLocalRotation(now) : node->SetRotation(now);
  });
}

Routine PzTransform::WholeTurns() {
  const std::function<void(float)> turn = [this, from = node->LocalRotation()](float t) {
    const float circle = fullRotateDir == Direction::CW ? 360 : -360;
    // Each turn is computed from the same starting rotation and ends exactly on it, so rounding
    // doesn't build up over many turns. For CW, t = 0.25 stands 90 degrees from the start.
    node->SetLocalRotation(t < 1 ? from * TurnZ(circle * t) : from);
  };
  // Without a positive time there is no turn at all, which also keeps the endless loop from
  // spinning through turns of no length.
  if (rotateFullCircleTime <= 0) co_return;
  for (int turns = 0; rotateFullCircleDontStop || turns < numberOfRotations; ++turns) {
    co_await Animate(rotateFullCircleTime, turn);
  }
}

Routine PzTransform::ScaleAndReport() {
  const std::function<void(float)> grow = [this, from = node->LocalScale()](float t) {
    // The start is captured but `scale` is read at each step, so changing it midway moves the
    // target.
    node->SetLocalScale(Lerp(from, scale, t));
  };
  co_await Animate(scaleToTime, grow);
  // Reached only when the scaling runs to its end; a Scale call that replaces this routine stops
  // it before the event.
  onScaleToFinish.InvokeEvents();
}

Routine PzTransform::Move(Space space, Vec3 to, float seconds) {
  return Animate(seconds, [=, this, from = PositionIn(space)](float t) {
    const Vec3 now = Lerp(from, to, t);
    space == Space::Local ? node->SetLocalPosition(now) : node->SetPosition(now);
  });
}

Vec3 PzTransform::PositionIn(Space space) const {
  return space == Space::Local ? node->LocalPosition() : node->Position();
}

// Begins as a press does, including the canFollowCursor check and the onMouseDown events.
void PzTransform::FollowCurosr() { MouseDown(WithZ(CurrentInput().PointerPosition(), 0)); }

void PzTransform::SetScaleXAxis(float val) {
  node->SetLocalScale({val, node->LocalScale().y, node->LocalScale().z});
}

void PzTransform::SetScaleYAxis(float val) {
  node->SetLocalScale({node->LocalScale().x, val, node->LocalScale().z});
}

void PzTransform::RotateObjectToAngle(float angle) {
  Quat raw = node->LocalRotation();
  raw.z = angle;
  // Changing one component breaks the unit length a rotation needs, so the result is normalised.
  // From no rotation (0, 0, 0, 1), an angle of 1 gives a length of about 1.414 and z = w = 0.707,
  // a turn of 90 degrees. Dividing by a zero length is avoided.
  const float length = std::hypot(Length(Vec3(raw.x, raw.y, raw.z)), raw.w);
  node->SetLocalRotation(length > 0 ? raw / length : Quat());
}

void PzTransform::MouseDown(Vec3) {
  if (!canFollowCursor) return;
  onMouseDown.InvokeEvents();
  if (dragg) node->SetLocalPosition(WithZ(startPosition->Position(), node->LocalPosition().z));
}

void PzTransform::MouseDrag(Vec3 position) {
  InteractableObject::MouseDrag(position);
  const Vec2 finger =
      level::InteractionController::instance->interactionCamera->ScreenToWorld(position);
  // The limits are stored by axis but the box wants corners: xLimits (-2, 3) and yLimits (0, 1)
  // become (-2, 0) and (3, 1). A finger at (5, 0.5) then puts the node at (3, 0.5).
  if (dragg) node->SetPositionXY(Within(finger, {{xLimits.x, yLimits.x}, {xLimits.y, yLimits.y}}));
  // Runs after the drag, so following the cursor wins if both are on. Following an object comes
  // last and overrides both.
  if (followCursor) node->SetPositionXY(bounds ? Within(finger, bounds->Bounds()) : finger);
  if (!followObject) return;
  const bool there = objToFollow->IsActiveInHierarchy();
  if (copyVisibility) node->SetActive(there);
  // followIfObjectIsActive holds the node where it is while the object is inactive; without it the
  // node follows regardless.
  if (there || !followIfObjectIsActive) node->SetPosition(objToFollow->Position());
}

void PzTransform::MouseUp(Vec3, bool) {
  if (!canFollowCursor) return;
  onMouseUp.InvokeEvents();
  if (dragg) node->SetLocalPosition(startPosition->LocalPosition());
  // With dragg on as well, this later write decides where the node comes to rest.
  if (followCursor) node->SetLocalPosition(resetPosition->LocalPosition());
  if (followObject || copyVisibility) node->SetActive(objToFollow->IsActiveInHierarchy());
}

void PzTransition::Describe(Type<PzTransition>& type) {
  type.Fields(FIELD(duration), FIELD(locked))
      .Operations(OPERATION(SetDuration), OPERATION(SetRotation), OPERATION(Rotate),
                  OPERATION(Move), OPERATION(Scale));
}

void PzTransition::SetRotation(float z) {
  node->SetLocalEuler(WithZ(node->LocalEuler(), z));
  locked = true;
  // Stopping by name ends just the turn; Move and Scale start unnamed routines, which go on.
  Component::Stop("Rotate");
}

void PzTransition::Rotate(float angle) {
  level::InputManager::instance->DisableInputsForDuration(duration);
  locked = false;
  // Adds to the Euler angle instead of interpolating rotations, so 270 really turns through 270
  // degrees and not 90 the other way.
  Start("Rotate", Animate(duration, [=, this, from = node->LocalEuler()](float t) {
          node->SetLocalEuler(from + Vec3(0, 0, angle * t));
        }));
}

void PzTransition::Move(Vec3 target) {
  Start(Animate(duration, [=, this, from = node->LocalPosition()](float t) {
    node->SetLocalPosition(Lerp(from, target, t));
  }));
}

void PzTransition::Scale(Vec3 target) {
  Start(Animate(duration, [=, this, from = node->LocalScale()](float t) {
    node->SetLocalScale(Lerp(from, target, t));
  }));
}

}  // namespace game::kit
