/*
 * Keeps the inventory list in order, with its dividers, highlight, scrolling and fades. Signals
 * from InteractableObjectEvents drive it: a click or a drag selects a slot, and a good drop uses
 * up an item and may remove its slot. Changes to the slots end in FixDividers, which rebuilds the
 * dividers and decides whether the list may scroll. Sibling order carries meaning, because new
 * slots are placed by counting the active children in front. Fades and scrolls run as routines
 * over several frames.
 */
#include "game/level/inventory/asset_bar.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/interaction/interaction_controller.h"
#include "game/level/inventory/inventory_object_collection.h"
#include "game/level/objects/collectable_object.h"
#include "game/level/objects/droppable_object.h"
#include "game/level/progress/level_manager.h"
#include "game/level/tasks/single_level_controller.h"
#include "game/level/zoom/zoom_zone_controller.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/visual/image_fade.h"

namespace game::level {
namespace {

// RemoveDividers recognises dividers by this part of their name, so the divider template must
// contain it and no slot may.
constexpr std::string_view kDividerName = "divider_c_";
constexpr float kFadeSeconds = 0.4f;
constexpr float kExitButtonShowDelay = 0.25f;
constexpr float kExitButtonHideDelay = 0.21f;
constexpr float kLayoutDelay = 0.02f;  // until a new slot has its place in the list
constexpr float kScrollPerFrame = 0.05f;

// A slot with a parent is part of another item and takes no place of its own, so it gets no
// divider and does not count towards scrolling.
bool IsListed(const Ref<InventoryObjectCollection>& slot) {
  return slot && slot->node->IsActive() && !slot->hasParent();
}

}  // namespace

void AssetBar::Describe(Type<AssetBar>& type) {
  type.Fields(FIELD(assetDivider), FIELD(selected), FIELD(ContentObj), FIELD(select),
              FIELD(fadePanel), FIELD(closeZoomZone), FIELD(closeZoomZone_2),
              FIELD(numberOfAssetsSeen), FIELD(softMaskObject), FIELD(scrollRect), FIELD(scrollBar),
              FIELD(topPosition), FIELD(bottomPosition), FIELD(assetbarSpeed))
      .Operations(OPERATION(ShowAssetBar), OPERATION(HideAssetBar), OPERATION(ArrowUp),
                  OPERATION(ArrowDown), OPERATION(AddAsset), OPERATION(RemoveAsset),
                  OPERATION(MoveToAssetbar), OPERATION(ActivateAssetInAssetBar),
                  OPERATION(MoveScrollBarToAsset), OPERATION(Select), OPERATION(Deselect),
                  OPERATION(FadeBlackPanel));
}

void AssetBar::OnStart() {
  InteractableObjectEvents& events = *InteractableObjectEvents::instance;
  events.inventorySelect.Add(this, &AssetBar::SelectAsset);
  events.inventoryDragStarted.Add(this, &AssetBar::DragStarted);
  events.dropIsGood.Add(this, &AssetBar::DroppedOn);
  GetAssetsInAssetbarOnStart();
}

void AssetBar::Setup() {
  scrollBar->SetValue(1);
  GetAssetsInAssetbarOnStart();
}

void AssetBar::GetAssetsInAssetbarOnStart() {
  // Slots of items not yet collected are inactive, so they must be included here or later lookups
  // by name would miss them. The list is replaced, not extended, so both OnStart and Setup may
  // call this.
  listOfAssets = node->GetAllBelow<Slot>(Inactive::Include);
  for (const auto& slot : listOfAssets) slot->CheckParent();
  FixDividers();
}

void AssetBar::ShowAssetBar() { SetShown(true); }

void AssetBar::HideAssetBar() { SetShown(false); }

void AssetBar::SetShown(bool shown) {
  // Takes effect at once, while the fade still runs, so a bar that is being hidden no longer
  // reacts.
  node->Get<CanvasGroup>()->interactable = shown;
  const auto panel = shell::UIManager::instance->mainPanelAssetBar->Child(0);
  panel->Get<Animator>()->SetTrigger(shown ? "show" : "hide");
  Start(shown ? FadeBar(0, 1) : FadeBar(1, 0));
}

Routine AssetBar::FadeBar(float from, float to) {
  const auto group = node->Get<CanvasGroup>();
  for (float t = 0; t < kFadeSeconds; t += DeltaTime()) {
    group->alpha = Lerp(from, to, t / kFadeSeconds);
    co_await NextFrame();
  }
  // The last pass of the loop has t below kFadeSeconds, so alpha stops short of its target until
  // this line sets it exactly.
  group->alpha = to;
}

void AssetBar::FadeBlackPanel(bool fade) {
  // Drops whatever an earlier call still has pending. If the panel opened and closed again 0.02 s
  // later, the hiding would come at 0.23 s and the old showing at 0.25 s, leaving the exit button
  // on screen.
  Cancel(&AssetBar::EnableCloseZZButton);
  Cancel(&AssetBar::DisableCloseZZButton);
  closeZoomZone_2->SetActive(fade);
  if (fade) {
    After(kExitButtonShowDelay, &AssetBar::EnableCloseZZButton);
    fadePanel->FadeIn();
  } else {
    // A close that comes before the delayed showing finds the button inactive, with nothing to
    // fade.
    if (closeZoomZone->IsActive()) closeZoomZone->Get<shell::CanvasGroupFade>()->FadeOut();
    After(kExitButtonHideDelay, &AssetBar::DisableCloseZZButton);
    fadePanel->FadeOut();
  }
}

void AssetBar::EnableCloseZZButton() {
  closeZoomZone->SetActive(true);
  closeZoomZone->Get<shell::CanvasGroupFade>()->FadeIn();
}

void AssetBar::DisableCloseZZButton() { closeZoomZone->SetActive(false); }

void AssetBar::MoveToAssetbar(Ref<InteractableObject> item) {
  item->node->Get<CollectableObject>()->MoveToAssetbar();
}

void AssetBar::ActivateAssetInAssetBar(Ref<Node> item, bool craftingObj) {
  const auto slot = GetAssetInAssetbar(item);
  // The index must be taken while the slot is still inactive, or it would count itself. With two
  // active slots and the divider between them, three children are active and the slot goes to
  // index 3, right behind them.
  if (!craftingObj) slot->node->SetSiblingIndex(getLastPositionInAssetbar());
  slot->node->SetActive(true);
  FixDividers();  // now, or the slot would shift out of view after the bar has scrolled to it
  Start(ScrollToNewSlot(slot));
  slot->PlayAnimation("AssetRemove");
}

// An item that names a close-up is crafted in it, so its own arrival counts as none of its parts.
void AssetBar::AddAsset(Ref<Node> item) {
  if (const auto slot = GetAssetInAssetbar(item)) {
    const SingleLevel& level = *LevelManager::instance->singleLevel;
    slot->AddAmount(level.zoomZoneNames.Contains(slot->interactableName) ? 0 : 1);
  }
  FixDividers();
}

void AssetBar::RemoveAsset(Ref<Node> item) {
  const Ref<Node> slot = GetAssetInAssetbar(item)->node;
  // Takes the highlight off the slot before the slot is deactivated, since the highlight is its
  // child and would vanish with it.
  if (slot == selected) Deselect(false);
  slot->SetActive(false);
  // Moving the slot to the end keeps the active children together at the front, as
  // getLastPositionInAssetbar expects.
  slot->SetSiblingIndex(slot->Parent()->ChildCount() - 1);
  FixDividers();
}

// Builds the dividers anew: one goes in front of each listed slot but the first, so three slots
// get two. Old dividers must be gone before the children are read. Each sibling index is read
// inside the loop because every inserted divider shifts the slots after it.
void AssetBar::FixDividers() {
  RemoveDividers();
  List<Ref<Node>> shown = ContentObj->Children();
  shown.RemoveIf([](const Ref<Node>& child) { return !IsListed(child->Get<Slot>()); });
  for (int i = 1; i < shown.Count(); ++i) {
    const auto divider = assetDivider->Clone(ContentObj);
    divider->SetSiblingIndex(shown[i]->SiblingIndex());
    divider->SetActive(true);
  }
  // With four listed slots and numberOfAssetsSeen at 3, one is out of sight and the list may
  // scroll; with three it may not.
  scrollRect->vertical = SlotsOutOfSight() > 0;
}

void AssetBar::RemoveDividers() {
  for (const auto& child : ContentObj->Children()) {
    if (Contains(child->name, kDividerName)) child->DestroyNow();
  }
}

int AssetBar::getNumberOfActiveAssets() const {
  return static_cast<int>(std::count_if(listOfAssets.begin(), listOfAssets.end(), IsListed));
}

int AssetBar::getLastPositionInAssetbar() const {
  int active = 0;
  for (const auto& child : ContentObj->Children()) active += child->IsActive();
  return active;
}

void AssetBar::SelectAsset(Ref<Slot> slot) { Select(slot->node, true); }

void AssetBar::DragStarted(Ref<Slot> slot) { Select(slot->node, false); }

void AssetBar::Select(Ref<Node> slot, bool deselectIfSelected) {
  // Such a slot is never highlighted; clicking it opens its close-up in SelectableInventoryObject
  // instead.
  if (slot->Get<Slot>()->completeIndex > 0) return;
  if (slot != selected) {
    selected = slot;
    select->node->SetParent(slot);
    select->node->SetPosition(slot->Position());
    select->FadeIn();
  } else if (deselectIfSelected) {
    Deselect(true);
  }
}

// Without a selection there is nothing to fade: the highlight would only flash where it last was.
void AssetBar::Deselect(bool fade) {
  // Parked beside the list, not in it, the highlight neither disappears with a slot nor counts
  // among the list's children.
  select->node->SetParent(ContentObj->Parent());
  if (!fade) {
    select->StopFadeCorotuine();
    select->SetImageAlpha(0);
  } else if (selected) {
    select->FadeOut();
  }
  selected = nullptr;
  // Also gives back the scrolling that InventoryObjectPulled switched off, even when nothing was
  // selected.
  InventoryObjectReleased();
}

void AssetBar::InventoryObjectPulled() { scrollRect->vertical = false; }

void AssetBar::InventoryObjectReleased() {
  if (SlotsOutOfSight() > 0) scrollRect->vertical = true;
  RebuildLayouts();
}

void AssetBar::DroppedOn(Ref<InteractableObject> dropped, Ref<InteractableObject>) {
  const auto droppable = dropped->node->Get<DroppableObject>();
  if (!droppable) return;
  const std::string openZone = ZoomZoneController::instance->GetOpenedZoomZoneId();
  if (const auto beingCrafted = GetAssetInAssetbar(openZone)) beingCrafted->SetCompleteIndex(-1);

  // A negative amount marks an item that drops never use up. Otherwise an amount of 2 falls to 1
  // on the first good drop and the slot stays; the second brings it to 0 and the slot is removed.
  // While isCurrentConditionNonFlow holds, a drop costs nothing.
  if (droppable->amount < 0) return;
  if (!SingleLevelController::isCurrentConditionNonFlow) --droppable->amount;
  if (droppable->amount > 0) return;
  if (const auto slot = GetAssetInAssetbar(dropped->GetInteractableName())) RemoveAsset(slot->node);
  Deselect(false);
}

Ref<AssetBar::Slot> AssetBar::GetAssetInAssetbar(std::string_view name) const {
  for (const auto& slot : listOfAssets) {
    if (slot && slot->interactableName == name) return slot;
  }
  return nullptr;
}

Ref<AssetBar::Slot> AssetBar::GetAssetInAssetbar(const Ref<Node>& item) const {
  if (const auto slot = item->Get<Slot>()) return slot;
  const auto twin = item->Get<InteractableCollection>();
  return twin ? GetAssetInAssetbar(twin->interactableName) : nullptr;
}

Ref<InteractableCollection> AssetBar::GetAssetInInteractables(std::string_view name) const {
  return InteractionController::instance->FindInteractable(name);
}

Ref<InteractableCollection> AssetBar::GetAssetInInteractables(const Ref<Node>& slot) const {
  return GetAssetInInteractables(slot->Get<Slot>()->interactableName);
}

int AssetBar::GetAssetbarPositionID(const Ref<Node>& slot) const {
  return listOfAssets.Contains(slot->Get<Slot>()) ? slot->SiblingIndex() : 0;
}

Vec3 AssetBar::GetPos(const Ref<Node>& item) {
  const auto slot = GetAssetInAssetbar(item);
  return returnPos((slot->hasParent() ? slot->GetParent() : slot)->node, false);
}

// The edge is looked up before scrolling starts and its marker is returned at once, because the
// slot's own position keeps changing while the list moves.
Vec3 AssetBar::returnPos(const Ref<Node>& slot, bool isHint) {
  const auto edge = isHint ? EdgeHiding(*slot) : nullptr;
  if (!edge) return slot->Position();
  StartMovingToView(slot);
  return edge->Position();
}

void AssetBar::ScrollBySlots(int slots) {
  // Also keeps the division below from having a zero divisor. With seven listed slots and three
  // seen, four are out of sight, so one arrow moves the bar by a quarter of its range.
  if (SlotsOutOfSight() <= 0) return;
  const float distance = static_cast<float>(slots) / static_cast<float>(SlotsOutOfSight());
  Start(ScrollTo(Clamp01(scrollBar->Value() + distance)));
}

Routine AssetBar::ScrollTo(float value) {
  const float from = scrollBar->Value();
  // An assetbarSpeed of 0 skips the loop, and with it the division, and the bar jumps straight to
  // its value.
  for (float t = 0; t < assetbarSpeed; t += DeltaTime()) {
    scrollBar->SetValue(Lerp(from, value, t / assetbarSpeed));
    co_await NextFrame();
  }
  scrollBar->SetValue(value);
}

Ref<Node> AssetBar::EdgeHiding(const Node& slot) const {
  const float y = slot.Position().y;
  if (y < bottomPosition->Position().y) return bottomPosition;
  return y > topPosition->Position().y ? topPosition : nullptr;
}

Routine AssetBar::ScrollToNewSlot(Ref<Slot> slot) {
  co_await Seconds(kLayoutDelay);
  // The slot may be gone after the wait, so it is tested again.
  if (slot) MoveScrollBarToAsset(slot);
}

void AssetBar::MoveScrollBarToAsset(Ref<Slot> slot) {
  if (EdgeHiding(*slot->node)) {
    StartMovingToView(slot->node);
  } else {
    Log("Asset is visible");
  }
}

void AssetBar::StartMovingToView(const Ref<Node>& slot) {
  // Ends the previous scroll first, or two routines could pull the bar towards opposite ends.
  movingToView.Stop();
  movingToView = Start(MoveToView(slot));
}

// Expects a hidden slot, which both callers make sure of; for a visible one the loop would scroll
// until it left the window. It steps towards the end where the slot lies, at most 20 steps for the
// whole range, and stops once the slot is in view, inactive or gone, or the end is reached.
Routine AssetBar::MoveToView(Ref<Node> slot) {
  const auto edge = EdgeHiding(*slot);
  const float limit = edge == topPosition ? 1 : 0;
  while (slot && slot->IsActive() && EdgeHiding(*slot) == edge && scrollBar->Value() != limit) {
    scrollBar->SetValue(MoveTowards(scrollBar->Value(), limit, kScrollPerFrame));
    co_await NextFrame();
  }
}

}  // namespace game::level
