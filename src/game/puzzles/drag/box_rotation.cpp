/*
 * Turns a box by swapping which face views are shown, and takes objects dropped on the face in
 * front. A press either turns the box through an arrow or picks up an object that some slot asks
 * for; Holding moves it, and Released places it or puts it back. activeSlotIndex ties the two
 * halves together, since it chooses both the views shown and the object that the drop spot
 * accepts. Once each slot has been filled, CheckWin ends the puzzle.
 */
#include "game/puzzles/drag/box_rotation.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "game/level/input/input_manager.h"

namespace game::kit {

using level::InputManager;

BoxFaces::InView BoxFaces::Around(int front) const {
  // With 4 faces and face 0 in front, face 3 is on the left and face 1 on the right.
  return {Modulo(front - 1, count), front, Modulo(front + 1, count)};
}

int BoxFaces::TurnLeft(int front) const { return Modulo(front + 1, count); }

int BoxFaces::TurnRight(int front) const { return Modulo(front - 1, count); }

void PzBoxRotation::Slots::Describe(Type<Slots>& type) {
  type.Fields(FIELD(correctObject), FIELD(leftView), FIELD(frontView), FIELD(rightView),
              FIELD(isPlaced), FIELD(placedEvent), FIELD(placeEventDuration));
}

void PzBoxRotation::Describe(Type<PzBoxRotation>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(canClick), FIELD(dropSpot), FIELD(leftArrow), FIELD(rightArrow), FIELD(slots),
              FIELD(activeSlotIndex), FIELD(spriteOrderOnDrag), FIELD(leftButtonClick),
              FIELD(rightButtonClick), FIELD(ArrowClickEventDuration), FIELD(isHolding),
              FIELD(complete))
      .Operations(OPERATION(MoveLeft), OPERATION(MoveRight), OPERATION(TurnOffSlots),
                  OPERATION(TurnOnSlots));
}

void PzBoxRotation::ShowSlots(bool shown) {
  // Without slots the face count is 0, which leaves nothing to wrap around.
  if (slots.empty()) return;
  const BoxFaces::InView view = Faces().Around(activeSlotIndex);
  for (const Ref<Node>& each :
       {slots[view.left].leftView, slots[view.front].frontView, slots[view.right].rightView}) {
    if (each) each->SetActive(shown);
  }
}

void PzBoxRotation::TurnOffSlots() { ShowSlots(false); }

void PzBoxRotation::TurnOnSlots() { ShowSlots(true); }

void PzBoxRotation::MoveLeft() {
  if (slots.empty()) return;
  // The old views are hidden before the index changes, because ShowSlots finds them through it;
  // the other way round they would stay on screen.
  TurnOffSlots();
  activeSlotIndex = Faces().TurnLeft(activeSlotIndex);
  TurnOnSlots();
  canClick = true;
}

void PzBoxRotation::MoveRight() {
  if (slots.empty()) return;
  TurnOffSlots();
  activeSlotIndex = Faces().TurnRight(activeSlotIndex);
  TurnOnSlots();
  canClick = true;
}

void PzBoxRotation::BlockClickFor(float seconds) {
  canClick = false;
  InputManager::instance->DisableInputs();
  After(seconds, &PzBoxRotation::EndBlock);
}

void PzBoxRotation::EndBlock() {
  InputManager::instance->EnableInputs();
  canClick = true;
}

void PzBoxRotation::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  // The constructor sets canPlay to false, so presses do nothing until it is set to true.
  if (!canPlay || !canClick || IsOver()) return;
  canClick = false;
  const Ref<Node> hitNode = hit ? hit.GetNode() : nullptr;
  if (hitNode && hitNode == leftArrow) {
    MoveLeft();
    BlockClickFor(ArrowClickEventDuration);
    leftButtonClick.InvokeEvents();
  }
  if (hitNode && hitNode == rightArrow) {
    MoveRight();
    BlockClickFor(ArrowClickEventDuration);
    rightButtonClick.InvokeEvents();
  }
  pos = Camera::Main()->ScreenToWorld(position);
  CheckObject(hitNode);
  canClick = true;
}

void PzBoxRotation::CheckObject(const Ref<Node>& objectItem) {
  // An object can be picked up if a slot asks for it, whichever face is in front; whether it fits
  // that face is decided at the drop.
  if (!objectItem ||
      !slots.Any([&](const Slots& slot) { return slot.correctObject == objectItem; }))
    return;
  selectedObject = objectItem;
  selectObjectStartPos = objectItem->LocalPosition();
  const auto sprite = objectItem->Get<Sprite>();
  // Read before Grab overwrites it with an absolute order, so that LetGo can be given the old
  // value.
  selectedObjectRenderOrder = sprite ? sprite->order : 0;
  isHolding = true;
  drag.Grab(objectItem, pos,
            {.keepGrabOffset = false,
             .order = core::DragSession::Order::Absolute,
             .sortingOrder = spriteOrderOnDrag});
}

void PzBoxRotation::Holding(Vec3 position) {
  KitPuzzle::Holding(position);
  if (!isHolding) return;
  pos = Camera::Main()->ScreenToWorld(position);
  drag.Follow(pos);
}

void PzBoxRotation::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  if (!isHolding) return;
  const Ref<Node> under = hit ? hit.GetNode() : nullptr;
  Log("Released object je{}", under ? " " + under->name : "");
  if (under && under == dropSpot) {
    CheckIfCorrectObject();
    Log("U dropspotu je");
  } else {
    PutBack();
    Log("Nije u dropspotu");
  }
  isHolding = false;
}

void PzBoxRotation::PutBack() {
  if (selectedObject) selectedObject->SetLocalPosition(selectObjectStartPos);
  drag.LetGo(selectedObjectRenderOrder);
  selectedObject = nullptr;
}

void PzBoxRotation::CheckIfCorrectObject() {
  // There is at least one slot here, as an object is picked up only when a slot names it.
  Slots& face = slots[activeSlotIndex];
  if (selectedObject && selectedObject == face.correctObject) {
    face.isPlaced = true;
    face.placedEvent.InvokeEvents();
    BlockClickFor(face.placeEventDuration);
    // The hold ends before the object is hidden, which gives it back its collider and its sprite
    // order.
    drag.LetGo(selectedObjectRenderOrder);
    selectedObject->SetActive(false);
    Log("Dropovan objekat je {} a potreban je {}", selectedObject->name, face.correctObject->name);
  } else {
    PutBack();
  }
  CheckWin();
}

void PzBoxRotation::CheckWin() {
  // A test of all slots would hold for an empty list, so a box without slots is ruled out first.
  if (slots.empty() || !slots.All([](const Slots& slot) { return slot.isPlaced; })) return;
  canPlay = false;
  canClick = false;
  Win(&complete);
}

// An object held when the close-up shuts goes back to where it was picked up.
void PzBoxRotation::OnDisable() {
  KitPuzzle::OnDisable();
  // The flag is cleared as it is read, so a release that comes later finds nothing held and leaves
  // the object alone.
  if (!std::exchange(isHolding, false)) return;
  PutBack();
}

}  // namespace game::kit
