#pragma once

#include "engine/ui/slider.h"

namespace engine {

// A window onto a larger box, which the player drags and flings. Add a Clip to hide the rest.
class ScrollView : public Component, public DragListener {
 public:
  static void Describe(Type<ScrollView>& type);

  // From (0, 0) with the content's bottom left in view to (1, 1) with its top right.
  Vec2 Position() const;
  void SetPosition(Vec2 fractions);

  Ref<Box> content;         // its parent's box is the window
  bool horizontal = false;  // whether the player can drag that way; the bars work regardless
  bool vertical = false;
  Ref<ScrollBar> horizontalBar;
  Ref<ScrollBar> verticalBar;

 private:
  friend class Interface;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsDrag(const PointerEvent& event) const override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { dragging = false; }

  // Once a frame, after layout: glides, keeps the content in the window and updates the bars.
  void Settle();
  Vec2 Glide();
  void FollowBar(int axis, float value);
  void UpdateBars();
  const Ref<ScrollBar>& Bar(int axis) const { return axis == 0 ? horizontalBar : verticalBar; }
  Vec2 FreeAxes() const { return {horizontal, vertical}; }
  Rect Window() const;
  Vec2 Slack() const;
  Vec2 Scrolled() const;
  void ScrollTo(Vec2 distance);

  bool dragging = false;
  bool updatingBars = false;
  Vec2 shift;  // how far scrolling has moved the content from where it was put
  Vec2 lastPointer;
  Vec2 velocity;  // of the content, in its parent's units a second
};

}  // namespace engine
