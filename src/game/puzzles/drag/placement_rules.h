#pragma once

#include "engine/core/list.h"

namespace game::rules {

using engine::List;

// The rules of a board whose pieces lie in a tray or on its places, one to a place. It is solved
// when every place holds a piece with the picture that the place wants.
class PlacementRules {
 public:
  static constexpr int kTray = -1;

  PlacementRules() = default;
  // Every piece starts in the tray.
  PlacementRules(List<int> pictureOfPiece, List<int> pictureOfPlace);

  int PlaceOf(int piece) const { return placeOf[piece]; }
  // The piece on `place`, or -1.
  int PieceOn(int place) const { return placeOf.IndexOf(place); }
  bool IsOnBoard(int piece) const { return PlaceOf(piece) != kTray; }
  bool IsSolved() const;

  // Puts a piece on a free place, from the tray or from another place. Says whether it could.
  bool Put(int piece, int place);
  // Sends a piece back to the tray.
  void Remove(int piece) { placeOf[piece] = kTray; }
  // Two pieces on the board change places. Says whether they could.
  bool Exchange(int first, int second);

 private:
  List<int> pictureOfPiece, pictureOfPlace;
  List<int> placeOf;  // by piece
};

}  // namespace game::rules
