/*
 * Follows one finger, or the mouse, and tells listeners of hovers, presses, clicks and drags.
 * Route stores the position in the shared event, updates the hover, and then handles either a
 * press or a drag and possibly a release. The order matters: Press takes its target from the hover
 * just updated, and a drag clears the hover, which is what keeps Release from sending a click.
 */
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

// How far a finger moves before it drags, as a fraction of the screen's height.
constexpr float kDragDistance = 0.02f;

template <class Listener>
Listener* AsListener(const Ref<Component>& component) {
  auto* listener = dynamic_cast<Listener*>(component.Get());
  // Tell repeats this check for every event, so a listener that has stopped running since the
  // press hears nothing more. A null component gives null, which lets callers pass an empty drag
  // target.
  return listener && component->IsRunning() && listener->CatchesPointer() ? listener : nullptr;
}

// The first listener on or above a node that passes a test.
template <class Listener, class Test>
Ref<Component> FindUpwards(Ref<Node> node, const Test& test) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      const Listener* listener = AsListener<Listener>(component.get());
      if (listener && test(*listener)) return component.get();
    }
  }
  return nullptr;
}

Ref<Node> ListeningNode(const Ref<Node>& hit) {
  const auto listener = FindUpwards<PointerListener>(hit, [](const auto&) { return true; });
  return listener ? listener->node : nullptr;
}

template <class Listener>
void Tell(const Ref<Component>& component, void (Listener::*handler)(const PointerEvent&),
          const PointerEvent& event) {
  if (Listener* listener = AsListener<Listener>(component)) {
    Guarded(component.Get(), [&] { (listener->*handler)(event); });
  }
}

void TellAll(const Ref<Node>& node, void (PointerListener::*handler)(const PointerEvent&),
             const PointerEvent& event) {
  if (!node) return;
  for (const auto& component : node->GetAll<Component>()) Tell(component, handler, event);
}

}  // namespace

void PointerRouter::Route(const Input& input) {
  const Touch* touch = FollowedTouch(input);
  const Vec2 position = touch ? touch->position : input.PointerPosition();
  // The exchange stores the position even when returning early. A finger that keeps still goes on,
  // since its phase may have changed.
  if (std::exchange(event.position, position) == position && !touch) return;

  const Ref<Node> hit = InterfaceAt(position);
  Hover(dragged ? nullptr : ListeningNode(hit));
  if (!touch) return;
  if (touch->phase == TouchPhase::Began) return Press(hit);
  Drag();
  if (touch->IsOver()) Release(touch->phase == TouchPhase::Cancelled);
}

const Touch* PointerRouter::FollowedTouch(const Input& input) {
  if (input.PointerWentDown()) finger = input.Touches().front().id;
  for (const Touch& touch : input.Touches()) {
    // An empty finger equals no id, so after a release nothing is followed until the next press.
    if (touch.id == finger) return &touch;
  }
  return nullptr;
}

void PointerRouter::Hover(const Ref<Node>& target) {
  if (target == hovered) return;
  TellAll(std::exchange(hovered, target), &PointerListener::OnPointerExit, event);
  TellAll(hovered, &PointerListener::OnPointerEnter, event);
}

void PointerRouter::Press(const Ref<Node>& hit) {
  event.pressPosition = event.position;
  firstHit = hit;
  pressed = hovered;
  TellAll(pressed, &PointerListener::OnPointerDown, event);
}

void PointerRouter::Drag() {
  const float travel = Distance(event.position, event.pressPosition);
  // On a screen 1000 pixels high, a drag needs more than 20 pixels of travel. If every listener
  // refuses, they are asked again on later calls while the finger is that far away.
  if (!dragged && travel > kDragDistance * CurrentScreen().size.y) BeginDrag();
  Tell(dragged, &DragListener::OnDrag, event);
}

void PointerRouter::BeginDrag() {
  // The search starts where the finger came down, even if the pointer is over another node by now.
  dragged = FindUpwards<DragListener>(
      firstHit, [&](const DragListener& listener) { return listener.WantsDrag(event); });
  if (!dragged) return;
  Hover(nullptr);
  Tell(dragged, &DragListener::OnDragBegin, event);
}

void PointerRouter::Release(bool cancelled) {
  finger.reset();
  const Ref<Node> target = std::exchange(pressed, nullptr);
  TellAll(target, &PointerListener::OnPointerUp, event);
  if (!cancelled && target == hovered) TellAll(target, &PointerListener::OnPointerClick, event);
  // A cancelled touch ends its drag too; only the click is withheld.
  Tell(std::exchange(dragged, nullptr), &DragListener::OnDragEnd, event);
}

}  // namespace engine
