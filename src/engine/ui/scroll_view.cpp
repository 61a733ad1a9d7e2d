#include "engine/ui/scroll_view.h"

#include <glm/common.hpp>

#include "engine/ui/interface.h"

namespace engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kLeastSpeed = 10;
// How far each frame of a drag pulls the velocity towards its own.
constexpr float kVelocityBlend = 0.4f;
// Smaller differences, of a distance or of a bar's value, are rounding.
constexpr float kLeastMove = 1e-2f;
constexpr float kLeastBarChange = 1e-4f;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Fields(FIELD(content), FIELD(horizontal), FIELD(vertical), FIELD(horizontalBar),
              FIELD(verticalBar));
}

// Content that fits is read from its top left.
Vec2 ScrollView::Position() const {
  const Vec2 slack = Slack(), scrolled = Scrolled();
  return {slack.x > 0 ? Clamp01(scrolled.x / slack.x) : 0,
          slack.y > 0 ? Clamp01(scrolled.y / slack.y) : 1};
}

void ScrollView::SetPosition(Vec2 fractions) {
  Interface::Current().LayOutChanges();
  velocity = {};
  ScrollTo(fractions * Slack());
}

void ScrollView::OnCreate() {
  for (const int axis : {0, 1}) {
    if (!Bar(axis)) continue;
    Bar(axis)->vertical = axis == 1;
    Bar(axis)->onValueChanged.Add(this, [this, axis](float value) { FollowBar(axis, value); });
  }
}

void ScrollView::OnEnable() { Interface::Current().scrollViews.Add(this); }

void ScrollView::OnDisable() {
  Interface::Current().scrollViews.Remove(this);
  dragging = false;
  velocity = {};
}

// A drag across the list is left to its items.
bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const Vec2 moved = glm::abs(event.position - event.pressPosition);
  const int axis = moved.x > moved.y ? 0 : 1;
  return content && FreeAxes()[axis] * Slack()[axis] > 0;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  dragging = true;
  velocity = {};
  lastPointer = event.In(*content->node->Parent());
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 pointer = event.In(*content->node->Parent());
  const Vec2 moved = (pointer - std::exchange(lastPointer, pointer)) * FreeAxes();
  ScrollTo(Scrolled() - moved);
  if (RealDeltaTime() > 0) velocity = Lerp(velocity, moved / RealDeltaTime(), kVelocityBlend);
}

void ScrollView::Settle() {
  if (!content) return;
  ScrollTo(Scrolled() - (dragging ? Vec2() : Glide()));
  UpdateBars();
}

// Gives the distance that a fling covers in this frame.
Vec2 ScrollView::Glide() {
  velocity *= FreeAxes() * std::pow(kSpeedLeftAfterASecond, RealDeltaTime());
  if (Length(velocity) < kLeastSpeed) velocity = {};
  return velocity * RealDeltaTime();
}

void ScrollView::FollowBar(int axis, float value) {
  if (updatingBars || !content) return;
  Interface::Current().LayOutChanges();
  Vec2 fractions = Position();
  fractions[axis] = value;
  SetPosition(fractions);
}

void ScrollView::UpdateBars() {
  updatingBars = true;
  for (const int axis : {0, 1}) {
    if (!Bar(axis)) continue;
    const float window = Window().Size()[axis], position = Position()[axis];
    Bar(axis)->SetShareInView(window > 0 ? window / (window + Slack()[axis]) : 1);
    if (std::abs(Bar(axis)->Value() - position) > kLeastBarChange) Bar(axis)->SetValue(position);
  }
  updatingBars = false;
}

Rect ScrollView::Window() const { return Box::AreaOf(*content->node->Parent()); }

// How much larger than the window the content is.
Vec2 ScrollView::Slack() const { return glm::max(content->Size() - Window().Size(), Vec2()); }

// From the content's bottom left corner to the window's.
Vec2 ScrollView::Scrolled() const {
  return Window().min - Vec2(content->node->LocalPosition()) - content->LocalRect().min;
}

void ScrollView::ScrollTo(Vec2 distance) {
  const Vec2 slack = Slack();
  Vec2 move = Scrolled() - glm::clamp(distance, Vec2(), slack);
  for (const int axis : {0, 1}) {
    if (slack[axis] <= 0) move[axis] = -shift[axis];
  }
  if (Length(move) < kLeastMove) return;
  shift += move;
  content->node->SetLocalPosition(content->node->LocalPosition() + WithZ(move, 0));
}

}  // namespace engine
