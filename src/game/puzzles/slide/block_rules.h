#pragma once

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// The rules of a square grid of fields whose pieces each cover a straight run of fields from their
// anchor. A piece moves one field at a time into free fields, and some turn a quarter about their
// anchor. It is solved when every field that must stay free is free.
class BlockRules {
 public:
  enum class Way { Up, Down, Left, Right };
  struct Piece {
    int anchor = 0;  // row * width + column
    int length = 1;
    Way way = Way::Right;
  };
  static constexpr int kFree = -1;

  BlockRules() = default;
  // `keepFree[field]` must be free for the win. A piece that would leave the grid covers only
  // the fields of its run that lie on it.
  BlockRules(int width, List<bool> keepFree, List<Piece> pieces);

  int Width() const { return width; }
  int Fields() const { return covering.Count(); }
  const Piece& PieceAt(int piece) const { return pieces[piece]; }
  // The piece that covers `field`, or kFree.
  int Covering(int field) const { return field >= 0 && field < Fields() ? covering[field] : kFree; }
  // The fields of `piece`, from its anchor.
  List<int> FieldsOf(int piece) const;

  // Its anchor one field on, as the finger went from the field `pressed` to `over`: up or down
  // if that lies in another row, else left or right. -1 if that is off the grid or not free.
  int NextAnchor(int piece, int pressed, int over) const;
  bool MoveTo(int piece, int anchor);
  // A quarter turn against the clock: Right becomes Up, Up Left, Left Down and Down Right.
  static Way Turned(Way way);
  // Every field of its run, turned about each of its own fields, is free or its own.
  bool CanTurn(int piece) const;
  bool Turn(int piece);
  bool IsSolved() const;

 private:
  // `length` fields from `anchor` running `way` are on the grid, and free or `piece`'s own.
  bool CanPlace(int piece, int anchor, int length, Way way) const;
  void Cover(int piece, int value);

  int width = 1;
  List<bool> keepFree;
  List<Piece> pieces;
  List<int> covering;  // by field
};

}  // namespace game::kit
