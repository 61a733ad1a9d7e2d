/*
 * Spreads colours from end pipes through laid pieces on a square grid and checks whether a chain
 * joins two ends. Place lays pieces, Sweep colours them by repeating SweepOnce, and ConnectsFrom
 * then walks over slots of equal currentColor, so it depends on a sweep having run after the last
 * change. Two neighbours join only when each opens to the other.
 */
#include "game/puzzles/board/pipe_grid.h"

namespace game::kit {

bool PipeGrid::Slot::Opens(Side side) const {
  if (isEnd) return endSide == side;
  // An empty slot has none on both sides, so without the first test it would open to none.
  return side != Side::none && (sideA == side || sideB == side);
}

PipeGrid::Side PipeGrid::Opposite(Side side) {
  switch (side) {
    case Side::up:
      return Side::down;
    case Side::down:
      return Side::up;
    case Side::left:
      return Side::right;
    case Side::right:
      return Side::left;
    case Side::none:
      break;
  }
  return Side::none;
}

int PipeGrid::Beside(int slot, Side side) const {
  const int row = slot / n, col = slot % n;
  switch (side) {
    case Side::up:
      return row > 0 ? slot - n : -1;
    case Side::down:
      return row + 1 < n ? slot + n : -1;
    case Side::left:
      // Without the column test, slot 4 of a grid 4 wide would have slot 3, the end of the row
      // above, on its left.
      return col > 0 ? slot - 1 : -1;
    case Side::right:
      return col + 1 < n ? slot + 1 : -1;
    case Side::none:
      break;
  }
  return -1;
}

void PipeGrid::Place(int slot, Side a, Side b) {
  slots[slot].isTaken = true;
  slots[slot].sideA = a;
  slots[slot].sideB = b;
}

List<PipeGrid::Flow> PipeGrid::SweepOnce() {
  List<Flow> flows;
  for (int i = 0; i < slots.Count(); ++i) {
    Slot& slot = slots[i];
    if (!slot.isTaken) continue;
    for (const Side side : {Side::left, Side::right, Side::up, Side::down}) {
      const int other = Beside(i, side);
      if (!slot.Opens(side) || other < 0) continue;
      const Slot& neighbour = slots[other];
      if (!neighbour.Opens(Opposite(side))) continue;
      const std::string& color = neighbour.isEnd ? neighbour.color : neighbour.currentColor;
      if (color.empty()) continue;
      // Written in place, so later slots of the same sweep already see it: a colour can run right
      // or down through several slots at once, but left or up only one slot per sweep.
      slot.currentColor = color;
      flows.Add({i, color, neighbour.isEnd, side});
      break;
    }
  }
  return flows;
}

List<PipeGrid::Flow> PipeGrid::Sweep() {
  List<Flow> all;
  for (;;) {
    List<bool> hadColor;
    for (const Slot& slot : slots) hadColor.Add(!slot.currentColor.empty());
    const List<Flow> flows = SweepOnce();
    all.insert(all.end(), flows.begin(), flows.end());
    // Recolouring does not count as progress. Each further sweep needs a slot that had no colour
    // before, so the loop must end.
    if (!flows.Any([&](const Flow& flow) { return !hadColor[flow.slot]; })) return all;
  }
}

bool PipeGrid::ConnectsFrom(int first, const std::string& color) const {
  int previous = -1;
  // Pieces open to two sides, so the walk follows one chain; the bound stops it on a ring.
  for (int current = first, walked = 0; walked <= slots.Count(); ++walked) {
    const Slot& slot = slots[current];
    int next = -1;
    for (const Side side : {Side::down, Side::up, Side::left, Side::right}) {
      const int other = Beside(current, side);
      if (!slot.Opens(side) || other < 0 || other == previous) continue;
      const Slot& neighbour = slots[other];
      if (neighbour.Opens(Opposite(side)) && neighbour.currentColor == slot.currentColor) {
        next = other;
        break;
      }
    }
    if (slot.isEnd && current != first && (next >= 0 || slot.color == color)) return true;
    if (next < 0) return false;
    previous = std::exchange(current, next);
  }
  return false;
}

void PipeGrid::Clear() {
  for (Slot& slot : slots) {
    // End pipes stay as they are, currentColor included; other slots become empty.
    if (slot.isEnd) continue;
    slot = Slot{};
  }
}

}  // namespace game::kit
