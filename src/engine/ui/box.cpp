/*
 * Works out where each box lies and how large it is, then moves its node there. Place() follows
 * the anchors in the parent's rectangle, while SizeWithin() and PlaceAt() serve a layout that
 * hands out cells; both ways take open sizes from SizeGiven(). MoveTo() records the position and
 * the parent it leaves the node with, and Offset() compares the node with that record to tell
 * whether something else has moved it since. A changed size, margin, anchor or pivot goes through
 * Refresh(), which also asks Interface for a new layout.
 */
#include "engine/ui/box.h"

#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

class EdgesCodec : public PlainCodec<Edges> {
 public:
  std::string Name() const override { return "Edges"; }

  void Read(void* value, const Json& json, Reader& reader) const override {
    List<float> sides;
    CodecOf<List<float>>().Read(&sides, json, reader);
    const int count = sides.Count();
    if (reader.Expect(count == 1 || count == 2 || count == 4, json, "one, two or four numbers")) {
      // The modulo spreads short lists: [8] gives 8 on all sides, and [8, 4] gives left 8, top 4,
      // right 8, bottom 4. An empty list fails the check first, so count is never zero here.
      Cast(value) = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
    }
  }

  Json Write(const void* value, EnumStyle) const override {
    const Edges& edges = Cast(value);
    return Json::Array({edges.left, edges.top, edges.right, edges.bottom});
  }
};

Rect FractionsOf(Anchor anchor) {
  switch (anchor) {
    case Anchor::Stretch:
      return {{0, 0}, {1, 1}};
    case Anchor::StretchTop:
      return {{0, 1}, {1, 1}};
    case Anchor::StretchBottom:
      return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft:
      return {{0, 0}, {0, 1}};
    case Anchor::StretchRight:
      return {{1, 0}, {1, 1}};
    case Anchor::StretchX:
      return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::StretchY:
      return {{0.5f, 0}, {0.5f, 1}};
    default:
      // The first nine anchors stand in the same order as in Align, so the cast keeps their
      // meaning. The rectangle has no extent, so neither axis stretches.
      return Rect::Around(FractionsOf(static_cast<Align>(anchor)), {});
  }
}

Measurable* ContentOf(const Node& node) {
  Measurable* last = nullptr;
  for (const auto& component : node.Components()) {
    auto* content = dynamic_cast<Measurable*>(component.get());
    if (content && component->IsEnabled()) last = content;
  }
  return last;
}

}  // namespace

Vec2 FractionsOf(Align align) {
  const int index = static_cast<int>(align);
  // Right has index 5, which gives (2, 1) / 2 = (1, 0.5). Rows count down from the top while y
  // points up.
  return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

template <>
const Codec& CodecOf<Edges>() {
  static const EdgesCodec codec;
  return codec;
}

void Box::Describe(Type<Box>& type) {
  type.Fields(FIELD(anchor), FIELD(anchors), FIELD(pivot), PROPERTY("size", WantedSize, SetSize),
              PROPERTY("offset", Offset, SetOffset), PROPERTY("margins", Margins, SetMargins),
              FIELD(maxSize), FIELD(ignoreLayout));
}

Rect Box::AreaOf(const Node& node) {
  if (const Box* box = node.Peek<Box>()) return box->LocalRect();
  const Canvas* canvas = node.Peek<Canvas>();
  if (canvas && canvas->IsOutermost()) return Rect::Around({}, canvas->Size());
  return node.Parent() ? AreaOf(*node.Parent()) : Rect();
}

Vec2 Box::Offset() const {
  const Vec2 position = node->LocalPosition();
  // A node that got both a new parent and a new position keeps the place it was given; with the
  // old position it keeps its old offset instead.
  if (HasNewParent() && position != placedAt) return position - AnchorPoint(Span());
  return offset + (position - placedAt);
}

void Box::SetOffset(Vec2 value) {
  offset = value;
  placedAt = node->LocalPosition();
  if (placed) Place();
}

Rect Box::Anchors() const { return anchors ? *anchors : FractionsOf(anchor); }

void Box::SetAnchor(Anchor value) {
  anchor = value;
  anchors.reset();
  Refresh();
}

Vec2 Box::SizeWithin(Vec2 room) const {
  Vec2 fixed = size;
  for (const int axis : {0, 1}) {
    if (Stretches(axis) && room[axis] >= 0) {
      fixed[axis] = std::max(room[axis] - margins.Total()[axis], 0.0f);
    }
  }
  return SizeGiven(fixed);
}

void Box::PlaceAt(const Rect& cell) {
  actualSize = cell.Size();
  // A child that is being animated is left alone for as long as its cell stays where it is.
  const Vec2 position = AnchorPoint(cell);
  if (!placed || HasNewParent() || position != placedAt) MoveTo(position);
}

void Box::Place() {
  if (Layout::Governs(*this)) return;
  const Rect span = Span();
  Vec2 fixed = size;
  for (const int axis : {0, 1}) {
    if (Stretches(axis)) fixed[axis] = std::max(span.Size()[axis], 0.0f);
  }
  actualSize = SizeGiven(fixed);
  // Must come before MoveTo(), which overwrites placedAt: with offset 10 and a node moved from 110
  // to 130 since, this yields 30.
  offset = Offset();
  MoveTo(AnchorPoint(span) + offset);
}

void Box::OnCreate() { Place(); }

void Box::OnEnable() {
  Interface::Current().boxes.Add(this);
  Interface::Current().RequestLayout(*node);
}

void Box::OnDisable() {
  Interface::Current().boxes.Remove(this);
  if (Layout::Governs(*this)) Interface::Current().RequestLayout(*node);
}

void Box::Refresh() {
  if (placed) Place();
  if (IsRunning()) Interface::Current().RequestLayout(*node);
}

Rect Box::Span() const {
  const Rect area = margins.Inside(AreaOf(*node->Parent()));
  const Rect fractions = Anchors();
  return {area.min + area.Size() * fractions.min, area.min + area.Size() * fractions.max};
}

// Hidden content is not measured, so that no font is opened for it.
Vec2 Box::SizeGiven(Vec2 fixed) const {
  // Width comes before height, because the content's height is measured for the final width, cap
  // included. A size that is already given is not capped.
  for (const int axis : {0, 1}) {
    if (fixed[axis] >= 0) continue;
    Measurable* content = node->IsActiveInHierarchy() ? ContentOf(*node) : nullptr;
    fixed[axis] = content ? content->Measure(fixed.x)[axis] : 0;
    if (maxSize[axis] >= 0) fixed[axis] = std::min(fixed[axis], maxSize[axis]);
  }
  return fixed;
}

void Box::MoveTo(Vec2 position) {
  node->SetLocalPosition(WithZ(position, node->LocalPosition().z));
  placedAt = position;
  placedIn = node->Parent();
  placed = true;
}

}  // namespace engine
