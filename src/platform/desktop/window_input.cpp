/*
 * Feeds the window's events into the game's input as touches. Take handles an event when it
 * arrives, but a turn of the wheel only adds to owedReach, which Advance pays out frame by frame
 * as two invented fingers moving apart or together. A mouse button or a real finger going down
 * first ends that pinch, so the invented fingers are lifted before the new touch begins.
 * SetWindowSize must be kept up to date, since every position is scaled by it.
 */
#include "platform/desktop/window_input.h"

#include <SDL_events.h>

namespace platform {

using namespace engine;

namespace {

// Touch ids. Real fingers count up from the last.
constexpr int kMouse = 0, kFirstOfPinch = 1, kFirstFinger = 3;

constexpr float kReachPerNotch = 40;  // pixels
constexpr float kStartingReach = 20000;
// The share of the wheel's turn that each frame catches up, which smooths the notches.
constexpr float kPinchEasing = 0.25f;
// The fingers rest before they lift, so that the zoom is not flung.
constexpr int kRestingFrames = 4;

}  // namespace

// Both points must be above zero, because MoveMouse divides by them.
void WindowInput::SetWindowSize(IVec2 inPixels, IVec2 inPoints) {
  pixels = inPixels;
  points = inPoints;
}

void WindowInput::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return MoveMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // The pointer moves first, so that the press lands where the event says even if no motion
      // came before it.
      MoveMouse(event.button.x, event.button.y);
      return SetMouseButton(event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL:
      if (!mouseDown && fingers.empty()) owedReach += event.wheel.preciseY * kReachPerNotch;
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TakeFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        input.SetBackKey(event.type == SDL_KEYDOWN);
      }
  }
}

void WindowInput::MoveMouse(int x, int y) {
  // Turns y upwards and points into pixels: at 800x600 points and 1600x1200 pixels, (100, 150)
  // becomes (200, 900).
  const Vec2 position = Vec2(x, points.y - static_cast<float>(y)) * pixels / points;
  if (std::exchange(mouse, position) == position) return;
  mouseDown ? input.Move(kMouse, mouse) : input.Hover(mouse);
}

void WindowInput::SetMouseButton(bool down) {
  if (std::exchange(mouseDown, down) == down) return;
  EndPinch();
  down ? input.Press(kMouse, mouse) : input.Release(kMouse, mouse);
}

void WindowInput::TakeFinger(const SDL_Event& event) {
  const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * pixels;
  if (event.type == SDL_FINGERDOWN) {
    EndPinch();
    // The count is not reset, so a finger that returns under the same system id gets a new touch
    // id.
    return input.Press(fingers[event.tfinger.fingerId] = kFirstFinger + fingersSeen++, position);
  }
  const auto finger = fingers.find(event.tfinger.fingerId);
  if (finger == fingers.end()) return;
  if (event.type == SDL_FINGERMOTION) return input.Move(finger->second, position);
  input.Release(finger->second, position);
  fingers.erase(finger);
}

void WindowInput::Advance() {
  const bool turning = std::abs(owedReach) >= 1;
  if (!pinch) {
    if (std::exchange(pointerAstray, false)) input.Hover(mouse);
    if (!turning) return;
    pinch = Pinch{mouse, kStartingReach};
    for (const int i : {0, 1}) input.Press(kFirstOfPinch + i, pinch->Finger(i));
  } else if (turning) {
    // One notch owes 40 pixels, paid as 10, 7.5, 5.6 and so on, until less than one is left.
    const float step = owedReach * kPinchEasing;
    owedReach -= step;
    pinch->reach += step;
    pinch->idleFrames = 0;
    for (const int i : {0, 1}) input.Move(kFirstOfPinch + i, pinch->Finger(i));
  } else if (++pinch->idleFrames > kRestingFrames) {
    EndPinch();
  }
}

void WindowInput::EndPinch() {
  owedReach = 0;
  if (!pinch) return;
  for (const int i : {0, 1}) input.Release(kFirstOfPinch + i, pinch->Finger(i));
  pinch.reset();
  // The next Advance hovers at the mouse again, and IsIdle stays false until it has.
  pointerAstray = true;
}

void WindowInput::CancelTouches() {
  EndPinch();
  // With the state cleared here, a release that still arrives finds nothing held and is ignored.
  if (std::exchange(mouseDown, false)) input.CancelTouch(kMouse);
  for (const auto& [systemId, id] : std::exchange(fingers, {})) input.CancelTouch(id);
}

}  // namespace platform
