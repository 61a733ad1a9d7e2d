#pragma once

#include "engine/ui/box.h"

namespace engine {

// Arranges the boxes of its node's active children inside its own. A child keeps its size, unless
// its anchor stretches it across the row or column.
class Layout : public Component, public Measurable {
 public:
  static void Describe(Type<Layout>& type);

  // Whether a layout, and not its anchors, places this box.
  static bool Governs(const Box& box);
  void Arrange();

  Edges padding;
  Align align = Align::Centre;  // of the children, in room that they do not fill

 protected:
  virtual void PlaceItems() = 0;
  const List<Box*>& Items();
  Rect Inside() const { return padding.Inside(Box::AreaOf(*node)); }
  // The top left corner of a block of that size, aligned inside the padding.
  Vec2 CornerOf(Vec2 blockSize) const;

 private:
  friend class Interface;

  void OnEnable() override;
  void OnDisable() override;
  bool WasReordered() const;

  List<Box*> items;
  List<const Node*> knownChildren;
};

// Children in one line, left to right or top to bottom.
class LineLayout : public Layout {
 public:
  static void Describe(Type<LineLayout>& type);

  Vec2 Measure(float width) override;

  float spacing = 0;

 protected:
  explicit LineLayout(int axis) : along(axis), across(1 - axis) {}

 private:
  void PlaceItems() override;
  Vec2 Offer(Vec2 room) const;
  Vec2 BlockSize(Vec2 room);

  int along, across;
};

class Row : public LineLayout {
 public:
  Row() : LineLayout(0) {}
};

class Column : public LineLayout {
 public:
  Column() : LineLayout(1) {}
};

// Children in cells of one size: row by row, or with `rows` set, column by column.
class Grid : public Layout {
 public:
  static void Describe(Type<Grid>& type);

  Vec2 Measure(float width) override;

  Vec2 cellSize{100};
  Vec2 spacing;
  int columns = 0;  // with neither of these, as many columns as fit
  int rows = 0;

 private:
  void PlaceItems() override;
  IVec2 CellCounts(float innerWidth);
  Vec2 BlockSize(IVec2 counts) const;
};

// Layout runs by itself before a frame is drawn. These are for code that must read the result at
// once: they lay out a node and all that is below it, or every canvas.
void RebuildLayout(Node& node, Inactive inactive = Inactive::Skip);
void RebuildLayouts();

}  // namespace engine
