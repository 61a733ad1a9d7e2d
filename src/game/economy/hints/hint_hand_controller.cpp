/*
 * Plays one pointing-hand hint at a time and stops, holds or repeats it as the player acts.
 * ShowHint stops what is running, then picks a routine by condition event; the routines place a
 * hand, set its pose, wait, and park it again. Drags pass their movement to the glide that OnFrame
 * advances, so motion goes on while the routine waits. Names are looked up in the two lists of
 * registered objects, so an object must register before a hint can find it. Which condition comes
 * next is left to HintManager, which is called back for repeats.
 */
#include "game/economy/hints/hint_hand_controller.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_mask.h"
#include "game/economy/hints/hint_manager.h"
#include "game/level/camera/camera_move_controller.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/inventory/inventory_object_collection.h"
#include "game/level/keypad/keypad.h"
#include "game/level/minigames/minigame_controller.h"
#include "game/level/zoom/zoom_zone_click_object.h"
#include "game/level/zoom/zoom_zone_controller.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game::economy {

using namespace level;

namespace {

// Seconds.
constexpr float kLeadIn = 0.7f;      // for the camera to arrive
constexpr float kDragLeadIn = 1.2f;  // the same for a move that zooms out first
constexpr float kKeypadLeadIn = 0.2f;
constexpr float kTapTime = 2;
constexpr float kGripTime = 1;
constexpr float kGlideTime = 0.5f;
constexpr float kHoldTime = 2;
constexpr float kEarlyRepeatDelay = 5, kLateRepeatDelay = 10;
constexpr int kEarlyRepeats = 2;

// An object also answers to the id of the zone it opens, so a hint for a closed zone can point at
// its opener.
bool GoesBy(const InteractableCollection& object, const std::string& name) {
  const auto opener = object.node->Get<ZoomZoneClickObject>();
  return object.interactableName == name || (opener && opener->zoomZoneId == name);
}

Vec3 PointingPosition(const Node& object) {
  const auto pivot = object.Get<InteractablePivotOffset>();
  return object.Position() + (pivot ? WithZ(pivot->pivotOffset, 0) : Vec3());
}

}  // namespace

void HintHandController::Describe(Type<HintHandController>& type) {
  type.Fields(FIELD(inactivePosition), FIELD(animatorParameter), FIELD(assetBarHand), FIELD(uiHand),
              FIELD(spriteMask), FIELD(hand), FIELD(tap), FIELD(hintActive))
      .Operations(OPERATION(ShowPointerClickOnPosition), OPERATION(StartKeypadHint),
                  OPERATION(StopHint), OPERATION(HintFinished), OPERATION(LevelFinished),
                  OPERATION(ResetHintRepeatCounter));
}

// StopAllRoutines also ends a hint waiting in StartStandardHintAfterEnable, which StopHint alone
// would leave running.
void HintHandController::Setup() {
  disableHintCompletely = false;
  HintManager::disableHint = false;
  StopAllRoutines();
  StopHint();
}

void HintHandController::RemoveMask() {
  if (const auto mask = spriteMask ? spriteMask->Get<SpriteMask>() : nullptr)
    mask->SetEnabled(false);
  for (const Ref<Sprite>& sprite : {hand, tap}) {
    if (sprite) sprite->maskInteraction = MaskInteraction::None;
  }
}

// The running hint is stopped even when the new one is then refused. Names are indexed unchecked
// further on: tap events need one entry, drop and stay events two.
void HintHandController::ShowHint(ConditionEvent conditionEvent, const List<std::string>& names) {
  StopHint();
  Log("<color=white>HH - SHOW HINT {} : {} : {}</color>", BoolText(HintManager::disableHint),
      BoolText(IsHintEnabled()), NameOf(conditionEvent));
  if (HintManager::disableHint) return;
  if (!IsHintEnabled()) {
    // One waiter at a time: the newest request replaces the older one. The names are not kept,
    // because the step is searched for again after the hold.
    startStandardHintAfterEnable.Stop();
    startStandardHintAfterEnable = Start(StartStandardHintAfterEnable(conditionEvent));
    return;
  }
  if (conditionEvent == ConditionEvent::Shaken) return Log("The hand cannot show a shake");

  hintActive = true;
  Demonstrate(conditionEvent, names);
  ++repeatHintCounter;
  if (shell::IsTutorialActive()) repeatHintCoroutine = Start(RepeatHint());
}

