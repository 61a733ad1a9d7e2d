#pragma once

#include "game/prelude.h"

namespace engine {
struct AnimationClip;
class Camera;
}  // namespace engine

namespace game::level {

class Controller;
class InteractableCollection;
class MiniGameInputController;

// The door through which every touch enters a room. Puzzles hear the whole screen; a named object
// hears the touch that began on it. Positions are screen pixels, with z = 0.
class InputManager : public Component {
 public:
  static void Describe(Type<InputManager>& type);

  // From the touch reader.
  void Pressed(Vec3 position);
  void Holding(Vec3 position);
  void Relesed(Vec3 position);
  void SystemBackDownButton();
  void SystemBackButton();

  // Plain switches: one EnableInputs undoes any number of DisableInputs.
  void EnableInputs();
  void DisableInputs();
  // Replaces the timer of an earlier call.
  void DisableInputsForDuration(float seconds);
  void DisableInputsForAnimationTime(const AnimationClip& clip, float speed = 1);
  bool isBlockerActive() const;
  void ForceRelease();

  bool IsMiniGameAnimationInProgress() const { return bool(AnimatingMiniGame()); }
  // Whether the finger holds a plain DraggableObject; its subclasses do not count.
  bool isHoldingSomething() const;
  void MiniGameSkipped(std::string miniGameId);
  // Hands the rest of the current touch to another object.
  void SetActiveInteractableCollection(Ref<InteractableCollection> collection);
  Ref<InteractableCollection> RaycastInteractable(Vec3 position) const;

  // Gestures that go to the room camera.
  void StartZooming(Vec3 worldPoint);
  void ZoomBy(float pixels);
  void ZoomEnded();
  bool IsZoomEnabled() const;
  void MoveCameraBy(Vec3 worldDelta);
  // Pans by the finger's movement since the previous call.
  void MoveWithInput();

  static inline Ref<InputManager> instance;
  static inline Ref<Camera> mainCam;
  static inline Ref<Node> mainCamTransform;

  Ref<Camera> staticCamera;  // does not follow the view, so pan steps can be measured in it
  Ref<Node> UI_blocker;
  float levelZ = 0;
  float clickDelta = 0.2f;  // squared world units
  Signal<> systemBackButton;
  Signal<> systemBackDownButton;
  List<Ref<MiniGameInputController>> miniGameInputControllers;
  bool isPressed = false;
  Ref<InteractableCollection> activeInteractableCollection;

 private:
  struct Press {
    float time = 0;  // real time
    Vec3 worldPoint;
    bool hitSomething = false;
  };

  void OnCreate() override;
  void OnStart() override;
  void SetInputEnabled(bool enabled);

  template <class Call>
  void TellMiniGames(const Call& call);
  template <class Call>
  void TellInteractables(const Call& call);
  Ref<MiniGameInputController> AnimatingMiniGame() const;
  bool IsClick(Vec3 worldPoint, bool hitSomething) const;
  void DetectShake();
  void OneShake();

  Ref<Controller> controller;
  Press press;
  float previousMovementX = 0;
  List<float> shakeTimes;  // real times of the latest reversals
};

}  // namespace game::level
