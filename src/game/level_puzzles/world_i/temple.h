#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_i {

using namespace level_puzzles;

ENUM(PiecePosition, None, Pos_0, Pos_1, Pos_2, Pos_3, Pos_4, Pos_5, Pos_6, Pos_7, Pos_8);

// Pieces in the places of a tray and of a board, at most one in each. A piece moves from its place
// to an empty one, or changes places with a board's wrong piece; a board place that holds its own
// piece keeps it for good. Places are counted from 0, the tray's first; pieces too, -1 being none.
class PieceRack {
 public:
  PieceRack() = default;
  // `wanted` is the piece that each board place wants; `start` the piece in each place, tray first.
  PieceRack(int trayPlaces, List<int> wanted, List<int> start);

  // Says whether the piece in `from` moved; a piece that it displaced goes to `from`.
  bool Move(int from, int to);
  int PieceIn(int place) const { return pieces[place]; }
  bool IsBoard(int place) const { return place >= trayPlaces; }
  bool IsRight(int place) const;
  bool IsSolved() const;

 private:
  int trayPlaces = 0;
  List<int> wanted;  // by board place
  List<int> pieces;  // by place
};

// A picture piece, the child of the tray holder or board slot that it lies in.
class Piece_I_4 : public Component {
 public:
  static void Describe(Type<Piece_I_4>& type);

  void ShowMark(bool shown) const;
  void SetOrder(int order) const;

  PiecePosition piecePosition = PiecePosition::None;
  Ref<Node> markPart;  // shown while it lies in its own slot
};

// A place of the board, which wants the piece of its own position.
class Slot_I_4 : public Component {
 public:
  static void Describe(Type<Slot_I_4>& type);

  PiecePosition piecePosition = PiecePosition::None;
  bool emptySlot = true;
  bool correctPlace = false;
};

// Nine picture pieces are dragged from a tray into the nine slots of a board. A piece dropped on a
// slot that holds a wrong piece changes places with it; one in its own slot locks there and shows
// its mark. The board is won when every slot holds its own piece.
class TempleMGController_I_4 : public LevelPuzzle {
 public:
  TempleMGController_I_4();
  static void Describe(Type<TempleMGController_I_4>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void MG_Finished() { mg_finished = true; }
  void CheckGameFinished();

  List<Ref<Node>> holders;  // the tray's places, from the left
  List<Ref<Slot_I_4>> allSlots;
  Ref<Collider> border;

 protected:
  void OnSkipped() override;
  void OnDisable() override;

 private:
  void SetUp() override;
  // Tray holders first, then slots.
  Ref<Node> Place(int place) const;
  int PlaceOf(const Ref<Node>& node) const;
  Ref<Piece_I_4> PieceAt(int place) const;
  int TargetOf(const Hit& releasedOn) const;
  void Settle(int place);
  void PutBack();

  PieceRack board;
  List<Ref<Piece_I_4>> pieces;  // as they lay at the start, tray first
  int from = -1;                // the place of the held piece
  DragByOffset drag;
  bool mg_finished = false;
};

}  // namespace game::world_i
