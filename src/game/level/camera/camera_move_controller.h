#pragma once

#include "game/prelude.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

namespace game::level {

// Pans, zooms and eases the room camera, and keeps its view inside the background, which is
// centred on the origin.
class CameraMoveController : public Component {
 public:
  static void Describe(Type<CameraMoveController>& type);

  void Setup();
  void ReturnToDefault();
  void SetupCameraForBackground(Ref<BoxCollider> collider);
  void SetUpCameraAfterGoodDrop() {}

  // Panning. `movement` is the finger's, in world units at the widest view.
  void BeginTouch() { startMove = false; }
  void MoveBy(Vec3 movement);
  void StopMove();
  void ZoomZoneOpened();
  // Scrolls towards the edge that a dragged thing is held at, but not while the finger is over
  // another thing of the room: the player is aiming at that.
  void CheckCameraMoveWithAssetDrag(const Node* dragged = nullptr);

  // Pinching. `spread` is the growth of the distance between the fingers, in pixels.
  void SetZoomDirection(Vec3 worldPoint);
  void ChangeOrtographicSizeBy(float spread);
  void StopZoom();
  // Ignored while a minigame is current.
  void SetZoomEnabled(bool value);

  // Eased moves.
  void MoveCameraToPosition(Vec3 target, bool zoomIn);
  void ResetCameraPostionAndZoomWithEvent() { MoveCameraToPosition({}, false); }
  void ZoomOutLearp() { MoveCameraToPosition({0, 0, cameraZPos}, false); }

  void SetCameraPosition(Vec3 position);
  void SetCameraOrtographicSize(float size);
  Vec3 ClampBaseOnViewport(Vec3 position) const;
  // How far from the origin a camera of this size may go.
  float getMaxXAtZero(float size) const;
  float getMaxYAtZero(float size) const;

  Vec3 GetCameraPosition() const;
  Vec3 GetMainCamPos() const;
  Vec3 GetCenterOfTheScreenWorldPoint() const;
  bool IsZoomEnabled() const { return zoomEnabled; }
  // The room is pinched closer than its widest view.
  bool IsZoomedIn() const;
  float GetStartOrtographicSize() const { return startOrtographicSize; }
  float GetScrollVelocity() const { return velocityScrolling; }
  void SetScrollVelocity(float value) { velocityScrolling = value; }
  bool isCameraMoving() const { return movingCamera; }

  static inline Ref<CameraMoveController> instance;
  static inline PerWorld<bool> moveEnabled{true};
  static inline PerWorld<bool> zoomEnabled{true};

  Ref<Camera> mainCam;
  bool movingCamera = false;  // an eased move runs

 private:
  // The last three steps of a gesture, from which its inertia is taken.
  template <class Step>
  struct RecentSteps {
    void Push(Step step) { steps = {steps[1], steps[2], step}; }
    Step Sum() const { return steps[0] + steps[1] + steps[2]; }

    std::array<Step, 3> steps{};
  };

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void SetClampBaseOnBackground();
  Vec2 Slack(float size) const;
  bool IsBetweenZoomLimits() const;
  void StartMove();
  bool IsOverAnotherThing(Vec3 worldPoint, const Node* dragged) const;
  void StopInertia();
  Routine Scrolling(Vec3 aim);
  Routine ZoomVelocity(float velocity);
  Routine MoveToPoint(Vec3 target, bool zoomIn);
  Routine EaseTo(Vec3 position, float size);

  float backgroundZ = 0;
  float cameraZPos = -35;
  float velocityScrolling = 1.8f;
  float minOrtographicSize = 3.9f;
  float zoomSpeed = 0.005f;  // size per pixel of pinch
  float zoomPen = 0.93f;     // what a frame leaves of the zoom's inertia
  float velocityZoom = 8.18f;
  float cameraToHintPointSpeed = 0.75f;  // seconds for each phase of an eased move
  Ref<Node> leftFillScreen;
  Ref<Node> rightFillScreen;

  Ref<BoxCollider> backgroundCollider;
  float startOrtographicSize = 0;
  bool startMove = false;  // a pan is in progress
  RecentSteps<Vec3> deltaCamPosition;
  RecentSteps<float> deltaZoom;
  Vec3 zoomInPosition;
  float timeHoldingInDragZone = 0;
  RoutineHandle panInertia;
  RoutineHandle zoomInertia;
  RoutineHandle easedMove;
};

}  // namespace game::level
