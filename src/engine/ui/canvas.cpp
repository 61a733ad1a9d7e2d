/*
 * Fits the interface to the screen, draws it and finds what lies under a point. FollowCamera()
 * derives the size in reference pixels, scales the node to match and requests a layout when that
 * size has changed. Draw() and NodeAt() share VisitWithLooks(), so that tints, clips and blocking
 * reach painting and pointing in the same order, back to front. Nested canvases take camera and
 * scale from the outermost one, and a visit from outside passes them by.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Visits a node and its active descendants back to front, but not those of another canvas.
template <class Visit>
void VisitWithLooks(Node& node, const Look& look, const Visit& visit) {
  visit(node, look);
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& child = *node.Child(i);
    if (!child.IsActive() || child.Peek<Canvas>()) continue;
    // Each child starts from its own copy, so that a clip or a fade does not leak to its siblings.
    Look childLook = look;
    ApplyLookOf(child, childLook);
    VisitWithLooks(child, childLook, visit);
  }
}

void PaintGraphics(Painter& painter, const Node& node, const Look& look) {
  if (look.tint.a <= 0) return;
  for (const auto& component : node.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (!graphic || !graphic->IsRunning() || graphic->color.a <= 0) continue;
    painter.SetTransform(look.warp * node.WorldMatrix());
    painter.SetMaterial(graphic->material.Get());
    if (look.clip) painter.PushClip(*look.clip);
    Guarded(graphic, [&] { graphic->Paint(painter, graphic->color * look.tint); });
    if (look.clip) painter.PopClip();
  }
}

bool CatchesPointer(const Node& node) {
  return std::any_of(node.Components().begin(), node.Components().end(), [](const auto& component) {
    const auto* target = dynamic_cast<const PointerTarget*>(component.get());
    return target && component->IsRunning() && target->CatchesPointer();
  });
}

// The upright test comes first, because a node that is scaled to nothing has no space of its own.
bool Covers(const Node& node, Vec2 worldPoint) {
  const Rect area = Box::AreaOf(node);
  // Upright bounds also cover the corners beside a turned box; the second test, in the box's own
  // space, rules those out. The point takes the node's z, so that it lies at the same depth.
  return Apply(node.WorldMatrix(), area).Overlaps({worldPoint, worldPoint}) &&
         area.Contains(node.ToLocal(WithZ(worldPoint, node.Position().z)));
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Base<Renderer>().Fields(FIELD(camera), FIELD(distance), FIELD(referenceSize), FIELD(match));
}

Ref<Camera> Canvas::GetCamera() const {
  const Ref<Camera>& chosen = Outermost().camera;
  return chosen ? chosen : Camera::Main();
}

Vec2 Canvas::Size() const { return PixelSize() / ScaleFactor(); }

float Canvas::ScaleFactor() const {
  const Canvas& scaler = Outermost();
  const Vec2 ratio = PixelSize() / scaler.referenceSize;
  // Blends the two ratios as powers: for twice the reference width and the same height, match 1
  // gives 1, match 0 gives 2, and 0.5 gives about 1.41.
  return std::pow(ratio.x, 1 - scaler.match) * std::pow(ratio.y, scaler.match);
}

void Canvas::FollowCamera() {
  if (!IsOutermost()) return;
  const Vec2 size = Size();
  // Comes before the camera check, since without a camera the size still follows the screen.
  if (std::exchange(laidOutSize, size) != size) Interface::Current().RequestLayout(*node);

  const Ref<Camera> viewer = GetCamera();
  if (!viewer) return;
  node->SetPosition(viewer->node->Position() + Vec3(0, 0, distance));
  // Makes the canvas twice viewer->size high in the world: with 5 and a height of 1080, a
  // reference pixel is 10 / 1080 units. Dividing by the parent's scale cancels what the node
  // inherits.
  node->SetLocalScale(Vec3(2 * viewer->size / size.y) / node->Parent()->LossyScale());
}

Node* Canvas::NodeAt(Vec2 screenPoint) const {
  const Ref<Camera> viewer = GetCamera();
  if (!viewer) return nullptr;
  const Vec2 point = viewer->ScreenToWorld(screenPoint);
  Node* frontmost = nullptr;
  VisitWithLooks(*node, LookOf(*node), [&](Node& each, const Look& look) {
    const bool reachable = look.blocksPointer && (!look.clip || look.clip->Contains(point));
    // Later nodes lie in front, so each hit replaces the one before it.
    if (reachable && CatchesPointer(each) && Covers(each, point)) frontmost = &each;
  });
  return frontmost;
}

Rect Canvas::LocalBounds() const { return Box::AreaOf(*node); }

bool Canvas::IsSeenBy(const Camera& viewer) const { return GetCamera() == &viewer; }

void Canvas::Draw(Painter& painter) {
  VisitWithLooks(*node, LookOf(*node),
                 [&](const Node& each, const Look& look) { PaintGraphics(painter, each, look); });
}

// Hidden parts are placed too, so that the game can point at them before it shows them.
void Canvas::OnCreate() {
  FollowCamera();
  if (IsOutermost()) RebuildLayout(*node, Inactive::Include);
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  Interface::Current().canvases.Add(this);
  FollowCamera();
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  Interface::Current().canvases.Remove(this);
}

const Canvas& Canvas::Outermost() const {
  const Ref<Canvas> outer = node->Parent()->GetAbove<Canvas>();
  return outer ? outer->Outermost() : *this;
}

// A window that has no area must not bring infinities into the layout.
Vec2 Canvas::PixelSize() const {
  const Ref<Camera> viewer = GetCamera();
  const Vec2 pixels = viewer ? viewer->PixelRect().Size() : Vec2(CurrentScreen().size);
  return {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
}

}  // namespace engine