void HintHandController::Demonstrate(ConditionEvent conditionEvent,
                                     const List<std::string>& names) {
  // The drop, stay and zone routines take their names by value, since they run on after this call
  // while the list belongs to the caller.
  const auto play = [this](Routine animation) {
    currentHintHandCoroutine = Start(std::move(animation));
  };
  switch (conditionEvent) {
    case ConditionEvent::Clicked:
    case ConditionEvent::Collected:
      return play(TapAt(node, FindInteractablePosition(names[0]), kLeadIn));
    case ConditionEvent::Selected:
    case ConditionEvent::Deselected:
      return play(TapAt(node, FindInteractablePosition(names[0]), 0));
    case ConditionEvent::DroppedOn:
      return play(HandDroppedOnAnimation(names[0], names[1]));
    case ConditionEvent::StayInTime:
    case ConditionEvent::StayOnMove:
      return play(HandStayAnimation(names[0], names[1]));
    case ConditionEvent::OpenZoomZone:
      return play(PointerZoomZoneOpen(names[0]));
    case ConditionEvent::CompleteKeypad:
      return StartKeypadHint(names[0]);
    case ConditionEvent::CompleteMiniGame:
      if (const auto minigame = MinigameController::instance->currentMinigame) minigame->ShowHint();
      return;
    case ConditionEvent::MiniGameSkipped:
      return LogError("There should not be a hint for skip");
    case ConditionEvent::Shaken:
      return;
  }
}

void HintHandController::StartKeypadHint(const std::string& interactableName) {
  // Loops over a copy, so an object that registers or unregisters during ShowHint cannot upset the
  // iteration.
  const List<Ref<InteractableCollection>> objects = interactableCollections;
  for (const Ref<InteractableCollection>& object : objects) {
    if (!object || object->interactableName != interactableName) continue;
    if (const auto keypad = object->node->Get<Keypad>()) keypad->ShowHint();
  }
}

// Unlike ShowHint, this is not refused during a hold; PointerClickOnPosition tests IsHintEnabled
// on each pass and skips the tap while it is false.
void HintHandController::ShowPointerClickOnPosition(Ref<Node> posObject, bool loop, bool ui) {
  StopHint();
  if (HintManager::disableHint) return;
  currentHintHandCoroutine = Start(PointerClickOnPosition(posObject, loop, ui));
}

Routine HintHandController::PointerClickOnPosition(Ref<Node> posObject, bool loop, bool ui) {
  const Ref<Node> pointer = ui && uiHand ? uiHand : node;
  // A pass takes 2.7 s: 0.7 s of lead-in and 2 s of tap. The position is read anew each time, so a
  // loop follows a moving object.
  while (posObject) {
    Log("<color=orange>HH - PointerClickOnPosition : {} loop : {} Enabled: {}</color>",
        posObject->name, BoolText(loop), BoolText(IsHintEnabled()));
    co_await Seconds(kLeadIn);
    // The object may have gone during the wait. The hand is still parked here, so leaving needs no
    // cleanup.
    if (!posObject) break;
    if (IsHintEnabled()) {
      pointer->SetPosition(posObject->Position());
      SetPose(pointer, Pose::Tap);
    }
    co_await Seconds(kTapTime);
    Park(pointer);
    if (!loop) break;
  }
  hintActive = false;
}

Routine HintHandController::HandCollectedAnimation(Vec3 position) {
  return TapAt(node, position, kKeypadLeadIn);
}

// The position is fixed when the routine is created, so the hand does not follow an object that
// moves during the tap.
Routine HintHandController::TapAt(Ref<Node> pointer, Vec3 position, float delay) {
  pointer->SetPosition(position);
  if (delay > 0) co_await Seconds(delay);
  SetPose(pointer, Pose::Tap);
  co_await Seconds(kTapTime);
  Finish(pointer);
}

Routine HintHandController::PointerZoomZoneOpen(std::string name) {
  co_await Seconds(kLeadIn);
  // Looked up only after the wait, when the camera has had time to move. An item in the inventory
  // bar is shown by the bar's own hand, if there is one.
  const Ref<Node> pointer = FindSlot(name) && assetBarHand ? assetBarHand : node;
  co_await TapAt(pointer, FindInteractablePosition(name), 0);
}

