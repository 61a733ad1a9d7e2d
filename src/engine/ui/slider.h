#pragma once

#include "engine/ui/box.h"
#include "engine/ui/pointer.h"

namespace engine {

// A value that the player sets by pressing or dragging along its box. It rises to the right, or
// upwards.
class Slider : public Component, public PointerListener, public DragListener {
 public:
  static void Describe(Type<Slider>& type);

  float Value() const { return value; }
  // Clamps, and raises onValueChanged if that is a change.
  void SetValue(float wanted);

  float minValue = 0;
  float maxValue = 1;
  bool vertical = false;
  bool interactable = true;
  Ref<Box> fill;    // stretches from the start of its parent to the value
  Ref<Box> handle;  // is anchored at the value
  CallbackList<float> onValueChanged;

 protected:
  int Axis() const { return vertical ? 1 : 0; }
  float Fraction() const { return InverseLerp(minValue, maxValue, value); }
  // The pointer's place along the handle's parent, from 0 to 1 inside it.
  float PlaceOf(const PointerEvent& event) const;
  // Anchors a box between two places along its parent.
  void Span(const Ref<Box>& box, float from, float to) const;
  virtual void ShowValue();
  virtual float FractionAt(const PointerEvent& event) const { return PlaceOf(event); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }

 private:
  void OnEnable() override { ShowValue(); }
  void SetAuthoredValue(float wanted);
  void OnDrag(const PointerEvent& event) override;

  float value = 0;
};

// A slider from 0 to 1 whose handle is as long as the share of a list that is in view.
class ScrollBar : public Slider {
 public:
  static void Describe(Type<ScrollBar>& type);

  void SetShareInView(float share);

 private:
  bool CatchesPointer() const override { return bool(handle); }
  float HandleStart() const { return Fraction() * (1 - handleLength); }
  void ShowValue() override;
  float FractionAt(const PointerEvent& event) const override;
  void OnPointerDown(const PointerEvent& event) override;

  float handleLength = 0.2f;  // as a fraction of the bar
  float grip = 0;             // from the handle's start to the finger, likewise
};

}  // namespace engine
