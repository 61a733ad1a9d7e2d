#include "engine/input/input.h"

#include <utility>

namespace engine {

void Input::SetCovered(bool covered) {
  if (covered != bool(cover)) cover = covered ? std::make_shared<Input>() : nullptr;
}

void Input::PassEventsToCover() {
  for (const Event& event : std::exchange(events, {})) cover->events.push_back(event);
  cover->BeginFrame();
  for (Touch& touch : touches) touch.phase = TouchPhase::Cancelled;
  backDown = false;
}

void Input::BeginFrame() {
  touches.RemoveIf([](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.movement = {};
  }
  backEdge = false;
  if (cover) PassEventsToCover();
  while (!events.empty() && Take(events.front())) events.pop_front();
  if (!touches.empty()) pointer = touches[0].position;
}

bool Input::Take(const Event& event) {
  switch (event.kind) {
    case Event::Hover:
      pointer = event.position;
      return true;
    case Event::BackDown:
    case Event::BackUp:
      return TakeBackKey(event.kind == Event::BackDown);
    default:
      return TakeTouch(event);
  }
}

bool Input::TakeTouch(const Event& event) {
  const auto touch = std::find_if(touches.begin(), touches.end(),
                                  [&](const Touch& other) { return other.id == event.id; });
  if (touch == touches.end()) {
    if (event.kind != Event::Press) return true;
    // A quick second tap must not look like a second finger.
    if (PointerWentUp()) return false;
    touches.Add({event.id, TouchPhase::Began, event.position, {}});
    return true;
  }
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
  if (event.kind == Event::Cancel) {
    touch->phase = TouchPhase::Cancelled;
    return true;
  }
  touch->movement += event.position - touch->position;
  touch->position = event.position;
  if (touch->movement != Vec2()) touch->phase = TouchPhase::Moved;
  // A finger lets go in a frame of its own, after the frame in which it last moved, so that what
  // follows it (an item pulled from the bar, a dragged piece) sees where it went while still held.
  if (event.kind == Event::Release && touch->phase != TouchPhase::Moved) {
    touch->phase = TouchPhase::Ended;
    return true;
  }
  return event.kind != Event::Release;
}

bool Input::TakeBackKey(bool down) {
  if (down == backDown) return true;
  if (backEdge) return false;
  backDown = down;
  backEdge = true;
  return true;
}

}  // namespace engine