Routine HintHandController::HandDroppedOnAnimation(std::string dragged, std::string target) {
  // The inventory is left out, so if an item and a room object share the target's name, the hand
  // goes to the room object.
  const Vec3 destination = FindInteractablePosition(target, false);
  co_await Seconds(kDragLeadIn);
  // A slot's place in the world moves with the camera.
  while (CameraMoveController::instance->movingCamera) co_await NextFrame();
  co_await Carry(dragged, destination);
  co_await Seconds(kDragLeadIn);
  co_await LetGo();
}

// Takes 6.2 s: 1.2 of lead-in, 1 of grab, 1 in which the 0.5 s glide ends, 2 of hold and 1 of
// release.
Routine HintHandController::HandStayAnimation(std::string dragged, std::string target) {
  const Vec3 destination = FindInteractablePosition(target);
  co_await Seconds(kDragLeadIn);
  co_await Carry(dragged, destination);
  co_await Seconds(kGripTime);
  SetPose(node, Pose::Hold);
  co_await Seconds(kHoldTime);
  co_await LetGo();
}

// Ends as the glide begins.
Routine HintHandController::Carry(std::string dragged, Vec3 destination) {
  node->SetPosition(FindInteractablePosition(dragged));
  SetPose(node, Pose::Grab);
  co_await Seconds(kGripTime);
  MoveTransform(node->Position(), destination, kGlideTime, Ease::EaseInCubic);
}

Routine HintHandController::LetGo() {
  SetPose(node, Pose::Release);
  co_await Seconds(kGripTime);
  Finish(node);
}

// Replaces a glide already under way. The duration must be above zero, because OnFrame divides by
// it.
void HintHandController::MoveTransform(Vec3 start, Vec3 end, float seconds, Ease ease) {
  glide = Glide{start, end, seconds, ease};
}

void HintHandController::OnFrame() {
  if (!glide) return;
  glide->currentTime += DeltaTime();
  const float progress = Eased(glide->typeOfMove, glide->currentTime / glide->timeToMove);
  node->SetPosition(Lerp(glide->startPoint, glide->endPoint, progress));
  // Tested after the move, so the hand has been placed for the full time before the glide is
  // dropped.
  if (glide->currentTime > glide->timeToMove) glide.reset();
}

// After LevelFinished this loop cannot end by itself: only Setup clears that flag, and it stops
// this routine too.
Routine HintHandController::StartStandardHintAfterEnable(ConditionEvent conditionEvent) {
  while (!IsHintEnabled()) co_await RealSeconds(0.1f);
  co_await EndOfFrame();
  if (conditionEvent == ConditionEvent::OpenZoomZone) {
    ZoomZoneController::instance->CheckCurrentZoomZone();
  } else {
    HintManager::instance->FindNextConditionFromBlockedHint();
  }
}

Routine HintHandController::RepeatHint() {
  co_await Seconds(RepeatDelay());
  // Must stay the last step: the call can come back through ShowHint, whose StopHint stops this
  // very routine.
  HintManager::instance->RepeatHint();
}

void HintHandController::RepeatHintAfterClick() {
  const bool isInPlay = shell::UIManager::instance->IsGameplayOnlyActive();
  Log("<color=white>HH - STOP HINT - STOP CURRENT COROUTINE: {}</color>", BoolText(isInPlay));
  // With anything else open over the game, nothing is repeated and the count starts over, so the
  // next delay is the short one.
  if (isInPlay) return HintManager::instance->RepeatHint();
  HintFinished();
  repeatHintCoroutine.Stop();
  repeatHintCounter = 0;
}

// ShowHint counts before it starts RepeatHint: the first showing after a reset sees 1 and waits 5
// s, the second sees 2 and waits 10 s.
float HintHandController::RepeatDelay() const {
  return repeatHintCounter < kEarlyRepeats ? kEarlyRepeatDelay : kLateRepeatDelay;
}

// A hint waiting for the end of a hold is left alone here. ParkAll also cancels a pending
// RepeatHintAfterClick.
void HintHandController::StopHint() {
  Log("<color=white>HH - STOP HINT - STOP CURRENT COROUTINE</color>");
  currentHintHandCoroutine.Stop();
  repeatHintCoroutine.Stop();
  hintActive = false;
  ParkAll();
}

