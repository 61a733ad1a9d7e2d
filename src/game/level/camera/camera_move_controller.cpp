/*
 * Moves and sizes the room camera for finger pans, pinches and eased moves to a point. Pans and
 * pinches pass through SetCameraPosition, which clamps to the background, and can go on after
 * release as inertia fed by the last three steps. Eased moves work out reachable ends first and
 * then write to the camera directly. OnStart must record the widest size before zooming, and
 * without a background the camera is held at the centre.
 */
#include "game/level/camera/camera_move_controller.h"

#include "engine/animation/ease.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/level/camera/background.h"
#include "game/level/interaction/interactable_collection.h"
#include "game/level/minigames/minigame_controller.h"
#include "game/level/zoom/zoom_zone_controller.h"

namespace game::level {
namespace {

// Counted in frames: each leaves 0.9 of the way, so a glide of 1 unit needs 29 frames to come
// within 0.05.
constexpr float kInertiaShare = 0.1f;  // of the way that is left, each frame
constexpr float kInertiaEndDistance = 0.05f;
constexpr float kZoomInertiaEnd = 0.1f;
constexpr Rect kCalmViewport{{0.1f, 0.1f}, {0.9f, 0.9f}};  // a drag outside it scrolls the room
constexpr float kEdgeScrollSpeed = 0.1f;
constexpr float kEdgeScrollRampSeconds = 3;
constexpr float kDirectZoomDistance = 8.5f;  // a farther target is reached by zooming out first
constexpr float kFillerHeightScale = 4;
constexpr float kCloseUpZ = -5;

}  // namespace

void CameraMoveController::Describe(Type<CameraMoveController>& type) {
  type.Fields(FIELD(mainCam), FIELD(backgroundZ), FIELD(cameraZPos), FIELD(velocityScrolling),
              FIELD(minOrtographicSize), FIELD(zoomSpeed), FIELD(zoomPen), FIELD(velocityZoom),
              FIELD(leftFillScreen), FIELD(rightFillScreen), FIELD(cameraToHintPointSpeed),
              FIELD(movingCamera))
      .Operations(OPERATION(ReturnToDefault), OPERATION(MoveCameraToPosition),
                  OPERATION(ResetCameraPostionAndZoomWithEvent), OPERATION(ZoomOutLearp),
                  OPERATION(SetZoomEnabled), OPERATION(SetCameraPosition),
                  OPERATION(SetCameraOrtographicSize), OPERATION(SetScrollVelocity));
}

void CameraMoveController::OnStart() {
  // The size at start becomes the widest view and the upper zoom limit. Until then the field is 0,
  // which ReturnToDefault and IsZoomedIn test for.
  startOrtographicSize = mainCam->size;
  zoomEnabled = true;
}

void CameraMoveController::Setup() {
  moveEnabled = true;
  zoomEnabled = true;
  ReturnToDefault();
}

// Whatever still moves the camera belongs to the room that is being left.
void CameraMoveController::ReturnToDefault() {
  StopInertia();
  easedMove.Stop();
  // Stopping MoveToPoint keeps it from reaching its own last line, which clears this flag.
  movingCamera = false;
  mainCam->node->SetLocalPosition({0, 0, cameraZPos});
  if (startOrtographicSize != 0) mainCam->size = startOrtographicSize;
}

void CameraMoveController::SetupCameraForBackground(Ref<BoxCollider> collider) {
  backgroundCollider = collider;
  SetClampBaseOnBackground();
}

// A filler is 4 units wide and centred on the screen's edge, so half of it just covers the gap.
void CameraMoveController::SetClampBaseOnBackground() {
  if (!leftFillScreen || !rightFillScreen) return;
  const float slack = Slack(mainCam->size).x;
  leftFillScreen->SetActive(slack < 0);
  rightFillScreen->SetActive(slack < 0);
  if (slack >= 0) return;

  const float edge = mainCam->ViewportToWorld({1, 1, 1}).x;
  const Vec3 place = rightFillScreen->Position();
  leftFillScreen->SetPosition({-edge, place.y, place.z});
  rightFillScreen->SetPosition({edge, place.y, place.z});
  // slack is negative here: -1.5 gives a scale of -0.75, a mirrored filler 3 units wide, of which
  // 1.5 lie inside the screen.
  leftFillScreen->SetLocalScale({slack / 2, kFillerHeightScale, 1});
  rightFillScreen->SetLocalScale({slack / 2, kFillerHeightScale, 1});
}

// By how much the background reaches beyond a centred view of this size; negative if it is smaller.
Vec2 CameraMoveController::Slack(float size) const {
  const Vec2 background = backgroundCollider->Size() * Vec2(backgroundCollider->node->LossyScale());
  // size is half the view's height. A background of 24 by 12 seen at size 5 and aspect 2 gives 12
  // - 10 = 2 across and 6 - 5 = 1 up.
  return background / 2.0f - Vec2(size * mainCam->Aspect(), size);
}

Vec3 CameraMoveController::ClampBaseOnViewport(Vec3 position) const {
  if (!backgroundCollider) {
    Log("<color=white>BACKGROUND COLLIDER JE NULL</color>");
    return {0, 0, position.z};
  }
  const Vec2 slack = Slack(mainCam->size);
  // A view wider than the background would turn the range round, so the camera is held at x = 0
  // instead.
  const float maxX = std::max(slack.x, 0.0f);
  return {Clamp(position.x, -maxX, maxX), Clamp(position.y, -slack.y, slack.y), position.z};
}

float CameraMoveController::getMaxXAtZero(float size) const {
  if (!backgroundCollider) return 0;
  const Vec2 background = backgroundCollider->Size();
  const bool screenIsWider = mainCam->Aspect() > background.x / background.y;
  return screenIsWider ? std::max(Slack(size).x, 0.0f) : Slack(size).x;
}

float CameraMoveController::getMaxYAtZero(float size) const {
  return backgroundCollider ? Slack(size).y : 0;
}

void CameraMoveController::SetCameraPosition(Vec3 position) {
  mainCam->node->SetPosition(ClampBaseOnViewport(position));
}

void CameraMoveController::SetCameraOrtographicSize(float size) {
  mainCam->size = Clamp(size, minOrtographicSize, startOrtographicSize);
  // A larger view reaches farther, so a place that was allowed before may now be out of bounds.
  SetCameraPosition(GetCameraPosition());
}

Vec3 CameraMoveController::GetCameraPosition() const { return mainCam->node->Position(); }

Vec3 CameraMoveController::GetMainCamPos() const {
  return WithZ(mainCam->node->LocalPosition(), kCloseUpZ);
}

Vec3 CameraMoveController::GetCenterOfTheScreenWorldPoint() const {
  return WithZ(GetCameraPosition(), backgroundZ);
}

void CameraMoveController::MoveBy(Vec3 movement) {
  if (!moveEnabled) return;
  if (!startMove) StartMove();
  // Negative so that the room follows the finger, and scaled because a closer view shows less: at
  // half the widest size, a movement of 1 shifts the camera by 0.5.
  const Vec3 step = WithZ(-Vec2(movement) * (mainCam->size / startOrtographicSize), 0);
  // Stored before clamping, so a drag against the edge still counts towards the glide, which
  // Scrolling clamps.
  deltaCamPosition.Push(step);
  SetCameraPosition(GetCameraPosition() + step);
}

void CameraMoveController::StartMove() {
  StopInertia();
  deltaCamPosition = {};
  startMove = true;
}

void CameraMoveController::StopMove() {
  const bool panned = std::exchange(startMove, false);
  if (!panned || velocityScrolling <= 0 || !moveEnabled) return;
  panInertia = Start(Scrolling(GetCameraPosition() + deltaCamPosition.Sum() * velocityScrolling));
}

// The end is clamped anew each frame, since a hint may zoom meanwhile and put it out of reach.
Routine CameraMoveController::Scrolling(Vec3 aim) {
  while (Distance(GetCameraPosition(), ClampBaseOnViewport(aim)) > kInertiaEndDistance) {
    SetCameraPosition(Lerp(GetCameraPosition(), aim, kInertiaShare));
    co_await NextFrame();
  }
}

void CameraMoveController::StopInertia() {
  panInertia.Stop();
  zoomInertia.Stop();
}

void CameraMoveController::ZoomZoneOpened() {
  panInertia.Stop();
  // With no steps left, a release that follows aims at the camera's own place and nothing glides.
  deltaCamPosition = {};
}

void CameraMoveController::CheckCameraMoveWithAssetDrag(const Node* dragged) {
  const auto zones = ZoomZoneController::instance;
  if (!zones || zones->isSomethingOpened()) return;
  const Vec3 screenPoint = WithZ(CurrentInput().PointerPosition(), 0);
  const Vec2 pointer = mainCam->ScreenToViewport(screenPoint);
  if (kCalmViewport.Contains(pointer) ||
      IsOverAnotherThing(mainCam->ScreenToWorld(screenPoint), dragged)) {
    timeHoldingInDragZone = 0;
    return;
  }
  if (timeHoldingInDragZone < kEdgeScrollRampSeconds) timeHoldingInDragZone += DeltaTime();
  // Applied per call and growing with the time held: at viewport x = 0.95 the step is 0.45 * 0.1 *
  // 1 = 0.045 after one second and 0.135 after three.
  const Vec2 step = (pointer - 0.5f) * kEdgeScrollSpeed * timeHoldingInDragZone;
  SetCameraPosition(GetCameraPosition() + WithZ(step, 0));
}

bool CameraMoveController::IsOverAnotherThing(Vec3 worldPoint, const Node* dragged) const {
  for (const Hit& hit : AllHitsAt(worldPoint, {.minDepth = worldPoint.z})) {
    const Ref<Node> thing = hit.GetNode();
    // The dragged node is under the finger anyway, and the background is what gets scrolled, so
    // neither may block the scrolling.
    if (thing == dragged || thing->Get<Background>() || !thing->Get<InteractableCollection>()) {
      continue;
    }
    return true;
  }
  return false;
}

void CameraMoveController::SetZoomEnabled(bool value) {
  if (!MinigameController::instance->IsMiniGameOpened()) zoomEnabled = value;
}

void CameraMoveController::SetZoomDirection(Vec3 worldPoint) {
  // Ends any pan, as ChangeOrtographicSizeBy does nothing while one is in progress.
  startMove = false;
  zoomInPosition = worldPoint;
  StopInertia();
}

bool CameraMoveController::IsBetweenZoomLimits() const {
  return minOrtographicSize < mainCam->size && mainCam->size < startOrtographicSize;
}

void CameraMoveController::ChangeOrtographicSizeBy(float spread) {
  if (!zoomEnabled || startMove) return;
  const float step = zoomSpeed * spread;
  // Taken before the size changes. Moving the camera this share of the way keeps zoomInPosition at
  // the same spot on screen: from size 5 to 4.5 the share is 0.1, a point 2 units off comes to
  // 1.8, and 2 / 5 = 1.8 / 4.5.
  const float share = step / mainCam->size;
  SetCameraOrtographicSize(mainCam->size - step);
  // At a limit the size may have been cut short, and the share would no longer fit it.
  if (IsBetweenZoomLimits()) {
    const Vec3 position = GetCameraPosition();
    // Unclamped, since zooming out makes the share negative and moves the camera away from the
    // point.
    SetCameraPosition(LerpUnclamped(position, WithZ(zoomInPosition, position.z), share));
  }
  deltaZoom.Push(step);
}

void CameraMoveController::StopZoom() {
  zoomInertia.Stop();
  // The result is used as a spread, so zoomSpeed scales it once more: steps adding up to 1.5 give
  // 12.27, and a first change of about 0.06.
  zoomInertia = Start(ZoomVelocity(deltaZoom.Sum() * velocityZoom));
}

Routine CameraMoveController::ZoomVelocity(float velocity) {
  co_await NextFrame();
  for (; std::abs(velocity) > kZoomInertiaEnd && IsBetweenZoomLimits(); velocity *= zoomPen) {
    ChangeOrtographicSizeBy(velocity);
    co_await NextFrame();
  }
}

bool CameraMoveController::IsZoomedIn() const {
  return startOrtographicSize != 0 && mainCam->size < startOrtographicSize;
}

void CameraMoveController::MoveCameraToPosition(Vec3 target, bool zoomIn) {
  easedMove.Stop();
  easedMove = Start(MoveToPoint(target, zoomIn));
}

Routine CameraMoveController::MoveToPoint(Vec3 target, bool zoomIn) {
  const auto within = [](float value, float limit) { return Clamp(value, -limit, limit); };
  // EaseTo does not clamp, so each end is limited here for the size at which its phase finishes.
  const Vec3 wide{within(target.x, getMaxXAtZero(startOrtographicSize)), 0, cameraZPos};
  const Vec3 close{within(target.x, getMaxXAtZero(minOrtographicSize)),
                   within(target.y, getMaxYAtZero(minOrtographicSize)), cameraZPos};

  movingCamera = true;
  if (!zoomIn || Distance(GetCameraPosition(), close) > kDirectZoomDistance) {
    co_await EaseTo(wide, startOrtographicSize);
  }
  // Asked only after the first phase, so a zoom zone opened meanwhile cancels the close-up.
  if (zoomIn && !ZoomZoneController::instance->isSomethingOpened()) {
    co_await EaseTo(close, minOrtographicSize);
  }
  movingCamera = false;
}

Routine CameraMoveController::EaseTo(Vec3 position, float size) {
  const Vec3 fromPosition = GetCameraPosition();
  const float fromSize = mainCam->size;
  for (float t = 0; t <= cameraToHintPointSpeed; t += DeltaTime()) {
    const float progress = Eased(Ease::EaseOutCubic, t / cameraToHintPointSpeed);
    mainCam->size = Lerp(fromSize, size, progress);
    mainCam->node->SetPosition(Lerp(fromPosition, position, progress));
    co_await NextFrame();
  }
}

}  // namespace game::level
