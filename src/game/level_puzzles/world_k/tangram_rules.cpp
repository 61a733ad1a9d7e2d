/*
 * Judges a tangram on plain shapes, first the pivots against the outline, then each piece against
 * the others. IsMade gives the whole verdict, while the other two name the pieces that fail it.
 */
#include "game/level_puzzles/world_k/tangram_rules.h"

namespace game::world_k {

int TangramRules::FirstOutside(const Shape& outline, const List<Piece>& pieces) {
  for (int piece = 0; piece < pieces.Count(); ++piece) {
    if (!outline.Contains(pieces[piece].pivot)) return piece;
  }
  return -1;
}

List<int> TangramRules::Overlapped(const List<Piece>& pieces, int piece) {
  List<int> overlapped;
  for (int other = 0; other < pieces.Count(); ++other) {
    // Only `other` has to block: a piece that does not block still reports the blocking ones it
    // overlaps.
    if (other != piece && pieces[other].blocks &&
        pieces[piece].shape.Overlaps(pieces[other].shape)) {
      overlapped.Add(other);
    }
  }
  return overlapped;
}

bool TangramRules::IsMade(const Shape& outline, const List<Piece>& pieces) {
  if (FirstOutside(outline, pieces) >= 0) return false;
  for (int piece = 0; piece < pieces.Count(); ++piece) {
    if (!Overlapped(pieces, piece).empty()) return false;
  }
  return true;
}

}  // namespace game::world_k
