/*
 * The board is kept as one slot number for each piece, and the slot's view is found by searching
 * that list. Swap and Move only change places; the caller asks IsSolved afterwards.
 * RowsAndColumnsAddUpTo stands apart and works on plain values.
 */
#include "game/puzzles/swap/swap_rules.h"

#include <stdexcept>

namespace game::rules {

SwapRules::SwapRules(List<int> startSlots, List<List<int>> accepted)
    : slotOf(std::move(startSlots)), accepted(std::move(accepted)) {
  // `this->` matters: the parameter of the same name has already been moved from.
  if (slotOf.Count() != this->accepted.Count()) {
    throw std::invalid_argument("every piece needs the slots that it accepts");
  }
}

List<List<int>> SwapRules::OwnSlots(const List<int>& home) {
  List<List<int>> accepted;
  for (const int slot : home) accepted.Add({slot});
  return accepted;
}

List<List<int>> SwapRules::SlotsOfKind(const List<int>& kindOfPiece, const List<int>& kindOfSlot) {
  // Pieces of kinds {1, 1, 2} and slots of kinds {2, 1, 1} give {{1, 2}, {1, 2}, {0}}. A kind that
  // no slot wants leaves an empty list, and that piece is never in place.
  List<List<int>> accepted(kindOfPiece.size());
  for (int piece = 0; piece < kindOfPiece.Count(); ++piece) {
    for (int slot = 0; slot < kindOfSlot.Count(); ++slot) {
      if (kindOfSlot[slot] == kindOfPiece[piece]) accepted[piece].Add(slot);
    }
  }
  return accepted;
}

bool SwapRules::IsSolved() const {
  for (int piece = 0; piece < Count(); ++piece) {
    if (!IsInPlace(piece)) return false;
  }
  return true;
}

bool SwapRules::Swap(int first, int second) {
  if (first == second || !slotOf.HasIndex(first) || !slotOf.HasIndex(second)) return false;
  std::swap(slotOf[first], slotOf[second]);
  return true;
}

List<int> SwapRules::Move(const List<std::pair<int, int>>& fromTo) {
  List<int> moved;
  // All pieces are looked up before any slot changes. For the ring 0 to 1, 1 to 2, 2 to 0, moving
  // at once would put two pieces in slot 1 and confuse the next lookup. A slot named twice as
  // `from` moves its piece once.
  for (const auto& [from, to] : fromTo)
    moved.Add(moved.Contains(PieceIn(from)) ? -1 : PieceIn(from));
  for (int step = 0; step < fromTo.Count(); ++step) {
    if (moved[step] >= 0) slotOf[moved[step]] = fromTo[step].second;
  }
  return moved;
}

bool RowsAndColumnsAddUpTo(const List<int>& valueOfSlot, int columns, int sum) {
  columns = std::max(columns, 1);
  // Rounded up, so 7 values in 3 columns make 3 rows, the last with a single value.
  const int rows = (valueOfSlot.Count() + columns - 1) / columns;
  for (int row = 0; row < rows; ++row) {
    int total = 0;
    for (int slot = row * columns; slot < std::min((row + 1) * columns, valueOfSlot.Count());
         ++slot) {
      total += valueOfSlot[slot];
    }
    if (total != sum) return false;
  }
  for (int column = 0; column < columns; ++column) {
    int total = 0;
    for (int slot = column; slot < valueOfSlot.Count(); slot += columns) total += valueOfSlot[slot];
    if (total != sum) return false;
  }
  return true;
}

}  // namespace game::rules
