#pragma once

#include <cmath>
#include <map>
#include <optional>

#include "engine/input/input.h"

union SDL_Event;

namespace platform {

// Turns the window's events into touches: the mouse is a finger, its wheel is a pinch, and Escape
// is the back key.
class WindowInput {
 public:
  explicit WindowInput(engine::Input& input) : input(input) {}

  void SetWindowSize(engine::IVec2 inPixels, engine::IVec2 inPoints);
  void Take(const SDL_Event& event);
  // Call before each frame; the wheel's pinch takes several.
  void Advance();
  // Whether the frames to come would add nothing until the next event.
  bool IsIdle() const { return !pinch && !pointerAstray && std::abs(owedReach) < 1; }
  // For a window that will not hear of their lifting.
  void CancelTouches();

 private:
  // Two fingers level with the mouse. They are far outside the window, where they touch nothing.
  struct Pinch {
    engine::Vec2 centre;
    float reach = 0;  // pixels from the centre to each finger
    int idleFrames = 0;

    engine::Vec2 Finger(int index) const {
      return centre + engine::Vec2(index ? reach : -reach, 0);
    }
  };

  void MoveMouse(int x, int y);
  void SetMouseButton(bool down);
  void TakeFinger(const SDL_Event& event);
  void EndPinch();

  engine::Input& input;
  engine::Vec2 pixels{1}, points{1};
  engine::Vec2 mouse;
  bool mouseDown = false;
  std::map<std::int64_t, int> fingers;  // from the system's ids to ours
  int fingersSeen = 0;
  std::optional<Pinch> pinch;
  float owedReach = 0;
  bool pointerAstray = false;  // a pinch has left the pointer outside the window
};

}  // namespace platform
