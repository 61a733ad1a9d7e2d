#pragma once

#include "game/prelude.h"

namespace game::level {

// Reads a pointing device for the input manager. Input is enabled while its node is active.
class Controller : public Component {
 public:
  // Moves the camera by the pointer's movement since the previous call.
  virtual void PanMove() {}
  // Ends a press that is in progress.
  virtual void ForceRelease() {}

 protected:
  // The first step after SetupForCameraMove only drops the anchor, if it may.
  void PanTo(Vec2 screenPoint, bool mayAnchor);
  void SetupForCameraMove() { panAnchor.reset(); }
  static void ReadBackKey();

 private:
  std::optional<Vec3> panAnchor;  // in the static camera's world
};

// One finger presses, holds and releases; two pinch.
class MobileController : public Controller {
 public:
  void PanMove() override;
  void ForceRelease() override;

 private:
  void OnFrame() override;
  double SecondsToFrameWork() const override;
  void OnDisable() override;
  void OnPause(bool paused) override;

  void ReadFinger(const Touch& touch);
  void Release(Vec2 position);
  bool CanPinch() const;
  void ReadPinch(const Touch& first, const Touch& second);
  void EndPinch();

  Vec2 fingerPosition;    // of the first finger, as last read
  Vec2 lastHoldPosition;  // where a press is released whose finger vanished
  bool fingerPressed = false;
  bool isZooming = false;
  bool zoomStoped = false;  // a finger of the pinch was lifted
  float distance = 0;       // pixels between the fingers at the previous zoom step
};

// Reads a single pointer, without gestures. The game itself feeds the mouse in as a finger.
class PcController : public Controller {
 public:
  void PanMove() override;

 private:
  void OnFrame() override;
  double SecondsToFrameWork() const override;
};

}  // namespace game::level
