/*
 * Turns objects after a dragging finger, in two puzzles, and settles them once they come close
 * enough to their angles. In the first, a press picks one object, holding turns it together with
 * its listed neighbours, and the release compares the angles with their goals. In the second,
 * holding starts a coroutine that trails the finger one way and tests the angle at each step. In
 * both, canRotate drops to false before the settling moves start, which shuts out further drags,
 * and WinCheck then reports the win.
 */
#include "game/puzzles/rotate/drag_rotation_lock.h"

#include "engine/physics/collider.h"
#include "game/puzzles/rotate/rotation_rules.h"

namespace game::kit {

void PzDragRotationWN::Neighbor::Describe(Type<Neighbor>& type) {
  type.Fields(FIELD(neighbor), FIELD(goReverse));
}

void PzDragRotationWN::ObjRotation::Describe(Type<ObjRotation>& type) {
  type.Fields(FIELD(obj), FIELD(minipanelObj), FIELD(allowedAngleOffset), FIELD(correctAngle),
              FIELD(rotationTime), FIELD(allNeighborsSameRot), FIELD(neighbor), FIELD(currentAngle),
              FIELD(originalAngle));
}

void PzDragRotationWN::Describe(Type<PzDragRotationWN>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(obj), FIELD(onClick), FIELD(onStartDrag), FIELD(onEndDrag),
                                FIELD(onFinish));
}

void PzDragRotationWN::OnStart() {
  for (ObjRotation& each : obj) {
    // fmod keeps the sign, so 450 becomes 90 and -90 stays -90; an allowance of 360 becomes 0.
    each.correctAngle = std::fmod(each.correctAngle, 360.0f);
    each.allowedAngleOffset = std::fmod(each.allowedAngleOffset, 360.0f);
    each.currentAngle = each.originalAngle = each.GetCurrentRot();
  }
  canRotate = true;
}

void PzDragRotationWN::Pressed(Vec3 position, const Hit& hit) {
  if (!canPlay || !canRotate || IsOver() || !hit) return;
  const int index = core::IndexOfHit(obj, hit, [](const ObjRotation& each) { return each.obj; });
  if (index < 0) return;
  isRotating = true;
  onClick.InvokeEvents();
  selectedObj = obj[index].obj;
  selectedObjIndex = index;
  grip.Grip(*selectedObj, position);
  onStartDrag.InvokeEvents();
}

void PzDragRotationWN::Mirror(const ObjRotation& each) const {
  // The world rotation is copied, so the copy matches even under a parent that is turned
  // differently.
  if (each.minipanelObj && each.obj) each.minipanelObj->SetRotation(each.obj->Rotation());
}

// Neighbours turn by the difference of read-back angles, so a step across 0 turns one nearly a
// whole turn the other way, which leaves it standing as it should.
void PzDragRotationWN::Holding(Vec3 position) {
  if (!isRotating || !canRotate || !selectedObj || position == grip.StartPosition()) return;
  ObjRotation& dragged = obj[selectedObjIndex];
  // Read before the drag is applied, since neighbours turn by the difference of the two readings:
  // when the dragged object goes from 10 to 30, a neighbour turns by -20, or by 20 with goReverse.
  const float before = dragged.GetCurrentRot();
  selectedObj->SetRotation(grip.Follow(*selectedObj, position));
  Mirror(dragged);
  const float after = dragged.GetCurrentRot();
  for (const Neighbor& next : dragged.neighbor) {
    int index = 0;
    while (index < obj.Count() && obj[index].obj != next.neighbor) ++index;
    // An empty neighbour can match a record whose obj is empty, so it is tested apart from not
    // being found. The neighbours of a turned neighbour are not followed.
    if (index == obj.Count() || !next.neighbor) continue;
    const Ref<Node> turned = obj[index].obj;
    turned->SetLocalRotation(turned->LocalRotation() *
                             TurnZ(next.goReverse ? after - before : before - after));
    Mirror(obj[index]);
  }
}

void PzDragRotationWN::Released(Vec3, bool, const Hit&) {
  if (!isRotating) return;
  isRotating = false;
  onEndDrag.InvokeEvents();
  CheckAngles();
}

