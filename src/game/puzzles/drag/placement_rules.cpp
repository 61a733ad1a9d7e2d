/*
 * Keeps the place of each piece as the one record of the board, and searches it to learn what lies
 * on a place.
 */
#include "game/puzzles/drag/placement_rules.h"

namespace game::rules {

// The size is read through this-> because the parameter of the same name has been moved from by
// then.
PlacementRules::PlacementRules(List<int> pictureOfPiece, List<int> pictureOfPlace)
    : pictureOfPiece(std::move(pictureOfPiece)),
      pictureOfPlace(std::move(pictureOfPlace)),
      placeOf(this->pictureOfPiece.size(), kTray) {}

bool PlacementRules::IsSolved() const {
  for (int place = 0; place < pictureOfPlace.Count(); ++place) {
    const int piece = PieceOn(place);
    // Pictures are compared, not piece numbers, so two pieces with the same picture can stand in
    // for each other.
    if (piece < 0 || pictureOfPiece[piece] != pictureOfPlace[place]) return false;
  }
  return true;
}

bool PlacementRules::Put(int piece, int place) {
  // A piece counts as occupying its own place, so putting it there again returns false.
  if (!placeOf.HasIndex(piece) || !pictureOfPlace.HasIndex(place) || PieceOn(place) >= 0) {
    return false;
  }
  placeOf[piece] = place;
  return true;
}

bool PlacementRules::Exchange(int first, int second) {
  if (first == second || !IsOnBoard(first) || !IsOnBoard(second)) return false;
  std::swap(placeOf[first], placeOf[second]);
  return true;
}

}  // namespace game::rules
