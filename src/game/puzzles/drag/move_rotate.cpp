/*
 * Moves pieces from slot to slot under the finger and turns a disc that carries one of the slots.
 * A press picks either a slot with a piece or the disc, holding moves what was picked, and a
 * release settles the disc and then judges the board. The record of the slot being dragged from is
 * replaced at each move, so it follows the piece. The disc's slot changes parents: it hangs on the
 * disc during a turn, and goes back under the common parent once the disc locks.
 */
#include "game/puzzles/drag/move_rotate.h"

#include "engine/graphics/camera.h"

namespace game::kit {

bool DiscAngles::LinesUp(float disc, float accept) {
  // The limit itself is out: a disc at 358 lines up with 2, being 4 degrees apart, but one at 357
  // does not.
  return std::abs(DeltaAngle(disc, accept)) < kLineUp;
}

std::optional<float> DiscAngles::Snap(float disc, const List<float>& locks, float reach) {
  // List order decides, not nearness: with locks at 0 and 30 and a reach of 20, a disc at 18 goes
  // to 0.
  for (const float lock : locks) {
    if (std::abs(DeltaAngle(disc, lock)) < reach) return lock;
  }
  return std::nullopt;
}

bool DiscAngles::IsRight(float angle, float correct) {
  return std::abs(DeltaAngle(angle, correct)) <= kRightTo;
}

void PzMoveRotateObjectPuzzle::Slots::Describe(Type<Slots>& type) {
  type.Fields(FIELD(slot), FIELD(neighbourSlots), FIELD(neighbourIsCircle),
              FIELD(rotationCircleCanAccept), FIELD(isInsideRotateCircle));
}

void PzMoveRotateObjectPuzzle::Pieces::Describe(Type<Pieces>& type) {
  type.Fields(FIELD(piece), FIELD(correctRotation), FIELD(correctSlot), FIELD(startSlot),
              FIELD(startRotation));
}

void PzMoveRotateObjectPuzzle::Describe(Type<PzMoveRotateObjectPuzzle>& type) {
  type.Base<KitPuzzle>().Fields(
      FIELD(slots), FIELD(activeSlot), FIELD(moveToSlot), FIELD(slotsParent), FIELD(circleObject),
      FIELD(lockRotations), FIELD(circleLockOffset), FIELD(indexOfCircleSlot), FIELD(pieces),
      FIELD(isHolding), FIELD(isHoldingCircle), FIELD(restartButton), FIELD(circleRotateDegree),
      FIELD(circleRotationTime), FIELD(completed), FIELD(pieceClicked), FIELD(pieceMoved),
      FIELD(startDragRotation), FIELD(endDragRotation), FIELD(restart), FIELD(canClick),
      FIELD(camZ));
}

void PzMoveRotateObjectPuzzle::OnStart() {
  for (Pieces& each : pieces) {
    if (!each.piece) continue;
    // The set-up on the board is recorded as the state that Restart goes back to, replacing what
    // these two fields held.
    each.startSlot = each.piece->Parent();
    each.startRotation = each.piece->LocalAngle();
  }
  for (int index = 0; index < slots.Count(); ++index) {
    if (slots[index].isInsideRotateCircle) indexOfCircleSlot = index;
  }
}

bool PzMoveRotateObjectPuzzle::IsUnderSlots(const Node& object) const {
  // The climb begins at the parent, so slotsParent does not count as being under itself. With no
  // slotsParent set, nothing counts.
  for (Ref<Node> above = object.Parent(); above && slotsParent; above = above->Parent()) {
    if (above == slotsParent) return true;
  }
  return false;
}

int PzMoveRotateObjectPuzzle::SlotOf(const Ref<Node>& object) const {
  for (int index = 0; object && index < slots.Count(); ++index) {
    if (slots[index].slot == object) return index;
  }
  return -1;
}

Ref<Node> PzMoveRotateObjectPuzzle::DiscSlot() const {
  return slots.HasIndex(indexOfCircleSlot) ? slots[indexOfCircleSlot].slot : nullptr;
}

void PzMoveRotateObjectPuzzle::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || !hit) return;
  const Ref<Node> hitNode = hit.GetNode();
  // Only a slot is taken for one: another object under the slots holds no piece to move.
  if (const int slot = SlotOf(hitNode);
      slot >= 0 && IsUnderSlots(*hitNode) && !hitNode->Children().empty()) {
    pieceClicked.InvokeEvents();
    activeSlot = slots[slot];
    isHolding = true;
  }
  if (hitNode == circleObject && !isHolding) {
    // Hung on the disc before the grip begins, so that the slot and a piece in it turn along with
    // it.
    if (const Ref<Node> discSlot = DiscSlot()) discSlot->SetParent(circleObject);
    grip.Grip(*circleObject, position);
    isHoldingCircle = true;
    startDragRotation.InvokeEvents();
  }
  if (hitNode == restartButton && !isHolding) Restart();
}

