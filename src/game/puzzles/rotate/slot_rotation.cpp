/*
 * Holds a tap-driven turn of one node, and a puzzle of turning holders with pieces to drag. In the
 * puzzle a press either turns the holders through a button or picks up a piece; Holding moves it,
 * and Released tests the drop or sends the piece home. The rules object, built in OnStart, decides
 * which drops are accepted, and its indices must match those of `slots`. canClick gates the
 * presses: it goes off for a turn, for a pause after an accepted piece, and for good once the
 * puzzle is won.
 */
#include "game/puzzles/rotate/slot_rotation.h"

#include "game/level/input/input_manager.h"
#include "game/puzzles/common/pointer_grip.h"

namespace game::kit {

using level::InputManager;

void PzSimpleRotate::Describe(Type<PzSimpleRotate>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(useTasks), FIELD(objectToRotate), FIELD(angle), FIELD(lerpTime),
              FIELD(eventsToInvoke))
      .Operations(OPERATION(SetAngle), OPERATION(LerpForAngle), OPERATION(LerpAngle),
                  OPERATION(SetLerpSpeed));
}

void PzSimpleRotate::Pressed(Vec3, const Hit& hit) {
  if (useTasks || !hit || hit.GetNode() != Ref<Node>(node)) return;
  // These delays count from the press, not from the end of the turn.
  for (const level::EventToInvoke& each : eventsToInvoke) {
    Start(CallAfter(each.delayTime, each.eventToTrigger));
  }
  if (lerpTime == 0) {
    SetAngle(angle);
  } else {
    LerpAngle(angle);
  }
}

void PzSimpleRotate::SetAngle(float an) {
  if (objectToRotate) objectToRotate->SetLocalAngle(an);
}

void PzSimpleRotate::LerpForAngle(float) { LerpAngle(angle); }

// From wherever it stands, so that a tap after a turn that was cut short goes on from there.
void PzSimpleRotate::LerpAngle(float an) {
  InputManager::instance->DisableInputsForDuration(lerpTime);
  if (objectToRotate) TurnPiece(objectToRotate, an, lerpTime);
}

void PzSlotRotationPuzzle::Slots::Describe(Type<Slots>& type) {
  type.Fields(FIELD(rotationSlot), FIELD(startRotation), FIELD(correctRotation), FIELD(correct),
              FIELD(hasAlternativeCorrectRotation), FIELD(alternativeCorrectRotation),
              FIELD(alternativeRotationPairObject), FIELD(alternativeCorrect), FIELD(isPlaced),
              FIELD(isPlacedAlternative));
}

void PzSlotRotationPuzzle::Describe(Type<PzSlotRotationPuzzle>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(canClick), FIELD(rotationDegree), FIELD(rotationTime), FIELD(slots),
              FIELD(correctPlaceEventDuration), FIELD(activeSlot), FIELD(activeChild),
              FIELD(activeSlotIndex), FIELD(dropSpotObject), FIELD(rotateLeftButton),
              FIELD(rotateRightButton), FIELD(leftClickEvent), FIELD(rightClickEvent),
              FIELD(isHolding), FIELD(completed), FIELD(pieceDroppedCorrect),
              FIELD(pieceDroppedIncorrect), FIELD(pos))
      .Operations(OPERATION(RotateSlots), OPERATION(CheckClickedSlot), OPERATION(CheckWin))
      .Expects([](const PzSlotRotationPuzzle& self, Expectations& expect) {
        for (const Slots& each : self.slots) {
          if (each.rotationSlot) expect.Children(each.rotationSlot.Get(), 1);
        }
      });
}

int PzSlotRotationPuzzle::GetIndex(Ref<Node> rotObject) const {
  for (int index = 0; index < slots.Count(); ++index) {
    if (slots[index].rotationSlot == rotObject) return index;
  }
  return 0;
}

void PzSlotRotationPuzzle::OnStart() {
  List<SlotTurnRules::Slot> turns;
  // Each entry adds one to `turns`, even without a holder, so that an index means the same slot in
  // both lists.
  for (Slots& each : slots) {
    if (each.rotationSlot) each.rotationSlot->SetLocalAngle(each.startRotation);
    turns.Add({each.correctRotation, each.hasAlternativeCorrectRotation,
               each.alternativeCorrectRotation, GetIndex(each.alternativeRotationPairObject)});
  }
  rules = SlotTurnRules(std::move(turns));
}

void PzSlotRotationPuzzle::Pressed(Vec3, const Hit& hit) {
  if (!canPlay || !canClick) return;
  // Off first: a button press leaves it off until EndMove, while a press elsewhere puts it back on
  // below.
  canClick = false;
  const Ref<Node> hitNode = hit ? hit.GetNode() : nullptr;
  // The test for null keeps a press on nothing from matching a button that is not set.
  if (hitNode && hitNode == rotateRightButton) {
    RotateSlotsBy(-rotationDegree);
    rightClickEvent.InvokeEvents();
  } else if (hitNode && hitNode == rotateLeftButton) {
    RotateSlotsBy(rotationDegree);
    leftClickEvent.InvokeEvents();
  } else {
    CheckClickedSlot(hitNode);
    canClick = true;
  }
}

