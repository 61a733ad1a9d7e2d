/*
 * Keeps two views of one board in step: the pieces, each an anchor, a length and a way, and
 * covering, which names the piece on each field. MoveTo and Turn first test the new run against
 * covering, then free the old run, change the piece and cover the new one. IsSolved reads only
 * covering and keepFree.
 */
#include "game/puzzles/slide/block_rules.h"

namespace game::kit {
namespace {

struct Step {
  int rows, columns;
};

Step StepOf(BlockRules::Way way) {
  switch (way) {
    case BlockRules::Way::Up:
      return {-1, 0};
    case BlockRules::Way::Down:
      return {1, 0};
    case BlockRules::Way::Left:
      return {0, -1};
    case BlockRules::Way::Right:
      break;
  }
  return {0, 1};
}

}  // namespace

BlockRules::BlockRules(int width, List<bool> keepFree, List<Piece> pieces)
    : width(std::max(width, 1)),
      keepFree(std::move(keepFree)),
      pieces(std::move(pieces)),
      covering(this->keepFree.Count(), kFree) {
  for (int piece = 0; piece < this->pieces.Count(); ++piece) Cover(piece, piece);
}

List<int> BlockRules::FieldsOf(int piece) const {
  const Piece& each = pieces[piece];
  const Step step = StepOf(each.way);
  List<int> fields;
  for (int k = 0; k < each.length; ++k) {
    const int row = each.anchor / width + step.rows * k,
              column = each.anchor % width + step.columns * k;
    // Row and column are tested apart: in a grid 4 wide, a run to the right from field 3 would
    // otherwise wrap to field 4 in the next row.
    if (row >= 0 && column >= 0 && row < width && column < width) fields.Add(row * width + column);
  }
  return fields;
}

void BlockRules::Cover(int piece, int value) {
  for (const int field : FieldsOf(piece)) {
    if (field < Fields()) covering[field] = value;
  }
}

bool BlockRules::CanPlace(int piece, int anchor, int length, Way way) const {
  const Step step = StepOf(way);
  for (int k = 0; k < length; ++k) {
    const int row = anchor / width + step.rows * k, column = anchor % width + step.columns * k;
    if (row < 0 || column < 0 || row >= width || column >= width) return false;
    const int owner = Covering(row * width + column);
    // Its own fields count as free, since a step along its run overlaps it: from 4, 5, 6 to 5, 6,
    // 7 only 7 is new.
    if (owner != kFree && owner != piece) return false;
  }
  return true;
}

int BlockRules::NextAnchor(int piece, int pressed, int over) const {
  const int anchor = pieces[piece].anchor;
  int row = anchor / width, column = anchor % width;
  // A change of row outweighs one of column: 4 wide, from 5 to 10 steps down, not right. The two
  // fields must differ, as equal ones would step right.
  if (over / width != pressed / width) {
    row += over / width < pressed / width ? -1 : 1;
  } else {
    column += over % width < pressed % width ? -1 : 1;
  }
  if (row < 0 || column < 0 || row >= width || column >= width) return -1;
  const int next = row * width + column;
  return CanPlace(piece, next, pieces[piece].length, pieces[piece].way) ? next : -1;
}

bool BlockRules::MoveTo(int piece, int anchor) {
  if (anchor < 0 || anchor >= Fields() ||
      !CanPlace(piece, anchor, pieces[piece].length, pieces[piece].way)) {
    return false;
  }
  // Cover works out the run from the piece, so the old fields must be freed before the anchor
  // changes.
  Cover(piece, kFree);
  pieces[piece].anchor = anchor;
  Cover(piece, piece);
  return true;
}

BlockRules::Way BlockRules::Turned(Way way) {
  switch (way) {
    case Way::Up:
      return Way::Left;
    case Way::Left:
      return Way::Down;
    case Way::Down:
      return Way::Right;
    case Way::Right:
      break;
  }
  return Way::Up;
}

bool BlockRules::CanTurn(int piece) const {
  const Way turned = Turned(pieces[piece].way);
  // Stricter than where the turn ends: 4 wide, a piece on 5 and 6 turns Up onto 5 and 1, yet needs
  // 2 free as well.
  for (const int field : FieldsOf(piece)) {
    if (!CanPlace(piece, field, pieces[piece].length, turned)) return false;
  }
  return true;
}

bool BlockRules::Turn(int piece) {
  if (!CanTurn(piece)) return false;
  Cover(piece, kFree);
  pieces[piece].way = Turned(pieces[piece].way);
  Cover(piece, piece);
  return true;
}

bool BlockRules::IsSolved() const {
  for (int field = 0; field < Fields(); ++field) {
    if (keepFree[field] && covering[field] != kFree) return false;
  }
  return true;
}

}  // namespace game::kit
