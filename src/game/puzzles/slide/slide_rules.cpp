/*
 * Holds a sliding board as plain lists of numbers and decides which moves are legal, when the
 * board is solved and whether a deal needs mending. The position is kept once, in placeOf by
 * piece; PieceIn searches it for the reverse, so there is no second list to keep in step. A board
 * starts from a list such as Deal gives, may pass through MendParity, and then changes one piece
 * at a time through Move.
 */
#include "game/puzzles/slide/slide_rules.h"

#include <cmath>
#include <cstdlib>

namespace game::rules {

// At least one column is kept, because AreNeighbours and MendParity divide by this number.
SlideRules::SlideRules(int columns, List<bool> missing, List<int> wanted, List<int> kindOf,
                       List<int> placeOf)
    : columns(std::max(columns, 1)),
      missing(std::move(missing)),
      wanted(std::move(wanted)),
      kindOf(std::move(kindOf)),
      placeOf(std::move(placeOf)) {}

List<int> SlideRules::Deal(const List<bool>& missing, int pieces,
                           const std::function<int(int)>& below) {
  List<int> free;
  for (int place = 0; place < missing.Count(); ++place) {
    if (!missing[place]) free.Add(place);
  }
  List<int> dealt;
  for (int piece = 0; piece < pieces; ++piece) {
    if (free.empty()) {
      dealt.Add(kFree);
      continue;
    }
    // The place drawn leaves the list, so no two pieces share one: with places 0 and 2 free,
    // drawing 1 deals place 2, and the next draw is from place 0 alone.
    const int chosen = below(free.Count());
    dealt.Add(free[chosen]);
    free.RemoveAt(chosen);
  }
  return dealt;
}

int SlideRules::PieceIn(int place) const { return placeOf.IndexOf(place); }

bool SlideRules::AreNeighbours(int first, int second) const {
  const auto inside = [this](int place) {
    return place >= 0 && place < Places() && !missing[place];
  };
  if (!inside(first) || !inside(second)) return false;
  // Successive numbers can lie on different rows: with 4 columns, places 3 and 4 differ by 1 row
  // and 3 columns, so they are not neighbours.
  const int rows = std::abs(first / columns - second / columns);
  const int cols = std::abs(first % columns - second % columns);
  return rows + cols == 1;
}

bool SlideRules::CanMove(int from, int to) const {
  // The neighbour test comes first because it turns away places off the board; a search for -1
  // could find a piece that was dealt no place.
  return AreNeighbours(from, to) && PieceIn(from) != kFree && PieceIn(to) == kFree;
}

bool SlideRules::Move(int from, int to) {
  if (!CanMove(from, to)) return false;
  placeOf[PieceIn(from)] = to;
  return true;
}

bool SlideRules::IsSolved() const {
  for (int place = 0; place < Places(); ++place) {
    const int piece = PieceIn(place);
    if (missing[place]) continue;
    if (piece == kFree) {
      if (fillWanted && wanted[place] != kFree) return false;
      continue;
    }
    if (wanted[place] != kindOf[piece]) return false;
    if (!angleOf.empty() && !SameAngle(angleOf[piece], wantedAngle[place])) return false;
  }
  return true;
}

void SlideRules::SetAngles(List<float> angleOfPiece, List<float> wantedAngleOfPlace) {
  angleOf = std::move(angleOfPiece);
  wantedAngle = std::move(wantedAngleOfPlace);
}

bool SlideRules::SameAngle(float first, float second) {
  const float apart = std::fmod(std::fabs(first - second), 360.0f);
  // 359.8 and 0.1 are 359.7 apart one way but 0.3 the other, so they count as the same.
  return std::min(apart, 360 - apart) < kAngleTolerance;
}

bool SlideRules::MendParity() {
  // The place that each piece belongs in, and the one that the free place belongs in.
  List<int> present, target;
  for (int place = 0; place < Places(); ++place) {
    if (!missing[place]) present.Add(place);
  }
  if (Pieces() < 2 || Pieces() != present.Count() - 1 || placeOf.Contains(kFree)) return false;
  for (int piece = 0; piece < Pieces(); ++piece) {
    if (kindOf.IndexOf(kindOf[piece]) != piece) return false;
    const int home = wanted.IndexOf(kindOf[piece]);
    if (home < 0 || missing[home] || target.Contains(home)) return false;
    target.Add(home);
  }
  int freeHome = kFree, freeNow = kFree;
  for (const int place : present) {
    if (!target.Contains(place)) freeHome = place;
    if (PieceIn(place) == kFree) freeNow = place;
  }
  // Each slide exchanges the free place with a neighbour: it changes the parity of the arrangement
  // and the colour of the free place on the chequered grid alike.
  List<int> goesTo(Places(), kFree);
  for (int piece = 0; piece < Pieces(); ++piece) goesTo[placeOf[piece]] = target[piece];
  goesTo[freeNow] = freeHome;
  bool odd = false;
  List<bool> seen(Places(), false);
  for (const int start : present) {
    int length = 0;
    for (int place = start; !seen[place]; place = goesTo[place], ++length) seen[place] = true;
    if (length > 0 && length % 2 == 0) odd = !odd;
  }
  const auto shade = [this](int place) { return (place / columns + place % columns) % 2; };
  // A cycle of even length is an odd arrangement, which must go with a change of shade. Take 2
  // columns and pieces 0 to 2 at home in places 0 to 2. Piece 2 in place 3 makes one cycle of 2
  // and the shades of 2 and 3 differ, so the deal stays. Pieces 0 and 1 exchanged, with place 3
  // free, are odd without a change of shade, so they are swapped.
  if (odd == (shade(freeNow) != shade(freeHome))) return false;
  std::swap(placeOf[0], placeOf[1]);
  return true;
}

}  // namespace game::rules