// Placed or not, every holder turns; the input waits for them all.
void PzSlotRotationPuzzle::RotateSlotsBy(float degrees) {
  canClick = false;
  BlockInputForMove();
  for (const Slots& each : slots) {
    if (each.rotationSlot) TurnPiece(each.rotationSlot, degrees, rotationTime);
  }
  // With no holder there is no movement to wait for, so EndMove is called here to put canClick
  // back on.
  if (!IsMoving()) EndMove();
}

// Drops the previous choice first. A null node, a slot already placed or a holder without a child
// selects nothing.
void PzSlotRotationPuzzle::CheckClickedSlot(Ref<Node> slot) {
  ClearActive();
  for (int index = 0; slot && index < slots.Count(); ++index) {
    const Slots& each = slots[index];
    if (each.rotationSlot != slot || each.isPlaced || slot->ChildCount() == 0) continue;
    Log("aktivni odabran!");
    activeSlot = slot;
    activeChild = slot->Child(0);
    activeSlotIndex = index;
    isHolding = true;
  }
  if (isHolding) drag.Grab(activeChild, activeChild->Position(), {.keepGrabOffset = false});
}

void PzSlotRotationPuzzle::Holding(Vec3 position) {
  if (isHolding) MoveChildToPoint(position);
}

void PzSlotRotationPuzzle::MoveChildToPoint(Vec3 mousePos) {
  const Vec2 finger = PointerOnPlane(mousePos);
  if (!activeSlot) return;
  // The finger gives x and y only; the depth comes from the holder.
  pos = WithZ(finger, activeSlot->Position().z);
  drag.Follow(pos);
}

void PzSlotRotationPuzzle::Released(Vec3, bool, const Hit& hit) {
  if (!isHolding) return;
  drag.LetGo();
  // CheckIfCorrectRotation clears the choice itself and may turn canClick off for the pause, so
  // this branch touches neither.
  if (hit && dropSpotObject && hit.GetNode() == dropSpotObject) {
    CheckIfCorrectRotation();
  } else {
    PutBack();
    ClearActive();
    canClick = true;
  }
  isHolding = false;
}

// True when no slot is active; otherwise it asks the rules and takes nothing.
bool PzSlotRotationPuzzle::CheckAlternative() const {
  return !slots.HasIndex(activeSlotIndex) || rules.AlternativeAllows(activeSlotIndex);
}

void PzSlotRotationPuzzle::CheckIfCorrectRotation() {
  if (!slots.HasIndex(activeSlotIndex) || !activeSlot) return;
  Slots& each = slots[activeSlotIndex];
  // Read in the world, while OnStart sets startRotation within the parent, so a turned parent
  // makes the two differ.
  const float holderAngle = activeSlot->Angle();
  const auto taken = rules.Drop(activeSlotIndex, holderAngle);
  if (taken == SlotTurnRules::Taken::No) {
    PutBack();
    pieceDroppedIncorrect.InvokeEvents();
  } else {
    const bool alternative = taken == SlotTurnRules::Taken::AtAlternative;
    each.isPlaced = true;
    each.isPlacedAlternative = alternative;
    (alternative ? each.alternativeCorrect : each.correct).InvokeEvents();
    BlockClickFor(correctPlaceEventDuration);
    if (activeChild) activeChild->SetActive(false);
    Log("Objekat je prihvacen na {} rotaciji", alternative ? "ALTERNATIVNOJ" : "PRIMARNOJ");
    pieceDroppedCorrect.InvokeEvents();
  }
  const auto off = [&](float wanted) { return std::abs(DeltaAngle(holderAngle, wanted)); };
  Log("Razlika alternativnog ugla i trenutnog je: {}a razlika obicnog i trenutnog je {}",
      off(each.alternativeCorrectRotation), off(each.correctRotation));
  ClearActive();
  // The win test comes after BlockClickFor. With the last piece, Unblock arrives half a second
  // later by default, finds won set and leaves canClick off.
  CheckWin();
}

void PzSlotRotationPuzzle::CheckWin() {
  Log("WinCheck!");
  // Content can call this too; won keeps a second call from winning again.
  if (!rules.AllTaken() || won) return;
  won = true;
  canClick = false;
  Log("GameWon!");
  Win(&completed);
}

// A delayed call, which outlives a close-up that shuts in the meantime.
void PzSlotRotationPuzzle::BlockClickFor(float seconds) {
  canClick = false;
  InputManager::instance->DisableInputs();
  After(seconds, &PzSlotRotationPuzzle::Unblock);
}

// A won puzzle keeps its taps off.
void PzSlotRotationPuzzle::Unblock() {
  InputManager::instance->EnableInputs();
  canClick = !won;
}

// The piece is a child of its holder, so local zero brings it back to the holder at whatever angle
// that stands. It needs activeChild, so it has to run before ClearActive.
void PzSlotRotationPuzzle::PutBack() {
  if (activeChild) activeChild->SetLocalPosition({});
}

void PzSlotRotationPuzzle::ClearActive() {
  activeSlot = nullptr;
  activeChild = nullptr;
  activeSlotIndex = -1;
}

void PzSlotRotationPuzzle::OnDisable() {
  KitPuzzle::OnDisable();
  // Closing in mid-drag ends like a release away from the spot; without a piece in hand there is
  // no drag to undo.
  if (!std::exchange(isHolding, false)) return;
  drag.LetGo();
  PutBack();
  ClearActive();
  canClick = true;
}

}  // namespace game::kit
