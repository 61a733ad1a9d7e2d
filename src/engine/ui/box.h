#pragma once

#include "engine/prelude.h"

namespace engine {

// One of the nine points of a rectangle.
ENUM(Align, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight);
// That point in fractions of the rectangle, from the bottom left.
Vec2 FractionsOf(Align align);

// Where a box hangs in its parent: at a point, over all of it, along an edge, or across its middle.
ENUM(Anchor, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight, Stretch,
     StretchTop, StretchBottom, StretchLeft, StretchRight, StretchX, StretchY);

// Distances inwards from a rectangle's sides. In content: one number, [x, y], or
// [left, top, right, bottom].
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const {
    return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
  }
  bool operator==(const Edges&) const = default;
};

template <>
const Codec& CodecOf<Edges>();

// A component that knows how much room it needs, for a box that takes its size from its content.
class Measurable {
 public:
  // `width` is the box's, or Box::kFit if that is still open.
  virtual Vec2 Measure(float width) = 0;

 protected:
  ~Measurable() = default;
};

// A rectangle that hangs in its parent's, with its pivot on the node. Moving the node moves the
// box, which then keeps its new offset from its anchor.
class Box : public Component {
 public:
  // As a width or height: whatever the last label, picture or layout on the same node needs.
  static constexpr float kFit = -1;

  static void Describe(Type<Box>& type);

  // A node's rectangle in its own space. A node without a box or a canvas has its parent's.
  static Rect AreaOf(const Node& node);

  // As last laid out.
  Vec2 Size() const { return actualSize; }
  Rect LocalRect() const { return {-Pivot() * actualSize, (1.0f - Pivot()) * actualSize}; }
  Rect WorldRect() const { return Apply(node->WorldMatrix(), LocalRect()); }

  // Counts only along an axis that is not stretched.
  Vec2 WantedSize() const { return size; }
  void SetSize(Vec2 value) { Change(size, value); }
  // From the anchor to the pivot.
  Vec2 Offset() const;
  void SetOffset(Vec2 value);
  // The parent's rectangle shrinks by these before the anchors apply.
  Edges Margins() const { return margins; }
  void SetMargins(Edges value) { Change(margins, value); }
  // In fractions of the parent; where they are apart, the box stretches between them.
  Rect Anchors() const;
  void SetAnchors(Rect value) { Change(anchors, std::optional(value)); }
  void SetAnchor(Anchor value);
  // In fractions of the box. By default it matches the anchor, so the box lies inside its parent.
  Vec2 Pivot() const { return pivot ? *pivot : Anchors().Centre(); }
  void SetPivot(Vec2 value) { Change(pivot, std::optional(value)); }

  // For layouts: the size that it takes where the parent offers `room` (kFit: no limit), and
  // putting it there.
  Vec2 SizeWithin(Vec2 room) const;
  void PlaceAt(const Rect& cell);
  // Follows the anchors, unless a layout governs it.
  void Place();

  bool ignoreLayout = false;  // follows its anchors even inside a row, a column or a grid
  Vec2 maxSize{kFit};         // caps a size that comes from the content

 private:
  friend class Interface;

  template <class T>
  void Change(T& setting, const T& value) {
    if (std::exchange(setting, value) != value) Refresh();
  }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  Rect Span() const;
  Vec2 AnchorPoint(const Rect& span) const { return span.min + span.Size() * Pivot(); }
  bool Stretches(int axis) const { return Anchors().Size()[axis] > 0; }
  Vec2 SizeGiven(Vec2 fixed) const;
  void MoveTo(Vec2 position);
  bool HasNewParent() const { return placed && node->Parent() != placedIn; }

  Anchor anchor = Anchor::Centre;
  std::optional<Rect> anchors;  // in place of `anchor`
  std::optional<Vec2> pivot;
  Vec2 size{kFit};
  Vec2 offset;
  Edges margins;

  Vec2 actualSize;
  Vec2 placedAt;  // the node's position when `offset` was last true
  Ref<Node> placedIn;
  bool placed = false;
};

}  // namespace engine
