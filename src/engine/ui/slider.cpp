#include "engine/ui/slider.h"

#include "engine/ui/canvas_group.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
  type.Fields(FIELD(minValue), FIELD(maxValue), PROPERTY("value", Value, SetAuthoredValue),
              FIELD(vertical), FIELD(interactable), FIELD(fill), FIELD(handle),
              FIELD(onValueChanged))
      .Operations(OPERATION(SetValue));
}

void Slider::SetValue(float wanted) {
  const float clamped = Clamp(wanted, minValue, maxValue);
  if (std::isnan(clamped) || std::exchange(value, clamped) == clamped) return;
  ShowValue();
  onValueChanged(value);
}

// While content is being read, the range may be still to come and nobody must be told.
void Slider::SetAuthoredValue(float wanted) {
  if (IsRunning()) return SetValue(wanted);
  value = wanted;
}

float Slider::PlaceOf(const PointerEvent& event) const {
  const Node& track = handle ? *handle->node->Parent() : *node;
  const Rect area = Box::AreaOf(track);
  return ((event.In(track) - area.min) / area.Size())[Axis()];
}

void Slider::Span(const Ref<Box>& box, float from, float to) const {
  if (!box) return;
  Rect anchors = box->Anchors();
  anchors.min[Axis()] = from;
  anchors.max[Axis()] = to;
  box->SetAnchors(anchors);
}

void Slider::ShowValue() {
  // Anchors that met would stop stretching the fill, and give it a size of its own.
  constexpr float kLeastFill = 1e-4f;
  Span(fill, 0, std::max(Fraction(), kLeastFill));
  Span(handle, Fraction(), Fraction());
}

void Slider::OnDrag(const PointerEvent& event) {
  if (interactable && CanvasGroup::AllowsUseOf(*node)) {
    SetValue(Lerp(minValue, maxValue, FractionAt(event)));
  }
}

void ScrollBar::Describe(Type<ScrollBar>& type) { type.Base<Slider>().Fields(FIELD(handleLength)); }

void ScrollBar::SetShareInView(float share) {
  constexpr float kShortestHandle = 0.1f;
  const float length = Clamp(share, kShortestHandle, 1);
  if (std::exchange(handleLength, length) != length) ShowValue();
}

void ScrollBar::ShowValue() { Span(handle, HandleStart(), HandleStart() + handleLength); }

float ScrollBar::FractionAt(const PointerEvent& event) const {
  return handleLength < 1 ? (PlaceOf(event) - grip) / (1 - handleLength) : Fraction();
}

// A press beside the handle brings its middle there.
void ScrollBar::OnPointerDown(const PointerEvent& event) {
  grip = PlaceOf(event) - HandleStart();
  if (grip < 0 || grip > handleLength) grip = handleLength / 2;
  Slider::OnPointerDown(event);
}

}  // namespace engine
