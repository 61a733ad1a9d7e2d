#pragma once

#include "engine/ui/pointer.h"

namespace engine {

// Turns the first finger, or the hovering mouse, into events for the listeners on the canvases.
class PointerRouter {
 public:
  void Route(const Input& input);

 private:
  const Touch* FollowedTouch(const Input& input);
  void Hover(const Ref<Node>& target);
  void Press(const Ref<Node>& hit);
  void Drag();
  void BeginDrag();
  void Release(bool cancelled);

  PointerEvent event;
  std::optional<int> finger;
  Ref<Node> hovered;
  Ref<Node> firstHit;  // where the finger came down
  Ref<Node> pressed;
  Ref<Component> dragged;
};

}  // namespace engine