void PzDragRotationWN::CheckAngles() {
  if (!canRotate) return;
  List<rules::AngleGoal> goals;
  List<float> angles;
  for (const ObjRotation& each : obj) {
    goals.Add({each.correctAngle, each.allowedAngleOffset, each.allNeighborsSameRot});
    angles.Add(each.GetCurrentRot());
  }
  if (!rules::AllAtGoals(goals, angles)) return;
  // Closed before any move starts, so that Pressed, Holding and a repeated check return early
  // while the objects settle.
  canRotate = false;
  selectedObj = nullptr;
  settled = true;
  // Each settles on its angle; the puzzle is won once the slowest has.
  bool moving = false;
  for (const ObjRotation& each : obj) {
    if (each.allNeighborsSameRot || !each.obj || each.rotationTime <= 0) continue;
    if (!moving) BlockInputForMove();
    moving = true;
    const Ref<Node> turned = each.obj;
    const Quat start = turned->Rotation(), end = TurnZ(each.correctAngle);
    // The target position is the object's own, so the move serves to time the turn. The lambdas
    // hold copies, since they outlive this pass of the loop; the last one sets the exact angle.
    MovePiece(
        turned, turned->Position(), each.rotationTime,
        [=](float share, Vec3) { turned->SetRotation(Lerp(start, end, share)); },
        [=] { turned->SetRotation(end); });
  }
  // With nothing to settle there is no move whose end could bring the win, so it is tested at
  // once.
  if (!moving) WinCheck();
}

void PzDragRotationWN::WinCheck() {
  if (settled) Win(&onFinish);
}

void PzDragRotationWithLock::Describe(Type<PzDragRotationWithLock>& type) {
  type.Base<KitPuzzle>().Fields(FIELD(side), FIELD(goToMouseDirTime), FIELD(correctAngle),
                                FIELD(allowedAngleOffset), FIELD(onHitStopRotate), FIELD(onClick),
                                FIELD(onStartDrag), FIELD(onEndDrag), FIELD(onFinish));
}

void PzDragRotationWithLock::Pressed(Vec3 position, const Hit& hit) {
  if (!canPlay || !canRotate || IsOver() || !hit || hit.GetNode() != node) return;
  rotate = true;
  onClick.InvokeEvents();
  rot.Stop();
  grip.Grip(*node, position);
  currentMousePos = position;
  onStartDrag.InvokeEvents();
}

void PzDragRotationWithLock::Holding(Vec3 position) {
  if (!canPlay || !rotate) return;
  // The stopper is tested even while the finger rests. Touching it ends the drag: rotate stays
  // false until the next press, so Released then returns without firing onEndDrag.
  if (onHitStopRotate) {
    for (const Hit& hit : AllHitsAt(PointerOnPlane(position))) {
      if (hit.collider != onHitStopRotate) continue;
      rot.Stop();
      rotate = false;
      return;
    }
  }
  // A resting finger leaves the running turn alone; restarting it here would begin its time again
  // from zero.
  if (!canRotate || position == currentMousePos) return;
  currentMousePos = position;
  const Quat target = grip.Follow(*node, position);
  // Stopped whichever way the finger went, so a move against side leaves the object where it
  // stands instead of finishing the earlier turn.
  rot.Stop();
  const bool clockwise = rules::IsClockwiseMove(node->Angle(), ToEuler(target).z);
  if (clockwise == (side == Side::CW)) rot = Start(CatchUp(target));
}

void PzDragRotationWithLock::Released(Vec3, bool, const Hit&) {
  if (!canPlay || !rotate) return;
  rotate = false;
  rot.Stop();
  onEndDrag.InvokeEvents();
}

// Turns from the rotation at its start by the share of time gone: with 0.25 s and frames of 0.1 s
// the shares are 0.4, 0.8 and 1. The angle is tested at each step, so the win can come on the way
// to the target. goToMouseDirTime has to be above zero, since at zero the loop does not run.
Routine PzDragRotationWithLock::CatchUp(Quat target) {
  const Quat start = node->Rotation();
  for (float elapsed = 0; elapsed < goToMouseDirTime;) {
    elapsed += DeltaTime();
    node->SetRotation(Lerp(start, target, Clamp01(elapsed / goToMouseDirTime)));
    if (AngleBetween(node->Rotation(), TurnZ(correctAngle)) <= allowedAngleOffset) {
      StartWin();
      co_return;
    }
    co_await NextFrame();
  }
}

// It settles on its angle in a tenth of a second, and is then won.
void PzDragRotationWithLock::StartWin() {
  if (!canRotate) return;
  canRotate = false;
  rotate = false;
  BlockInputForMove();
  const Quat start = node->Rotation(), end = TurnZ(correctAngle);
  const Ref<Node> turned = node;
  MovePiece(
      turned, turned->Position(), 0.1f,
      [=](float share, Vec3) { turned->SetRotation(Lerp(start, end, share)); },
      [=] { turned->SetRotation(end); });
}

void PzDragRotationWithLock::WinCheck() {
  // StartWin alone clears canRotate, so the flag doubles as the sign that the angle was reached.
  if (!canRotate) Win(&onFinish);
}

void PzDragRotationWithLock::OnDisable() {
  KitPuzzle::OnDisable();
  // Otherwise a drag cut off by disabling could go on at the next Holding call without a new
  // press.
  rotate = false;
}

}  // namespace game::kit
