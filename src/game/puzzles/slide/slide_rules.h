#pragma once

#include <functional>

#include "engine/core/list.h"

namespace game::rules {

using engine::List;

// The rules of a grid of places, some of them missing, whose pieces slide one at a time into a
// free place beside them. It is solved when every piece stands in a place that wants its kind;
// pieces of one kind are interchangeable, and a place that wants none must then stay free.
class SlideRules {
 public:
  static constexpr int kFree = -1;                // a place that holds no piece, or wants none
  static constexpr int kNoKind = -2;              // a place that wants a kind that no piece has
  static constexpr float kAngleTolerance = 0.5f;  // degrees

  SlideRules() = default;
  // Places are row-major, `columns` to a row. `missing[place]` has no slot; `wanted[place]` is the
  // kind that belongs there; `kindOf[piece]` is each piece's and `placeOf[piece]` where it stands.
  SlideRules(int columns, List<bool> missing, List<int> wanted, List<int> kindOf,
             List<int> placeOf);

  // The places that pieces are dealt into, in order: those that are not missing. `below(n)` draws
  // in [0, n). Each piece takes one of the places still free; a piece for which none is left
  // stays out, at -1.
  static List<int> Deal(const List<bool>& missing, int pieces,
                        const std::function<int(int)>& below);

  int Places() const { return wanted.Count(); }
  int Pieces() const { return placeOf.Count(); }
  int PlaceOf(int piece) const { return placeOf[piece]; }
  // The piece in `place`, or kFree.
  int PieceIn(int place) const;
  bool IsMissing(int place) const { return missing[place]; }
  // Both are there, and one is straight above, below, left or right of the other.
  bool AreNeighbours(int first, int second) const;
  // `from` holds a piece, and `to` is a free neighbour of it.
  bool CanMove(int from, int to) const;
  bool Move(int from, int to);
  bool IsSolved() const;

  // For pieces that also turn: the angle of each piece, and the one that each place wants of the
  // piece in it. Angles that differ by whole turns, or by less than kAngleTolerance, are one.
  void SetAngles(List<float> angleOfPiece, List<float> wantedAngleOfPlace);
  void Turn(int piece, float degrees) { angleOf[piece] += degrees; }
  float AngleOf(int piece) const { return angleOf.empty() ? 0 : angleOf[piece]; }
  static bool SameAngle(float first, float second);
  // From now on a place that wants a piece must also hold one.
  void FillEveryWantedPlace() { fillWanted = true; }

  // With one place left free, and a kind of its own for every piece, half the deals cannot be
  // solved. Exchanges the first two pieces of such a deal, which puts it among the others; any
  // other deal stays as it is. Says whether it exchanged them.
  bool MendParity();

 private:
  int columns = 1;
  List<bool> missing;
  List<int> wanted;  // by place
  List<int> kindOf;  // by piece
  List<int> placeOf;
  List<float> angleOf, wantedAngle;
  bool fillWanted = false;
};

}  // namespace game::rules
