/*
 * Arranges child boxes in lines or grids and measures the room they take. Arrange runs the derived
 * class's PlaceItems, which sizes the whole block, asks CornerOf where it starts and gives each
 * item its rectangle. Measure uses the same BlockSize and adds the padding. Y rises upwards, so
 * later lines of a block have smaller y.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace engine {

void Layout::Describe(Type<Layout>& type) { type.Fields(FIELD(padding), FIELD(align)); }

bool Layout::Governs(const Box& box) {
  const Ref<Node> parent = box.node->Parent();
  const Layout* layout = parent && !box.ignoreLayout ? parent->Peek<Layout>() : nullptr;
  return layout && layout->IsEnabled();
}

void Layout::Arrange() {
  PlaceItems();
  // Holds inactive and ignored children too, because WasReordered compares it with the node's
  // children index by index.
  knownChildren.clear();
  for (int i = 0; i < node->ChildCount(); ++i) knownChildren.Add(node->Child(i).Get());
}

// Refills one shared list and returns a reference to it, so calling this again while looping over
// the result would clear it underfoot.
const List<Box*>& Layout::Items() {
  items.clear();
  for (int i = 0; i < node->ChildCount(); ++i) {
    Box* box = node->Child(i)->Peek<Box>();
    if (box && box->node->IsActive() && !box->ignoreLayout) items.Add(box);
  }
  return items;
}

Vec2 Layout::CornerOf(Vec2 blockSize) const {
  const Rect inside = Inside();
  // The alignment's fractions split the spare room to find the block's bottom left, then its
  // height leads to the top. In a height of 100 from 0, a block of 40 at fraction 0.5 spans 30 to
  // 70.
  return inside.min + (inside.Size() - blockSize) * FractionsOf(align) + Vec2(0, blockSize.y);
}

void Layout::OnEnable() {
  Interface::Current().layouts.Add(this);
  Interface::Current().RequestLayout(*node);
}

void Layout::OnDisable() { Interface::Current().layouts.Remove(this); }

bool Layout::WasReordered() const {
  if (knownChildren.Count() != node->ChildCount()) return true;
  for (int i = 0; i < node->ChildCount(); ++i) {
    if (node->Child(i) != knownChildren[i]) return true;
  }
  return false;
}

void LineLayout::Describe(Type<LineLayout>& type) { type.Base<Layout>().Fields(FIELD(spacing)); }

Vec2 LineLayout::Measure(float width) {
  const float innerWidth = width < 0 ? Box::kFit : width - padding.Total().x;
  return BlockSize({innerWidth, Box::kFit}) + padding.Total();
}

void LineLayout::PlaceItems() {
  const Rect inside = Inside();
  const Vec2 step = along == 0 ? Vec2(1, 0) : Vec2(0, -1);
  Vec2 pen = CornerOf(BlockSize(inside.Size()));
  for (Box* item : Items()) {
    const Vec2 size = item->SizeWithin(Offer(inside.Size()));
    Vec2 corner = pen;
    // Across the line, each item is aligned by its own size in the whole inside, not within the
    // block.
    corner[across] = CornerOf(size)[across];
    item->PlaceAt({corner - Vec2(0, size.y), corner + Vec2(size.x, 0)});
    pen += step * (size[along] + spacing);
  }
}

Vec2 LineLayout::Offer(Vec2 room) const {
  room[along] = Box::kFit;
  return room;
}

Vec2 LineLayout::BlockSize(Vec2 room) {
  const List<Box*>& all = Items();
  Vec2 block;
  block[along] = spacing * std::max(all.Count() - 1, 0);
  for (const Box* item : all) {
    const Vec2 size = item->SizeWithin(Offer(room));
    block[along] += size[along];
    block[across] = std::max(block[across], size[across]);
  }
  return block;
}

void Grid::Describe(Type<Grid>& type) {
  type.Base<Layout>().Fields(FIELD(cellSize), FIELD(spacing), FIELD(columns), FIELD(rows));
}

Vec2 Grid::Measure(float width) {
  return BlockSize(CellCounts(width < 0 ? Box::kFit : width - padding.Total().x)) + padding.Total();
}

void Grid::PlaceItems() {
  const IVec2 counts = CellCounts(Inside().Size().x);
  const Vec2 origin = CornerOf(BlockSize(counts)) - Vec2(0, cellSize.y);
  int index = 0;
  for (Box* item : Items()) {
    const Vec2 cell = rows > 0 ? Vec2(index / counts.y, -(index % counts.y))
                               : Vec2(index % counts.x, -(index / counts.x));
    const Vec2 corner = origin + cell * (cellSize + spacing);
    item->PlaceAt({corner, corner + cellSize});
    ++index;
  }
}

IVec2 Grid::CellCounts(float innerWidth) {
  // An empty grid counts as one item, so it measures one cell and the divisors below stay above
  // zero.
  const int count = std::max(Items().Count(), 1);
  const auto needed = [&](int perLine) { return (count - 1) / perLine + 1; };
  if (rows > 0) return {needed(rows), std::min(rows, count)};
  // A row of n cells has n - 1 gaps, so adding one gap makes the division exact: width 430, cells
  // of 100 and gaps of 10 give 440 / 110 = 4.
  const int fitting = FloorToInt((innerWidth + spacing.x) / (cellSize.x + spacing.x));
  const int perRow = ClampInt(columns > 0 ? columns : innerWidth < 0 ? count : fitting, 1, count);
  return {perRow, needed(perRow)};
}

Vec2 Grid::BlockSize(IVec2 counts) const { return Vec2(counts) * (cellSize + spacing) - spacing; }

void RebuildLayout(Node& node, Inactive inactive) {
  node.Search(inactive, [](const Node& each) {
    // The box is placed first because Arrange reads its area through Inside.
    if (Box* box = each.Peek<Box>()) box->Place();
    if (Layout* layout = each.Peek<Layout>(); layout && layout->IsEnabled()) layout->Arrange();
    return false;
  });
}

void RebuildLayouts() {
  Interface& interface = Interface::Current();
  for (Canvas* canvas : interface.canvases) interface.RequestLayout(*canvas->node);
  interface.LayOutChanges();
}

}  // namespace engine
