/*
 * Takes an item out of the room and into the inventory bar. A tap only raises events;
 * MoveToAssetbar does the work, with sound and a flight in three phases, while ShowInAssetbar puts
 * the item there at once. Both go through LeaveRoom and end with the item added to the bar and
 * isActive false. The phases run strictly in turn and hand over through startPosition,
 * targetPosition and the node's current scale.
 */
#include "game/level/objects/collectable_object.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "game/level/camera/camera_move_controller.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/inventory/inventory_object_collection.h"
#include "game/level/progress/level_manager.h"
#include "game/services/achievements/game_services_controller.h"
#include "game/shell/sound/sound_manager.h"

namespace game::level {
namespace {

constexpr int kFlightOrder = 110;  // added to its sprites' own, to fly over the bar
constexpr float kRiseSpeedFactor = 0.8f;
constexpr float kRiseScaleFactor = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScaleAfterASecond = 1.35f;
constexpr float kLandingScale = 0.75f;
constexpr float kUnitsPerSpeedLost = 40;
constexpr float kSlowestFlight = 0.5f;
constexpr float kSlotPitch = 1.9f;
constexpr float kHighestSlot = 2.8f;

}  // namespace

void CollectableObject::Describe(Type<CollectableObject>& type) {
  type.Base<ClickableObject>()
      .Fields(FIELD(toAssetBarScale), FIELD(moveSpeed), FIELD(overrideCollectSound),
              FIELD(overrideSound))
      .Expects([](const CollectableObject& self, Expectations& expect) {
        shell::Plays(expect, self.overrideCollectSound ? self.overrideSound
                                                       : shell::SoundItem::CollectSound);
      })
      .Operations(OPERATION(MoveToAssetbar), OPERATION(AutoCollect), OPERATION(ShowInAssetbar),
                  OPERATION(fixTargetPosition), OPERATION(SetGraphics),
                  OPERATION(SetAssetbarSprite));
}

// Not at start: AutoCollect needs the pictures in the very call that first activates the item.
void CollectableObject::OnCreate() {
  // Both pictures are optional, and the code below checks each before using it.
  if (node->ChildCount() > 0) graphics = node->Child(0);
  if (node->ChildCount() > 1) ToAssetbarSprite = node->Child(1);
}

void CollectableObject::InteractableClicked() {
  ClickableObject::InteractableClicked();
  InteractableObjectEvents::instance->interactableCollected(this);
}

void CollectableObject::AutoCollect() {
  node->SetActive(true);
  MoveToAssetbar();
}

void CollectableObject::MoveToAssetbar() {
  shell::PlaySound(overrideCollectSound ? overrideSound : shell::SoundItem::CollectSound);
  originalScale = node->LocalScale();
  LeaveRoom();
  startPosition = node->LocalPosition();
  targetPosition = AssetBar::instance->GetPos(node);
  if (ToAssetbarSprite) ToAssetbarSprite->SetActive(true);
  RevealSlot();
  Start(ScaleUpAndMoveToAssetbar());
  // False means collected. A DraggableObject on the same node reads this at its start and is
  // active only then.
  isActive = false;
  if (const auto services = services::GameServicesController::instance) services->CollectXItems();
}

void CollectableObject::ShowInAssetbar() {
  LeaveRoom();
  AssetBar::instance->AddAsset(node);
  isActive = false;
}

void CollectableObject::fixTargetPosition(int times) {
  // Each step raises the target by 1.9, up to a ceiling of 2.8: from 0, one step gives 1.9 and two
  // give 2.8 instead of 3.8.
  targetPosition.y = std::min(targetPosition.y + times * kSlotPitch, kHighestSlot);
}

void CollectableObject::LeaveRoom() {
  node->SetParent(LevelManager::instance->holders[0]->node);
  if (const auto collider = node->Get<BoxCollider>()) collider->SetEnabled(false);
  // Inactive sprites are included because the picture for the hand may still be switched off.
  // Adding the same amount to each keeps their order among themselves, so 1 and 2 become 111 and
  // 112, but a second call would add it again.
  for (const auto& sprite : node->GetAllBelow<Sprite>(Inactive::Include)) {
    sprite->order += kFlightOrder;
    sprite->sortingLayer = "UI";
  }
  AssetBar::instance->GetAssetInAssetbar(node)->SetCompleteIndex(0);
  if (graphics) graphics->SetActive(false);
}

void CollectableObject::RevealSlot() {
  AssetBar& bar = *AssetBar::instance;
  const auto whole = bar.GetAssetInAssetbar(node)->GetParent();
  // An item with a parent shows that parent's slot, scrolling to it if it has appeared and
  // activating it if not. An item without one activates its own.
  if (whole && whole->hasAppeared()) {
    bar.MoveScrollBarToAsset(whole);
  } else {
    bar.ActivateAssetInAssetBar(whole ? whole->node : node, false);
  }
}

Routine CollectableObject::ScaleUpAndMoveToAssetbar() {
  co_await RiseToView();
  co_await Pulse();
  co_await FlyToBar();
  // The flight loop stops before its last step reaches exactly 1, so the position is settled here.
  node->SetPosition(targetPosition);
  // The small landing scale belongs to the flight alone; the item is kept at the size set by
  // toAssetBarScale.
  node->SetLocalScale(originalScale * toAssetBarScale);
  AssetBar::instance->AddAsset(node);
  node->SetActive(false);
}

Routine CollectableObject::RiseToView() {
  // With the default toAssetBarScale of 2 the item rises to 2.2 times its original scale.
  const Vec3 risenScale = originalScale * toAssetBarScale * kRiseScaleFactor;
  for (float t = 0; t <= 1; t += moveSpeed * kRiseSpeedFactor * DeltaTime()) {
    // The camera is read every frame, so the item still heads for the middle of the view if that
    // moves. It keeps its own depth.
    targetPosition = WithZ(CameraMoveController::instance->GetCameraPosition(), node->Position().z);
    node->SetPosition(Lerp(startPosition, targetPosition, t));
    node->SetLocalScale(Lerp(originalScale, risenScale, t));
    co_await NextFrame();
  }
}

Routine CollectableObject::Pulse() {
  const Vec3 scale = node->LocalScale();
  for (float t = 0; t <= kPulseSeconds; t += DeltaTime()) {
    // Here t is in seconds and ends at 0.5, so only half of the growth is reached: about 1.175
    // times the scale, not 1.35.
    node->SetLocalScale(Lerp(scale, scale * kPulseScaleAfterASecond, t));
    co_await NextFrame();
  }
}

Routine CollectableObject::FlyToBar() {
  const Vec3 scale = node->LocalScale();
  const float risen = Distance(startPosition, targetPosition);
  // A longer rise makes a slower flight. At the default speed of 3.5, a rise of 20 units gives 3
  // flights per second, or a third of a second; from 120 units on the floor of 0.5 holds, which is
  // two seconds.
  const float speed = std::max(moveSpeed - risen / kUnitsPerSpeedLost, kSlowestFlight);
  // Overwritten only now, because the distance above still needs the start of the rise.
  startPosition = node->Position();
  for (float t = 0; t <= 1; t += speed * DeltaTime()) {
    targetPosition = AssetBar::instance->GetPos(node);  // the bar may be scrolling
    node->SetPosition(Lerp(startPosition, targetPosition, t));
    node->SetLocalScale(Lerp(scale, Vec3(kLandingScale), t));
    co_await NextFrame();
  }
}

}  // namespace game::level
