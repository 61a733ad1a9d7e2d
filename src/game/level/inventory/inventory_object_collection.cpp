/*
 * Tracks how many parts an inventory slot still needs and makes the slot usable once none are
 * left. Arrivals enter through AddAmount: a slot with a parent passes them up, while a slot
 * without one shows itself, lowers completeIndex and reports the crafted item if its close-up is
 * open. CheckParent has to run first, because it fills in the parent link and the pointer list
 * that these steps read.
 */
#include "game/level/inventory/inventory_object_collection.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/economy/hints/hint_hand_controller.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/inventory/inventory_object.h"
#include "game/level/zoom/zoom_zone_controller.h"

namespace game::level {
namespace {

constexpr float kCounterDelay = 0.2f;

}  // namespace

void InventoryObjectCollection::Describe(Type<InventoryObjectCollection>& type) {
  type.Fields(FIELD(interactableName), FIELD(completeIndex), FIELD(hasCounter), FIELD(amountText),
              FIELD(mainCraftingObjectIndicator))
      .Operations(OPERATION(AddAmount), OPERATION(SetCompleteIndex), OPERATION(RemoveFromAssetbar))
      .Expects([](const InventoryObjectCollection&, Expectations& expect) { expect.Children(1); });
}

void InventoryObjectCollection::OnEnable() {
  SetCompleteIndex(0);
  OfferToHintHand();
}

// Called when the slot is enabled and again at its start, so a hand that did not exist the first
// time can still be found. The Contains test keeps the second call from adding the slot twice.
void InventoryObjectCollection::OfferToHintHand() {
  const auto hand = economy::HintHandController::instance;
  if (hand && !hand->inventoryCollections.Contains(this)) hand->AddInventoryCollection(this);
}

void InventoryObjectCollection::OnDisable() {
  if (const auto hand = economy::HintHandController::instance)
    hand->RemoveInventoryCollection(this);
}

void InventoryObjectCollection::CheckParent() {
  inventoryObjects = node->GetAll<InventoryObject>();
  assetParent = node->Parent()->Get<InventoryObjectCollection>();
  if (!assetParent) return;
  // A part is used through its parent, so its own tap and pull go off here, and SetAssetComplete
  // leaves them off.
  if (const auto tap = node->Get<SelectableInventoryObject>()) tap->isAcitve = false;
  if (const auto pull = node->Get<DraggableInventoryObject>()) pull->isAcitve = false;
}

void InventoryObjectCollection::AddAmount(int parts) {
  if (assetParent) {
    node->SetActive(true);
    assetParent->AddAmount(1);
    isCountable();
    return;
  }
  if (appeared) {
    PlayAnimation("AddAmount");
  } else {
    Appear();
  }
  SetCompleteIndex(-parts);
}

// The animation brings the pictures back.
void InventoryObjectCollection::Appear() {
  node->SetActive(true);
  appeared = true;
  // Taken before AddAmount subtracts the arriving parts: if 3 are needed and one arrives,
  // maxAmount is 3, completeIndex drops to 2 and the counter reads 1/3.
  maxAmount = completeIndex;
  for (const auto& picture : node->Child(0)->GetAllBelow<Picture>()) picture->color.a = 0;
  PlayAnimation("AssetAppear");
  SetMainCraftObjectDelay();
}

void InventoryObjectCollection::PlayAnimation(std::string_view state) {
  if (const auto animator = node->Get<Animator>()) animator->Play(state);
}

void InventoryObjectCollection::SetMainCraftObjectDelay() {
  if (!mainCraftingObjectIndicator) return;
  const bool craftable = ZoomZoneController::instance->CheckIfCraftingAsset(interactableName);
  mainCraftingObjectIndicator->SetActive(craftable && completeIndex > 0);
}

void InventoryObjectCollection::SetCompleteIndex(int delta) {
  // A finished slot ignores further deltas, so assetCrafted is not raised again. The delta of 0
  // from OnEnable just reapplies the current state.
  if (completeIndex <= 0) return SetAssetComplete();
  completeIndex += delta;
  const ZoomZoneController& zones = *ZoomZoneController::instance;
  if (completeIndex <= 0) {
    SetAssetComplete();
    if (zones.isCraftingZoneOpened() && zones.GetOpenedZoomZoneId() == interactableName) {
      InteractableObjectEvents::instance->assetCrafted(this);
    }
  }
  if (!zones.GetZoomZone(interactableName)) isCountable();
}

void InventoryObjectCollection::SetAssetComplete() {
  complete = true;
  if (assetParent) return;
  for (const auto& pointer : inventoryObjects) pointer->isAcitve = true;
}

void InventoryObjectCollection::isCountable() {
  if (assetParent && assetParent->hasCounter) assetParent->InvokeSetTextWithDelay();
}

void InventoryObjectCollection::InvokeSetTextWithDelay() {
  After(kCounterDelay, &InventoryObjectCollection::SetText);
}

void InventoryObjectCollection::SetText() {
  // Until Appear runs, maxAmount is still 1, so a slot that needs 3 gives 1 - 3 = -2 and its text
  // stays hidden.
  const int got = maxAmount - completeIndex;
  if (got >= 0) amountText->SetText(fmt::format("{}/{}", got, maxAmount));
  amountText->node->SetActive(got >= 0);
}

void InventoryObjectCollection::RemoveFromAssetbar() {
  AssetBar::instance->Deselect(true);
  AssetBar::instance->RemoveAsset(node);
}

}  // namespace game::level
