#pragma once

#include "engine/prelude.h"

namespace engine {

// Screen pixels, from the bottom left.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;

  // The pointer in a node's own space, as that node's canvas shows it.
  Vec2 In(const Node& node) const;
};

// A component that keeps the pointer from whatever lies behind its node's box.
class PointerTarget {
 public:
  virtual bool CatchesPointer() const { return true; }

 protected:
  ~PointerTarget() = default;
};

// For components on a canvas that react to the pointer. An event goes to the nearest node with
// running listeners, from the one that was hit upwards. Only the first finger counts.
class PointerListener : public virtual PointerTarget {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Goes to whoever heard the press, wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Follows OnPointerUp if the pointer is still on the node and no drag has taken it away.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~PointerListener() = default;
};

// The same for drags, so that a list can be dragged by the buttons in it.
class DragListener : public virtual PointerTarget {
 public:
  // Asked once the pointer has left the place of its press; refusing offers it to those above.
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};

// Catches the pointer all over its box without being seen.
class Blocker : public Component, public PointerTarget {};

// The frontmost node of any canvas that catches the pointer at a screen point, or none.
Ref<Node> InterfaceAt(Vec2 screenPoint);

}  // namespace engine
