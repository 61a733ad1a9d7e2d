/*
 * Grows a close-up out of the opener that was tapped and shrinks it back. A tap goes to the
 * controller, which places the zone and has it opened; Open and Close first update the
 * controller's stack, then start an animation that poses the content frame by frame. From its
 * start until EndAnimation, the controller's moving flag refuses other opens and closes and the
 * input is off, so an animation that has begun must reach EndAnimation.
 */
#include "game/level/zoom/zoom_zone_click_object.h"

#include "game/economy/ads/ads_manager.h"
#include "game/economy/hints/hint_hand_controller.h"
#include "game/level/input/input_manager.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/minigames/minigame_object.h"
#include "game/level/progress/level_manager.h"
#include "game/level/tasks/single_level_controller.h"
#include "game/level/zoom/zoom_zone_controller.h"
#include "game/level/zoom/zoom_zone_fade.h"
#include "game/shell/screens/gameplay_screen.h"
#include "game/shell/sound/sound_manager.h"

namespace game::level {
namespace {

constexpr std::string_view kAnimationRoutine = "animation";
constexpr float kSquarishScreen = 0.74f;  // height over width
constexpr float kSquarishScale = 0.75f;
constexpr float kRiseAboveBanner = 1;

// A 4:3 landscape screen gives 0.75, just over the limit, and opens its zones at three quarters;
// 16:9 gives about 0.56 and opens them at full size.
float OpenScale() { return 1 / CurrentScreen().Aspect() > kSquarishScreen ? kSquarishScale : 1; }

List<Ref<SkipAddingZoomZoneMaterial>> MarkersBelow(const Node& root) {
  return root.GetAllBelow<SkipAddingZoomZoneMaterial>(Inactive::Include);
}

}  // namespace

void ZoomZoneClickObject::Describe(Type<ZoomZoneClickObject>& type) {
  type.Base<ClickableObject>()
      .Fields(FIELD(zoomZoneId), FIELD(craftingObject), FIELD(craftsInto), FIELD(craftsIntoDelay),
              FIELD(minigameSpeed), FIELD(zeroFix), FIELD(overrideOpenSound), FIELD(openSound),
              FIELD(overrideCloseSound), FIELD(closeSound))
      .Operations(OPERATION(Open), OPERATION(Close), OPERATION(Refresh),
                  OPERATION(SetCustomClosePosition), OPERATION(SetIsActive),
                  OPERATION(CompleteMinigame))
      .Expects([](const ZoomZoneClickObject& self, Expectations& expect) {
        using shell::SoundItem;
        shell::Plays(expect, self.overrideOpenSound ? self.openSound : SoundItem::ZoomZoneOpen);
        shell::Plays(expect, self.overrideCloseSound ? self.closeSound : SoundItem::ZoomZoneOpen);
        expect.Children(1);
      });
}

void ZoomZoneClickObject::OnStart() {
  // Replaces the loaded value, so that the grow and the shrink last as long as the controller's
  // fades, whose follow-up steps expect the movement to have ended.
  minigameSpeed = ZoomZoneController::instance->fadeSpeed;
  // An opener without content has nothing to place, and a zone already opened must keep the start
  // position that Open took.
  if (node->ChildCount() == 0 || isOpened) return;
  Content()->SetLocalPosition({});
  startPos = Content()->Position();
}

void ZoomZoneClickObject::OnDisable() {
  // Jumps to the end pose and releases the moving flag and the input, which an animation left
  // halfway would keep held.
  if (animation) EndAnimation();
  ClickableObject::OnDisable();
}

void ZoomZoneClickObject::InteractableClicked() {
  if (!IsMadeNeedless()) {
    return ZoomZoneController::instance->FindZoomZoneAndOpen(zoomZoneId, node->Position(), false);
  }
  Refuse();
}

// It holds a board still to solve, every step of which another step has made needless, and nothing
// that a step still to do needs.
bool ZoomZoneClickObject::IsMadeNeedless() const {
  const auto tasks = SingleLevelController::instance;
  const auto root = ZoomZoneController::instance->GetZoomZone(zoomZoneId);
  // False lets the tap through, so an id without a zone ends in the controller's log message and
  // not in a refusal.
  if (!tasks || !root || tasks->IsZoneNeeded(zoomZoneId)) return false;
  for (const auto& board : root->GetAllBelow<MinigameObject>(Inactive::Include)) {
    if (board->IsMadeNeedless()) return true;
  }
  return false;
}

void ZoomZoneClickObject::Open() {
  const auto controller = ZoomZoneController::instance;
  // The moving flag is shared by all zones: an Open that comes while another zone moves is
  // dropped, not queued.
  if (isOpened || !controller || controller->moving || !node->IsActiveInHierarchy()) return;
  AssetBar::instance->Deselect(true);
  Refresh();
  controller->moving = true;
  controller->Add(this);
  // Read after Add, which has just moved the content to the front. Grow keeps this z for the open
  // end, so the zone does not change depth on its way.
  startPos = Content()->Position();
  Grow();
  for (const auto& marker : MarkersBelow(*node)) marker->onOpen();
  // Add has already counted this zone, so 1 means that it is the first; a zone opened above
  // another finds the panel faded in.
  if (controller->zoomZones.Count() <= 1) AssetBar::instance->FadeBlackPanel(true);
  if (const auto overlay = shell::GameplayScreen::instance)
    overlay->skipTutButton->SetActive(false);
}

void ZoomZoneClickObject::Close(bool isActiveZoomZone) {
  const auto controller = ZoomZoneController::instance;
  if (!isOpened || !controller || controller->moving) return;
  if (!isActiveZoomZone) isActive = false;
  // Listeners run while the zone is still on the controller's stack.
  OnZoomZoneClosed();
  if (const auto hand = economy::HintHandController::instance) hand->StopHint();
  controller->moving = true;
  controller->Remove(this);
  // Remove has just moved the content behind the zone being uncovered. Taking over that z keeps
  // the shrink at the new depth, while x and y still lead back to where the zone grew from.
  startPos.z = Content()->Position().z;
  Shrink();
  for (const auto& marker : MarkersBelow(*node)) marker->onClose();
  if (!controller->isSomethingOpened()) AssetBar::instance->FadeBlackPanel(false);
  if (const auto overlay = shell::GameplayScreen::instance) overlay->TryToShowSkipTutButton();
}

void ZoomZoneClickObject::Grow() {
  const auto ads = economy::AdsManager::instance;
  zoomZoneOffsetActive = ads && ads->IsBannerReadyForLevel();
  shell::PlaySound(overrideOpenSound ? openSound : shell::SoundItem::ZoomZoneOpen);
  isOpened = true;
  Content()->SetLocalScale(zeroFix);
  // These are world coordinates: wherever its opener stands, the zone ends at x 0, and at y 1
  // instead of 0 when a banner is ready.
  Animate({0, zoomZoneOffsetActive ? kRiseAboveBanner : 0, startPos.z}, OpenZoomZone());
}

void ZoomZoneClickObject::Shrink() {
  shell::PlaySound(overrideCloseSound ? closeSound : shell::SoundItem::ZoomZoneOpen);
  isOpened = false;
  Animate(Content()->Position(), CloseZoomZone());
}

// The content may switch its own root off as it wakes, which ends the animation before it starts.
void ZoomZoneClickObject::Animate(Vec3 openPosition, Routine steps) {
  Stop(kAnimationRoutine);
  // Must be set before the content is switched on: if that disables this component, OnDisable ends
  // only an animation that is recorded here, and Pose reads its end points.
  animation = Animation{openPosition, OpenScale()};
  InputManager::instance->DisableInputs();
  Content()->SetActive(true);
  if (node->IsActiveInHierarchy()) {
    Start(kAnimationRoutine, std::move(steps));
  } else if (animation) {
    // If OnDisable has ended the animation by now, the optional is empty and a second EndAnimation
    // would have Pose read through it.
    EndAnimation();
  }
}

Routine ZoomZoneClickObject::OpenZoomZone() {
  for (float t = kLeastZoneTime; t < minigameSpeed; t += DeltaTime()) {
    Pose(t / minigameSpeed);
    co_await NextFrame();
  }
  // Sets the exact open pose, which the frame steps need not hit.
  EndAnimation();
}

Routine ZoomZoneClickObject::CloseZoomZone() {
  for (float t = minigameSpeed; t >= kLeastZoneTime; t -= DeltaTime()) {
    Pose(t / minigameSpeed);
    co_await NextFrame();
  }
  EndAnimation();
}

// Openness runs from 0, closed, to 1, open. With a duration of 0.2 seconds, 0.05 seconds into the
// grow gives 0.25: a quarter of the open scale and a quarter of the way to the open position. At 0
// the scale is zeroFix.
void ZoomZoneClickObject::Pose(float openness) {
  Content()->SetLocalScale(openness > 0 ? Vec3(openness * animation->openScale) : zeroFix);
  Content()->SetPosition(Lerp(startPos, animation->openPosition, openness));
}

// While a level loads, input belongs to the loading panel.
void ZoomZoneClickObject::EndAnimation() {
  Stop(kAnimationRoutine);
  // The flag was switched when the movement began, so it tells which end to jump to even when the
  // animation is cut short. Pose needs the animation, which is therefore reset afterwards.
  Pose(isOpened ? 1 : 0);
  animation.reset();
  Content()->SetActive(isOpened);
  ZoomZoneController::instance->moving = false;
  if (!LevelManager::instance->IsLoading()) InputManager::instance->EnableInputs();
}

void ZoomZoneClickObject::Refresh() {
  // Zones share one close button, so a zone that is uncovered by a close needs this again to bring
  // the button back to its own marker.
  if (ZoomZoneController::instance->useCustomPositionForCloseButton) SetCustomClosePosition();
}

void ZoomZoneClickObject::SetCustomClosePosition() {
  const auto marker = node->Find("xPosition");
  if (!marker) return;
  Log("found");
  marker->SetActive(false);
  AssetBar::instance->closeZoomZone->SetPosition(marker->Position());
}

void ZoomZoneClickObject::CompleteMinigame() {
  InteractableObjectEvents::instance->completeMinigame(this);
}

}  // namespace game::level
