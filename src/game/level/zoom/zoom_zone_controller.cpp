/*
 * Keeps the stack of open close-ups, the last one on top, and what follows from it: depth, sprite
 * layers, fading materials, tags, the blocker, camera gestures and the current minigame. Zones
 * call Add and Remove as they open and close. The end of a fade carries control on: a fade-out
 * leads to the next close or to the zone waiting in openAfter, and either fade lets a hint route
 * look again. Such a route, begun by GoToZoomZone, points the player to one opener or to the close
 * button at a time until the wanted zone is on top.
 */
#include "game/level/zoom/zoom_zone_controller.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "game/economy/hints/hint_hand_controller.h"
#include "game/economy/hints/hint_manager.h"
#include "game/level/camera/camera_move_controller.h"
#include "game/level/input/input_manager.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/inventory/inventory_object_collection.h"
#include "game/level/minigames/minigame_controller.h"
#include "game/level/progress/level_manager.h"
#include "game/level/zoom/zoom_zone_click_object.h"
#include "game/level/zoom/zoom_zone_fade.h"

namespace game::level {
namespace {

constexpr float kStepDelay = 0.02f;  // after a fade, so that the grow or shrink has ended too
constexpr std::string_view kUntagged = "Untagged";

void TagDescendants(const Node& root, std::string_view tag) {
  root.Search(Inactive::Include, [&](Node& node) {
    if (&node != &root) node.tag = tag;
    // Reporting no match keeps the search going through the whole subtree; the root itself keeps
    // its tag.
    return false;
  });
}

void AllowGestures(bool allowed) {
  CameraMoveController::moveEnabled = allowed;
  CameraMoveController::zoomEnabled = allowed;
}

}  // namespace

void ZoomZoneController::Describe(Type<ZoomZoneController>& type) {
  type.Base<Background>()
      .Fields(FIELD(materials), FIELD(defaultMaterial), FIELD(contentObj), FIELD(fadeSpeed),
              FIELD(useCustomPositionForCloseButton), FIELD(offset), FIELD(moving))
      .Operations(OPERATION(FindZoomZoneAndOpen), OPERATION(CloseLastZoomZone),
                  OPERATION(CloseAllZoomZones), OPERATION(CloseButtonZoomZoneClicked),
                  OPERATION(DisableCloseZoomZoneForDuration), OPERATION(BlockClosingZoomZone),
                  OPERATION(UnblockClosingZoomZone), OPERATION(SetMoving),
                  OPERATION(StopFadeCoroutine), OPERATION(GoToZoomZone));
}

void ZoomZoneController::OnCreate() {
  instance = this;
  blocker = node->Get<BoxCollider>();
}

void ZoomZoneController::OnStart() {
  blocker->SetEnabled(false);
  GetZoomZoneTree();
  InteractableObjectEvents::instance->assetCrafted.Add(this, &ZoomZoneController::AssetCrafted);
}

// Nothing that the last level began may reach into this one.
void ZoomZoneController::Setup() {
  StopAllRoutines();
  CancelAll();
  // A zone clears this at the end of its animation, which a zone of the last level may not have
  // reached. Left set, it would make Open and CanClose refuse from then on.
  moving = false;
  blockClosingZoomZone = false;
  openAfter = nullptr;
  AssetBar::instance->FadeBlackPanel(false);
  blocker->SetEnabled(false);
  AllowGestures(true);
  GetZoomZoneTree();
}

// None also while the stack still lists the zones of a level that is gone.
Ref<ZoomZoneClickObject> ZoomZoneController::TopZone() const {
  return zoomZones.empty() ? nullptr : zoomZones.back();
}

bool ZoomZoneController::isSomethingOpened() const { return bool(TopZone()); }

bool ZoomZoneController::isZoomZoneOpened(const Ref<Zone>& zone) const {
  return zone && zoomZones.Contains(zone);
}

bool ZoomZoneController::isCraftingZoneOpened() const {
  return TopZone() && TopZone()->craftingObject;
}

std::string ZoomZoneController::GetOpenedZoomZoneId() const {
  return TopZone() ? TopZone()->zoomZoneId : std::string(kNoZoomZone);
}

std::string ZoomZoneController::GetOpenedZoomZoneCraftingId() const {
  return TopZone() ? TopZone()->craftsInto : std::string(kNoZoomZone);
}

float ZoomZoneController::GetOpenedZoomZoneCraftsIntoDelay() const {
  return TopZone() ? TopZone()->craftsIntoDelay : 0;
}

Ref<Node> ZoomZoneController::GetZoomZone(std::string_view id) const {
  // Only direct children of the container are close-ups. Openers elsewhere carry the same ids, so
  // a deeper search could return an opener instead.
  for (const auto& root : contentObj->Children()) {
    const auto zone = root->Get<Zone>();
    if (zone && zone->zoomZoneId == id) return root;
  }
  return nullptr;
}

bool ZoomZoneController::CheckIfCraftingAsset(std::string_view name) const {
  return node->GetAllBelow<Zone>(Inactive::Include).Any([&](const Ref<Zone>& zone) {
    return zone->craftingObject && zone->GetInteractableName() == name;
  });
}

void ZoomZoneController::FindZoomZoneAndOpen(std::string_view id, Vec3 from, bool) {
  const auto root = GetZoomZone(id);
  if (!root) return Log("<color=red>No zoom zone with this name = {}</color>", id);
  const auto zone = root->Get<Zone>();
  // Moves the closed zone to the tapped spot, from which it then grows. A zone that is open or
  // still animating would visibly jump.
  if (!zone->isOpened && !zone->IsAnimating()) root->SetPosition(from);
  if (isCraftingZoneOpened()) {
    // Nothing is stacked on a crafting zone: it closes first, and the wanted zone waits in
    // openAfter until the fade-out is over. The last argument limits this to the top zone, so
    // zones beneath stay open.
    CloseAllZoomZones(zone, true, false);
  } else {
    zone->Open();
  }
}

void ZoomZoneController::Add(Ref<Zone> zone) {
  CameraMoveController::instance->ZoomZoneOpened();
  // Asked before the zone joins the stack, so the gestures are switched off and the camera zooms
  // out for the first zone only.
  if (!isSomethingOpened()) {
    AllowGestures(false);
    CameraMoveController::instance->ZoomOutLearp();
  }
  if (!isZoomZoneOpened(zone)) zoomZones.Add(zone);
  CheckZoomZoneSpriteLayer();
  FixZoomZonesZPosition(TopZone());
  AfterStackChange();
}

void ZoomZoneController::Remove(Ref<Zone> zone) {
  // Works on the stack as it was before the removal: the second to last zone, about to be
  // uncovered, comes to the front, and the closing one, still listed, goes behind it. With a
  // single zone open there is no front.
  FixZoomZonesZPosition(zoomZones.Count() > 1 ? zoomZones[zoomZones.Count() - 2] : nullptr);
  // SetOpenedZoomZoneTag visits only zones still on the stack, so the one that leaves has to lose
  // its tags here.
  if (zoomZones.Remove(zone)) TagDescendants(*zone->node, kUntagged);
  AfterStackChange();
  if (!isSomethingOpened()) AllowGestures(true);
}

void ZoomZoneController::AfterStackChange() {
  SetOpenedZoomZoneTag();
  blocker->SetEnabled(isSomethingOpened());
  CheckIfMinigame();
}

void ZoomZoneController::SetOpenedZoomZoneTag() {
  for (const auto& zone : zoomZones) {
    TagDescendants(*zone->node, zone == TopZone() ? kTopZoneTag : kUntagged);
  }
}

void ZoomZoneController::CheckZoomZoneSpriteLayer() {
  // The first zone has depth 0 and uses layer ZoomZone0 with materials[0], the third ZoomZone2
  // with materials[2]. There must be a material for each depth that a level can reach.
  const int depth = zoomZones.Count() - 1;
  const std::string layer = fmt::format("ZoomZone{}", depth);
  for (const auto& renderer : TopZone()->Content()->GetAllBelow<Renderer>(Inactive::Include)) {
    renderer->sortingLayer = layer;
    // Sprites that fade share the material of their depth, so changing its one alpha fades them
    // together. Other renderers, and sprites with the marker, only change layer.
    const bool fades = renderer.As<Sprite>() && !renderer->node->Get<SkipAddingZoomZoneMaterial>();
    if (fades) renderer->material = materials[depth];
  }
  StopFadeCoroutine();
  fadingIn = Start(FadeIn(materials[depth]));
}

void ZoomZoneController::FixZoomZonesZPosition(const Ref<Zone>& front) {
  for (const auto& zone : zoomZones) {
    // With the controller at z 0 and an offset of 2, the front zone lies at -2 and the others at
    // 2.
    const float z = node->Position().z + (zone == front ? -offset : offset);
    zone->Content()->SetPosition(WithZ(zone->Content()->Position(), z));
  }
}

void ZoomZoneController::CheckIfMinigame() {
  // Inactive boards count, because Add runs before the opening zone switches its content on. An
  // empty stack clears the current minigame.
  const auto top = TopZone();
  MinigameController::instance->SetMinigame(
      top ? top->node->GetBelow<MinigameObject>(Inactive::Include) : nullptr);
}

bool ZoomZoneController::CanClose() const {
  return isSomethingOpened() && !moving && !blockClosingZoomZone;
}

void ZoomZoneController::CloseLastZoomZone(bool isActiveZoomZone) {
  if (!CanClose()) return;
  StopFadeCoroutine();
  // The material is chosen before Close takes the zone off the stack; afterwards the same index
  // would mean the zone beneath, or nothing.
  fadingOut = Start(FadeOut(materials[zoomZones.Count() - 1]));
  TopZone()->Close(isActiveZoomZone);
  if (const auto uncovered = TopZone()) uncovered->Refresh();
}

// The end of a fade-out carries the sequence on, so without one nothing may be left waiting.
void ZoomZoneController::CloseAllZoomZones(Ref<Zone> zzco, bool isActiveZoomZone,
                                           bool closeAllDefault) {
  for (const auto& zone : zoomZones) {
    // Taps are taken away even if the closing itself is refused below.
    if (zone && !isActiveZoomZone) zone->isActive = false;
  }
  // While a fade-out runs, closing is not possible yet, but the request is still recorded, since
  // the end of that fade reads openAfter and closeAll.
  if (!CanClose() && !fadingOut.IsRunning()) return;
  if (zzco) openAfter = zzco;
  closeAll = closeAllDefault;
  CloseLastZoomZone(true);
}

void ZoomZoneController::CheckNeedToCloseAgain() {
  // After an ordinary close openAfter is empty, and the delayed step does nothing.
  After(kStepDelay,
        closeAll ? &ZoomZoneController::NeedToCloseAgain : &ZoomZoneController::OpenAfter);
}

// A sequence that finds closing blocked waits for the block to end.
void ZoomZoneController::NeedToCloseAgain() {
  // Closing three zones takes three rounds of close, fade-out and delay; the fourth check finds
  // the stack empty and opens the waiting zone, if there is one.
  if (!isSomethingOpened()) {
    closeAll = false;
    OpenAfter();
  } else if (CanClose()) {
    CloseLastZoomZone(true);
  } else if (!fadingOut.IsRunning()) {
    // A running fade-out schedules the next check itself. Without one, this looks again about
    // every 0.02 seconds until closing is allowed.
    CheckNeedToCloseAgain();
  }
}

void ZoomZoneController::OpenAfter() {
  // Emptied before the zone opens, so that a request is used only once.
  if (const auto zone = std::exchange(openAfter, nullptr)) zone->Open();
}

void ZoomZoneController::CloseButtonZoomZoneClicked() {
  const InputManager& input = *InputManager::instance;
  const bool busy = input.isBlockerActive() || input.isHoldingSomething() ||
                    input.IsMiniGameAnimationInProgress();
  if (!busy) CloseLastZoomZone(true);
}

void ZoomZoneController::DisableCloseZoomZoneForDuration(float seconds) {
  // The latest call decides when the block ends. Two calls of 5 seconds, 3 seconds apart, block
  // until second 8; with the first timer still running, closing would be allowed at second 5.
  Cancel(&ZoomZoneController::UnblockClosingZoomZone);
  blockClosingZoomZone = true;
  After(seconds, &ZoomZoneController::UnblockClosingZoomZone);
}

void ZoomZoneController::StopFadeCoroutine() {
  fadingIn.Stop();
  fadingOut.Stop();
}

Routine ZoomZoneController::FadeIn(Ref<Material> material) {
  // The pointer of a route has done its work once a zone opens, and the next one is chosen when
  // the fade ends.
  if (goToZoomZoneHint) economy::HintHandController::instance->StopHint();
  for (float t = 0; t <= fadeSpeed; t += DeltaTime()) {
    material->color.a = t / fadeSpeed;
    co_await NextFrame();
  }
  material->color.a = 1;
  CheckGoToZoomZoneHint();
}

Routine ZoomZoneController::FadeOut(Ref<Material> material) {
  for (float t = fadeSpeed; t >= kLeastZoneTime; t -= DeltaTime()) {
    material->color.a = t / fadeSpeed;
    co_await NextFrame();
  }
  material->color.a = 0;
  CheckGoToZoomZoneHint();
  // Both follow-ups wait for kStepDelay, by which time the shrink, as long as this fade, should
  // have cleared the moving flag that CanClose tests.
  CheckNeedToCloseAgain();
}

void ZoomZoneController::AssetCrafted(Ref<InventoryObjectCollection> item) { Start(Craft(item)); }

Routine ZoomZoneController::Craft(Ref<InventoryObjectCollection> item) {
  InputManager::instance->DisableInputs();
  co_await Seconds(GetOpenedZoomZoneCraftsIntoDelay());
  if (!item) co_return;  // the level was left, and its loading panel has the input

  AssetBar& bar = *AssetBar::instance;
  const auto result = bar.GetAssetInAssetbar(GetOpenedZoomZoneCraftingId());
  if (result && result != item) {
    // The result takes over the item's place in the bar, which has to be looked up before the item
    // is removed.
    result->node->SetSiblingIndex(bar.GetAssetbarPositionID(item->node));
    bar.ActivateAssetInAssetBar(result->node, true);
    bar.RemoveAsset(item->node);
    bar.AddAsset(result->node);
  }
  // Given back before the close, since the shrink switches the input off and on again by itself.
  InputManager::instance->EnableInputs();
  CloseLastZoomZone(true);
}

void ZoomZoneController::GetZoomZoneTree() {
  goToZoomZoneHint = false;
  closeAll = false;
  zoomZones.clear();
  zoomZoneDestinationList.clear();
  tree = {};
  tree.AddOpeners(*contentObj);
  tree.AddOpeners(*LevelManager::instance->holders[0]->node);
}

void ZoomZoneController::GoToZoomZone(std::string_view id) {
  const bool toRoom = id.empty() || id == kNoZoomZone;
  zoomZoneDestinationList = toRoom ? ZoomZoneTree::Path() : tree.FindZoomZoneDestination(id);
  // An empty path has two meanings: for the room it asks for all zones to be closed, for another
  // id it means that no way was found. Only the second ends the routing.
  goToZoomZoneHint = toRoom || !zoomZoneDestinationList.empty();
  if (!goToZoomZoneHint) return LogWarning("No opener leads to the zoom zone {}", id);
  CheckCurrentZoomZone();
}

void ZoomZoneController::CheckGoToZoomZoneHint() {
  Log("<color=orange>HH - CheckGoToZoomZoneHint : {}</color>", BoolText(goToZoomZoneHint));
  if (goToZoomZoneHint) After(kStepDelay, &ZoomZoneController::CheckCurrentZoomZone);
}

void ZoomZoneController::CheckCurrentZoomZone() {
  // An opener that is gone went with its level.
  if (!goToZoomZoneHint || zoomZoneDestinationList.Contains(Ref<Zone>())) return;
  const int open = zoomZones.Count();
  const bool done = CheckIfDone();
  Log("<color=orange>HH - CheckCurrentZoomZone : {} : {}</color>", open, BoolText(done));
  if (done) return FoundZoomZone();

  economy::HintHandController& hand = *economy::HintHandController::instance;
  if (isSomethingOpened()) {
    const bool needToClose = !IsOnPath();
    Log("<color=orange>HH - CheckCurrentZoomZone2 : {} : </color>", BoolText(needToClose));
    // Closing the zone ends in a fade-out, which leads back here, so zones off the path are closed
    // one at a time.
    if (needToClose) return hand.ShowPointerClickOnPosition(AssetBar::instance->closeZoomZone);
  }
  // The number of open zones is the index of the next step: with one of three zones open, this is
  // entry 1. It stays in range because IsOnPath demands a step still to take, and with nothing
  // open an empty path has already counted as done.
  const std::string next = zoomZoneDestinationList[open]->zoomZoneId;
  Log("Show hint pointer on = {}", next);
  hand.ShowHint(ConditionEvent::OpenZoomZone, {next});
}

bool ZoomZoneController::CheckIfDone() const {
  if (zoomZoneDestinationList.empty()) return !isSomethingOpened();
  // Only the top zone is compared, so the target also counts when the player reached it by another
  // way.
  return TopZone() && TopZone()->zoomZoneId == zoomZoneDestinationList.back()->zoomZoneId;
}

// Whether the open zones are the first steps of the path, with a step still to take.
bool ZoomZoneController::IsOnPath() const {
  const auto same = [](const Ref<Zone>& zone, const Ref<Zone>& opener) {
    return zone->zoomZoneId == opener->zoomZoneId;
  };
  // The length is tested first, because this form of std::equal reads as many entries of the path
  // as there are open zones.
  return zoomZones.Count() < zoomZoneDestinationList.Count() &&
         std::equal(zoomZones.begin(), zoomZones.end(), zoomZoneDestinationList.begin(), same);
}

// Routing ends first, since the next hint may start it again.
void ZoomZoneController::FoundZoomZone() {
  goToZoomZoneHint = false;
  economy::HintManager::instance->TasksChanged();
}

}  // namespace game::level