void PzMoveRotateObjectPuzzle::Holding(Vec3 position) {
  KitPuzzle::Holding(position);
  const Vec3 finger = Camera::Main()->ScreenToWorld(position);
  const Hit under = HitAt(Vec2(finger));
  if (isHoldingCircle && circleObject)
    circleObject->SetRotation(grip.Follow(*circleObject, position));
  if (!isHolding || !under) return;
  const Ref<Node> target = under.GetNode();
  if (IsUnderSlots(*target) && target->Children().empty() && target != activeSlot.slot &&
      activeSlot.neighbourSlots.Contains(target)) {
    TryMoveTo(target);
  }
}

void PzMoveRotateObjectPuzzle::TryMoveTo(const Ref<Node>& target) {
  const int to = SlotOf(target);
  // The active slot may have lost its piece since the press, and front() below needs a child.
  if (to < 0 || !activeSlot.slot || activeSlot.slot->Children().empty()) return;
  const float disc = circleObject ? circleObject->LocalAngle() : 0;
  // Getting on the disc is judged by the angle of the slot being left. If that accepts 90, a disc
  // at 93 lets the piece on and one at 96 does not.
  if (slots[to].isInsideRotateCircle && activeSlot.neighbourIsCircle &&
      !DiscAngles::LinesUp(disc, activeSlot.rotationCircleCanAccept)) {
    return;
  }
  // Getting off is judged by the slot being entered, since the accepting angle is stored with the
  // slot beside the disc.
  if (activeSlot.isInsideRotateCircle &&
      !DiscAngles::LinesUp(disc, slots[to].rotationCircleCanAccept)) {
    return;
  }
  const Ref<Node> piece = activeSlot.slot->Children().front();
  // The parent changes first, so that the zero position below is measured in the new slot and not
  // in the old one.
  piece->SetParent(target);
  // The slot just entered becomes the one to leave, so a single drag can carry a piece through
  // several slots.
  activeSlot = slots[to];
  piece->SetLocalPosition({});
  pieceMoved.InvokeEvents();
}

void PzMoveRotateObjectPuzzle::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  // The disc is settled before CheckWin, so the board is judged with the disc at its lock angle if
  // one was near.
  if (isHoldingCircle) LetGoOfDisc();
  isHolding = false;
  CheckWin();
}

// With no lock angle near, the disc stays as it is, and its slot on it.
void PzMoveRotateObjectPuzzle::LetGoOfDisc() {
  isHoldingCircle = false;
  endDragRotation.InvokeEvents();
  if (!circleObject) return;
  // With a lock at 90 and a reach of 20, a disc let go at 75 turns to 90, while one at 65 finds no
  // lock there.
  const auto lock = DiscAngles::Snap(circleObject->LocalAngle(), lockRotations, circleLockOffset);
  if (!lock) return;
  // The angle is set while the slot still hangs on the disc, which brings the slot to the locked
  // angle too. Swapping these two steps would leave the slot where the finger let go.
  circleObject->SetLocalAngle(*lock);
  if (const Ref<Node> discSlot = DiscSlot()) discSlot->SetParent(slotsParent);
}

void PzMoveRotateObjectPuzzle::CheckWin() {
  for (const Pieces& each : pieces) {
    if (!each.piece) continue;
    const float turn = DeltaAngle(each.piece->LocalAngle(), each.correctRotation);
    // The turn is already a difference, so it is compared with 0. An angle of 359.5 where 0 is
    // wanted is half a degree off and passes.
    if (each.piece->Parent() != each.correctSlot || !DiscAngles::IsRight(turn, 0)) {
      Log("Netacan je {}", each.piece->name);
      Log("Njegova razlika rotacije {}", turn);
      return;
    }
  }
  canClick = false;
  Win(&completed);
}

void PzMoveRotateObjectPuzzle::Restart() {
  restart.InvokeEvents();
  for (const Pieces& each : pieces) {
    if (!each.piece || !each.startSlot) continue;
    // Angle and position are local, so the piece must be back in its starting slot before they are
    // set.
    each.piece->SetParent(each.startSlot);
    each.piece->SetLocalAngle(each.startRotation);
    each.piece->SetLocalPosition({});
  }
}

// A disc held when the close-up shuts is let go where it stands.
void PzMoveRotateObjectPuzzle::OnDisable() {
  KitPuzzle::OnDisable();
  if (isHoldingCircle) LetGoOfDisc();
  isHolding = false;
}

}  // namespace game::kit
