/*
 * Turns touches or a pointer into presses, holds, releases, pinches and back-key calls on the
 * input manager. The manager calls back for two things: to pan the camera by the pointer's
 * movement, and to force a release. One finger drives the press, two drive the zoom, and after a
 * pinch all fingers must be lifted before a new press can begin.
 */
#include "game/level/input/controller.h"

#include "engine/graphics/camera.h"
#include "engine/physics/queries.h"
#include "game/level/input/input_manager.h"

namespace game::level {
namespace {

constexpr int kPinchBlockingLayer = 9;

Vec3 WorldPointOf(const Touch& touch) {
  return InputManager::mainCam->ScreenToWorld(touch.position);
}

bool BlocksPinch(const Touch& touch) {
  return bool(HitAt(WorldPointOf(touch), {.layerMask = 1 << kPinchBlockingLayer}));
}

}  // namespace

void Controller::PanTo(Vec2 screenPoint, bool mayAnchor) {
  InputManager& manager = *InputManager::instance;
  // The distance from the main camera to the level's plane, which the conversion to a world point
  // needs.
  const float depth = manager.levelZ - InputManager::mainCamTransform->Position().z;
  const Vec3 point = manager.staticCamera->ScreenToWorld(WithZ(screenPoint, depth));
  // With the anchor at x = 1 and the finger now at 1.5, the camera is told 0.5 and 1.5 becomes the
  // anchor.
  if (panAnchor) manager.MoveCameraBy(point - *panAnchor);
  if (panAnchor || mayAnchor) panAnchor = point;
}

void Controller::ReadBackKey() {
  if (CurrentInput().BackWentDown()) InputManager::instance->SystemBackDownButton();
  if (CurrentInput().BackWentUp()) InputManager::instance->SystemBackButton();
}

void MobileController::OnFrame() {
  const List<Touch>& touches = CurrentInput().Touches();
  // The finger went away without an Ended phase. If a pinch had taken over from a press, this
  // releases the press where it was last held, and the pinch ends further down in the same frame.
  if (touches.empty() && fingerPressed) {
    Log("mobile relesed2");
    Release(lastHoldPosition);
  }

  if (touches.Count() == 2 && CanPinch()) {
    fingerPosition = touches[0].position;
    if (BlocksPinch(touches[0])) return;
    ReadPinch(touches[0], touches[1]);
  } else if (isZooming) {
    // The finger that is left after a pinch must not count as a press or a hold.
    if (!touches.empty()) return;
    EndPinch();
  } else if (touches.Count() == 1) {
    ReadFinger(touches[0]);
  }
  ReadBackKey();
}

// A finger that is held still sends nothing, and a hold counts time.
double MobileController::SecondsToFrameWork() const {
  return fingerPressed || isZooming || !CurrentInput().Touches().empty() ? 0 : kNever;
}

void MobileController::ReadFinger(const Touch& touch) {
  fingerPosition = touch.position;
  if (touch.phase == TouchPhase::Ended) {
    Log("mobile relesed");
    return Release(touch.position);
  }
  lastHoldPosition = touch.position;
  if (touch.phase != TouchPhase::Began) {
    return InputManager::instance->Holding(WithZ(touch.position, 0));
  }
  Log("mobile Pressed");
  // Set before the manager hears of the press: a handler may switch input off, and ForceRelease
  // acts only if this is already true.
  fingerPressed = true;
  SetupForCameraMove();
  InputManager::instance->Pressed(WithZ(touch.position, 0));
}

void MobileController::Release(Vec2 position) {
  // Cleared first, so that a handler that switches input off during the release does not cause a
  // second one.
  fingerPressed = false;
  SetupForCameraMove();
  InputManager::instance->Relesed(WithZ(position, 0));
}

bool MobileController::CanPinch() const {
  const InputManager& manager = *InputManager::instance;
  return manager.IsZoomEnabled() && !zoomStoped && !manager.isHoldingSomething();
}

void MobileController::ReadPinch(const Touch& first, const Touch& second) {
  const float spread = Distance(first.position, second.position);
  if (!std::exchange(isZooming, true)) {
    InputManager::instance->StartZooming((WorldPointOf(first) + WorldPointOf(second)) / 2.0f);
    // Makes the first step a zoom by 0. If the fingers are 200 pixels apart now and 230 in the
    // next frame, that step zooms by 30.
    distance = spread;
  }
  InputManager::instance->ZoomBy(spread - std::exchange(distance, spread));
  SetupForCameraMove();
  zoomStoped = first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended;
}

void MobileController::EndPinch() {
  isZooming = zoomStoped = false;
  InputManager::instance->ZoomEnded();
}

// With two fingers down no anchor is set, so a pinch does not pan as well.
void MobileController::PanMove() { PanTo(fingerPosition, CurrentInput().Touches().Count() == 1); }

void MobileController::ForceRelease() {
  if (fingerPressed) Release(fingerPosition);
}

void MobileController::OnDisable() {
  Log("mobile input disabled");
  ForceRelease();
}

void MobileController::OnPause(bool paused) {
  Log("mobile input paused: {}", BoolText(paused));
  ForceRelease();
}

void PcController::OnFrame() {
  const Input& input = CurrentInput();
  const Vec3 position = WithZ(input.PointerPosition(), 0);
  if (input.PointerWentDown()) {
    SetupForCameraMove();
    InputManager::instance->Pressed(position);
  } else if (input.IsPointerDown()) {
    InputManager::instance->Holding(position);
  } else if (input.PointerWentUp()) {
    InputManager::instance->Relesed(position);
  }
  ReadBackKey();
}

double PcController::SecondsToFrameWork() const {
  return CurrentInput().IsPointerDown() ? 0 : kNever;
}

void PcController::PanMove() {
  PanTo(CurrentInput().PointerPosition(), CurrentInput().IsPointerDown());
}

}  // namespace game::level
