#pragma once

#include <deque>
#include <memory>

#include "engine/core/list.h"
#include "engine/core/maths.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger in one frame. Screen positions are pixels from the bottom left corner.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Stationary;
  Vec2 position;
  Vec2 movement;  // since the previous frame

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// The fingers and the back key as this frame sees them. Nothing consumes a touch: the interface
// and the room both see it.
class Input {
 public:
  // In the order in which they came down; a lifted finger stays for one frame, as Ended.
  const List<Touch>& Touches() const { return touches; }

  // The pointer is the oldest finger, or the mouse while there is none.
  Vec2 PointerPosition() const { return pointer; }
  Vec2 PointerMovement() const { return touches.empty() ? Vec2() : touches[0].movement; }
  bool IsPointerDown() const { return !touches.empty() && !touches[0].IsOver(); }
  bool PointerWentDown() const { return !touches.empty() && touches[0].phase == TouchPhase::Began; }
  bool PointerWentUp() const { return !touches.empty() && touches[0].IsOver(); }

  bool BackWentDown() const { return backEdge && backDown; }
  bool BackWentUp() const { return backEdge && !backDown; }

  // The platform's side. However fast these come, every beginning and every end gets a frame.
  void Press(int id, Vec2 position) { events.push_back({Event::Press, id, position}); }
  void Move(int id, Vec2 position) { events.push_back({Event::Move, id, position}); }
  void Release(int id, Vec2 position) { events.push_back({Event::Release, id, position}); }
  void CancelTouch(int id) { events.push_back({Event::Cancel, id, {}}); }
  void Hover(Vec2 position) { events.push_back({Event::Hover, 0, position}); }
  void SetBackKey(bool down) { events.push_back({down ? Event::BackDown : Event::BackUp, 0, {}}); }

  // While something lies over the whole game, this input stays idle and Front() gets everything.
  void SetCovered(bool covered);
  const Input& Front() const { return cover ? *cover : *this; }

  void BeginFrame();

 private:
  struct Event {
    enum Kind { Press, Move, Release, Cancel, Hover, BackDown, BackUp } kind;
    int id;
    Vec2 position;
  };

  // These return false for an event that has to wait for the next frame.
  bool Take(const Event& event);
  bool TakeTouch(const Event& event);
  bool TakeBackKey(bool down);

  void PassEventsToCover();

  std::shared_ptr<Input> cover;
  std::deque<Event> events;
  List<Touch> touches;
  Vec2 pointer;
  bool backDown = false;
  bool backEdge = false;
};

}  // namespace engine