// Outside a tutorial the routines are not stopped, only the hands are parked and the glide
// dropped. Unlike StopHint, this leaves hintActive as it was.
void HintHandController::StopAndHoldHint() {
  hintHandEnabled = false;
  if (shell::IsTutorialActive()) {
    currentHintHandCoroutine.Stop();
    repeatHintCoroutine.Stop();
  }
  ParkAll();
}

void HintHandController::AllowHint() {
  hintHandEnabled = true;
  // Takes the place of the repeat that the hold stopped, timed from the release. A stop or a
  // finished hint before then cancels it.
  if (shell::IsTutorialActive()) After(RepeatDelay(), &HintHandController::RepeatHintAfterClick);
}

// The pointer must be set; Park checks that before it calls. A hand without an animator is moved
// but not posed.
void HintHandController::SetPose(const Ref<Node>& pointer, Pose pose) const {
  if (const auto animator = pointer->Get<Animator>()) {
    animator->SetInteger(animatorParameter, static_cast<int>(pose));
  }
}

void HintHandController::Park(const Ref<Node>& pointer) {
  if (!pointer) return;
  SetPose(pointer, Pose::Idle);
  pointer->SetPosition(inactivePosition);
}

void HintHandController::ParkAll() {
  // Has to go too, or the next OnFrame would pull the parked hand back onto its path.
  glide.reset();
  for (const Ref<Node>& pointer : {Ref<Node>(node), assetBarHand, uiHand}) Park(pointer);
  HintFinished();
}

// Leaves repeatHintCoroutine running, so in a tutorial the repeat still comes after the animation
// has ended.
void HintHandController::Finish(const Ref<Node>& pointer) {
  Park(pointer);
  hintActive = false;
  HintFinished();
}

void HintHandController::AddInteractableCollection(Ref<InteractableCollection> collection) {
  interactableCollections.Add(collection);
}

void HintHandController::RemoveInteractableCollection(Ref<InteractableCollection> collection) {
  interactableCollections.Remove(collection);
}

void HintHandController::AddInventoryCollection(Ref<InventoryObjectCollection> slot) {
  inventoryCollections.Add(slot);
}

void HintHandController::RemoveInventoryCollection(Ref<InventoryObjectCollection> slot) {
  inventoryCollections.Remove(slot);
}

// A slot that has a parent is passed over, so a name found only on such slots counts as not being
// in the bar.
Ref<InventoryObjectCollection> HintHandController::FindSlot(const std::string& name) const {
  for (const Ref<InventoryObjectCollection>& slot : inventoryCollections) {
    if (slot && !slot->hasParent() && slot->interactableName == name) return slot;
  }
  return nullptr;
}

Vec3 HintHandController::FindInteractablePosition(const std::string& name,
                                                  bool searchInventory) const {
  // The inventory wins when a slot and a room object share a name; among room objects the first
  // match in the list is taken.
  if (const auto slot = searchInventory ? FindSlot(name) : nullptr) {
    return AssetBar::instance->returnPos(slot->node, true);
  }
  for (const Ref<InteractableCollection>& object : interactableCollections) {
    if (object && GoesBy(*object, name)) return PointingPosition(*object->node);
  }
  Log("nije nasao interactable: {}", name);
  return {};
}

// Any item of the name that still lacks parts keeps the camera where it is.
bool HintHandController::isZoomable(const std::string& interactableName, bool isDrag) const {
  bool found = false;
  for (const Ref<InventoryObjectCollection>& slot : inventoryCollections) {
    if (!slot || slot->hasParent() || slot->interactableName != interactableName) continue;
    if (slot->completeIndex > 0) return false;
    found = true;
  }
  if (found) return true;
  Log("Not found in asset bar {}", interactableName);
  // A name without a slot of its own, such as a room object, allows zooming in for a tap but not
  // for a drag.
  return !isDrag;
}

// Compares the object's own name only. An opener known just by its zone id does not count here,
// though FindInteractablePosition would find it.
bool HintHandController::canShowHintOnIt(const std::string& interactableName) const {
  return interactableCollections.Any([&](const Ref<InteractableCollection>& object) {
    return object && object->interactableName == interactableName;
  });
}

}  // namespace game::economy
