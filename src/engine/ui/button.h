#pragma once

#include "engine/graphics/image.h"
#include "engine/ui/look.h"
#include "engine/ui/pointer.h"

namespace engine {

// A box to tap. Its looks apply while drawing, so they never touch the colours and the scale that
// the game or an animation has set.
class Button : public Component, public PointerListener, public LookChanger {
 public:
  static void Describe(Type<Button>& type);

  // Running and interactable, as are the groups above it.
  bool IsUsable() const;
  bool IsPressed() const { return held && hovered && interactable; }
  // Raises onClick if it is usable.
  void Click();

  // What the picture on the same node shows in place of its own image; mostly null.
  const Image* ImageOverride() const;
  void ChangeLook(Look& look) const override;

  Callbacks onClick;
  bool interactable = true;
  Color pressedTint{0.85f, 0.85f, 0.85f};
  float pressedScale = 0.96f;
  Color disabledTint{0.7f, 0.7f, 0.7f, 0.7f};  // where there is no disabled image
  Ref<Image> pressedImage;
  Ref<Image> disabledImage;

 private:
  void OnDisable() override { held = hovered = false; }
  void OnPointerDown(const PointerEvent&) override { held = hovered = IsUsable(); }
  void OnPointerUp(const PointerEvent&) override { held = false; }
  void OnPointerClick(const PointerEvent&) override { Click(); }
  void OnPointerEnter(const PointerEvent&) override { hovered = true; }
  void OnPointerExit(const PointerEvent&) override { hovered = false; }

  bool held = false;
  bool hovered = false;
};

}  // namespace engine
