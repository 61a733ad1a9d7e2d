/*
 * Passes each press, hold and release on, first to the puzzles and then to the interactable
 * objects under the finger. The collection hit by the press stays the receiver until the release,
 * unless a handler puts another in its place. Around that it tells clicks from drags, detects
 * shaking, decides what the back key does and forwards pans and zooms to the camera. Input is on
 * exactly while the controller's node is active, and no other flag records it.
 */
#include "game/level/input/input_manager.h"

#include "engine/animation/clip.h"
#include "engine/graphics/camera.h"
#include "game/economy/hints/hint_manager.h"
#include "game/level/camera/camera_move_controller.h"
#include "game/level/input/controller.h"
#include "game/level/interaction/interaction_controller.h"
#include "game/level/minigames/mini_game_input_controller.h"
#include "game/level/objects/draggable_object.h"
#include "game/level/zoom/zoom_zone_controller.h"
#include "game/shell/hub/ui_manager.h"

namespace game::level {
namespace {

using economy::HintManager;

constexpr float kClickAllowedTime = 0.25f;  // seconds
constexpr int kShakeReversals = 5;
constexpr float kShakeSeconds = 0.7f;

bool BackKeyBelongsToZoomZone() {
  return ZoomZoneController::instance->isSomethingOpened() &&
         shell::UIManager::instance->IsGameplayOnlyActive();
}

// With no close-up open, the back key first brings a pinched room back to its widest view.
bool BackKeyZoomsOut() {
  const auto& camera = CameraMoveController::instance;
  return camera && camera->IsZoomedIn() && !ZoomZoneController::instance->isSomethingOpened() &&
         shell::UIManager::instance->IsGameplayOnlyActive();
}

}  // namespace

void InputManager::Describe(Type<InputManager>& type) {
  type.Fields(FIELD(staticCamera), FIELD(UI_blocker), FIELD(levelZ), FIELD(clickDelta))
      .Operations(OPERATION(EnableInputs), OPERATION(DisableInputs),
                  OPERATION(DisableInputsForDuration), OPERATION(DisableInputsForAnimationTime),
                  OPERATION_AS("DisableInputsForAnimationTime",
                               [](InputManager& input, const AnimationClip& clip) {
                                 // Calls made by name must match the number of parameters, so a
                                 // call with just a clip needs an operation of its own.
                                 input.DisableInputsForAnimationTime(clip);
                               }),
                  OPERATION(ForceRelease), OPERATION(MiniGameSkipped));
}

// Not in OnStart, since the first load blocks input from another component's.
void InputManager::OnCreate() {
  instance = this;
  // On a child node, so that switching input off leaves the manager itself active.
  controller = node->AddChild("MobileController")->Add<MobileController>();
}

void InputManager::OnStart() {
  mainCam = Camera::Main();
  mainCamTransform = mainCam->node;
}

// By index over the live list, since a puzzle may switch itself or another on or off.
template <class Call>
void InputManager::TellMiniGames(const Call& call) {
  for (int i = 0; i < miniGameInputControllers.Count(); ++i) {
    MiniGameInputController* puzzle = miniGameInputControllers[i].Get();
    if (puzzle) Guarded(puzzle, [&] { call(*puzzle); });
  }
}

// Over a copy: a handler may hand the touch to another object, which hears from the next call on.
template <class Call>
void InputManager::TellInteractables(const Call& call) {
  if (!activeInteractableCollection) return;
  const List<Ref<InteractableObject>> interactables = activeInteractableCollection->interactables;
  for (const Ref<InteractableObject>& each : interactables) {
    // Tested when its turn comes, so an object switched off by an earlier handler hears nothing.
    if (each && each->isActive) Guarded(each.Get(), [&] { call(*each); });
  }
}

void InputManager::Pressed(Vec3 position) {
  isPressed = true;
  if (HintManager::instance) HintManager::instance->StopAndHoldHint();
  const Vec3 worldPoint = mainCam->ScreenToWorld(position);
  const Hit hit = InteractableCollection::HitInView(worldPoint);
  // Kept for IsClick, which compares the release with it.
  press = {RealTime(), worldPoint, bool(hit)};
  TellMiniGames([&](auto& puzzle) { puzzle.Pressed(position, hit); });
  // A second test, since the puzzles may have changed what is under the finger.
  activeInteractableCollection = RaycastInteractable(position);
  TellInteractables([&](auto& object) { object.MouseDown(position); });
}

void InputManager::Holding(Vec3 position) {
  TellMiniGames([&](auto& puzzle) { puzzle.Holding(position); });
  TellInteractables([&](auto& object) { object.MouseDrag(position); });
  DetectShake();
}

void InputManager::Relesed(Vec3 position) {
  isPressed = false;
  if (HintManager::instance) HintManager::instance->AllowHint();
  const Vec3 worldPoint = mainCam->ScreenToWorld(position);
  const Hit hit = InteractableCollection::HitInView(worldPoint);
  // Decided before any handler runs, since handlers may change what lies under the finger.
  const bool isClick = IsClick(worldPoint, bool(hit));
  TellMiniGames([&](auto& puzzle) { puzzle.Released(position, isClick, hit); });
  TellInteractables([&](auto& object) { object.MouseUp(position, isClick); });
  // Comes last, because TellInteractables needs the collection. A collection set by a handler
  // during the release is dropped here too.
  activeInteractableCollection = nullptr;
}

bool InputManager::IsClick(Vec3 worldPoint, bool hitSomething) const {
  // The distance is squared and clickDelta is not: a clickDelta of 0.04 allows a movement of just
  // under 0.2 world units. A press on an object and a release on empty space, or the reverse, is
  // no click.
  return hitSomething == press.hitSomething && RealTime() - press.time < kClickAllowedTime &&
         SquaredLength(worldPoint - press.worldPoint) < clickDelta;
}

void InputManager::DetectShake() {
  const float x = CurrentInput().PointerMovement().x;
  const float previous = std::exchange(previousMovementX, x);
  // Counts only a change of direction between consecutive calls: 3 then -2 is a reversal, but 3,
  // 0, -2 is not.
  if (x != 0 && previous != 0 && Sign(x) != Sign(previous)) OneShake();
}

void InputManager::OneShake() {
  shakeTimes.Add(RealTime());
  if (shakeTimes.Count() <= kShakeReversals) return;
  // Leaves the latest five times. With reversals every 0.1 s, the sixth is the first to be tested,
  // and the five that remain span 0.4 s, which is a shake. The list is not emptied, so further
  // quick reversals report again.
  shakeTimes.RemoveAt(0);
  if (shakeTimes.back() - shakeTimes.front() < kShakeSeconds) {
    InteractionController::instance->CameraShaked();
  }
}

void InputManager::SystemBackDownButton() {
  if (!isPressed && !BackKeyBelongsToZoomZone() && !BackKeyZoomsOut()) systemBackDownButton();
}

void InputManager::SystemBackButton() {
  if (isPressed) return;
  // Tested before the callbacks, and the key press is used up here even when the blocker keeps the
  // camera from moving.
  if (BackKeyZoomsOut()) {
    const auto& camera = CameraMoveController::instance;
    if (!isBlockerActive()) camera->MoveCameraToPosition(camera->GetCameraPosition(), false);
    return;
  }
  if (!BackKeyBelongsToZoomZone()) return systemBackButton();
  // A close-up stays open while a puzzle is animating.
  if (const auto puzzle = AnimatingMiniGame())
    return Log("animationInProgress: {}", puzzle->node->name);
  if (!isBlockerActive()) ZoomZoneController::instance->CloseLastZoomZone(true);
}

void InputManager::EnableInputs() { SetInputEnabled(true); }
void InputManager::DisableInputs() { SetInputEnabled(false); }
bool InputManager::isBlockerActive() const { return !controller->node->IsActive(); }
void InputManager::ForceRelease() { controller->ForceRelease(); }

void InputManager::SetInputEnabled(bool enabled) {
  // A plain switch, not a count: one EnableInputs undoes any number of DisableInputs.
  controller->node->SetActive(enabled);
  // Not `enabled`: switching off releases the finger, and that may switch input on again.
  if (UI_blocker) UI_blocker->SetActive(isBlockerActive());
}

void InputManager::DisableInputsForDuration(float seconds) {
  DisableInputs();
  // Drops the timer of an earlier call, which would end this block too soon. After calls for 2 s
  // at 0 s and again at 1 s, input returns at 3 s, not at 2 s.
  Cancel(&InputManager::EnableInputs);
  After(seconds, &InputManager::EnableInputs);
}

void InputManager::DisableInputsForAnimationTime(const AnimationClip& clip, float speed) {
  // A clip of 3 s at speed 2 blocks input for 1.5 s. The speed must not be zero.
  DisableInputsForDuration(clip.Length() / speed);
}

Ref<MiniGameInputController> InputManager::AnimatingMiniGame() const {
  for (const Ref<MiniGameInputController>& puzzle : miniGameInputControllers) {
    if (puzzle && puzzle->isAnimationActive) return puzzle;
  }
  return nullptr;
}

bool InputManager::isHoldingSomething() const {
  const auto isPlainDraggable = [](const Ref<InteractableObject>& each) {
    // Compares the exact type, so objects of classes derived from DraggableObject do not count and
    // leave pinching allowed.
    return each && each->isActive && &each->GetType() == &TypeOf<DraggableObject>();
  };
  return activeInteractableCollection &&
         activeInteractableCollection->interactables.Any(isPlainDraggable);
}

void InputManager::MiniGameSkipped(std::string miniGameId) {
  // The id is not filtered here; each puzzle in the list gets it.
  TellMiniGames([&](auto& puzzle) { puzzle.MiniGameSkipped(miniGameId); });
}

// Lets a handler pass the touch on. During a press, a collection set by a puzzle is replaced by
// the one under the finger, while one set from MouseDown stays for the holds that follow.
void InputManager::SetActiveInteractableCollection(Ref<InteractableCollection> collection) {
  activeInteractableCollection = collection;
}

Ref<InteractableCollection> InputManager::RaycastInteractable(Vec3 position) const {
  return InteractableCollection::At(mainCam->ScreenToWorld(position));
}

void InputManager::StartZooming(Vec3 worldPoint) {
  CameraMoveController::instance->SetZoomDirection(worldPoint);
}

void InputManager::ZoomBy(float pixels) {
  // Positive when the fingers move apart.
  CameraMoveController::instance->ChangeOrtographicSizeBy(pixels);
}

void InputManager::ZoomEnded() { CameraMoveController::instance->StopZoom(); }
// Reads a static member, so unlike the calls around it this needs no camera controller to exist.
bool InputManager::IsZoomEnabled() const { return CameraMoveController::zoomEnabled; }
void InputManager::MoveCameraBy(Vec3 worldDelta) {
  CameraMoveController::instance->MoveBy(worldDelta);
}
// The controller works out the movement and hands it back through MoveCameraBy.
void InputManager::MoveWithInput() { controller->PanMove(); }

}  // namespace game::level
