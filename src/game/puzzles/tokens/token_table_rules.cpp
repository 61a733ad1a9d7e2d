/*
 * Decides whether the token may step to a field, makes the step, and lists the fields around a
 * place. Step changes the token only after CanStep agrees, and CanStep tests both fields with
 * Exists before At indexes them unguarded.
 */
#include "game/puzzles/tokens/token_table_rules.h"

namespace game::kit {

bool TokenTableRules::Exists(Index field) const {
  return fields.HasIndex(field.row) && fields[field.row].HasIndex(field.coll);
}

bool TokenTableRules::CanStep(Index to) const {
  if (!Exists(to) || to.IsSame(token)) return false;
  // A token off the board can only enter at the start field, whatever sides that field has open.
  if (!Exists(token)) return to.IsSame(start);
  const Sides &from = At(token), &into = At(to);
  const int down = to.row - token.row, right = to.coll - token.coll;
  if (right == 0 && down == 1) return from.down && into.up;
  if (right == 0 && down == -1) return from.up && into.down;
  if (down == 0 && right == -1) return from.left && into.right;
  if (down == 0 && right == 1) return from.right && into.left;
  return false;
}

bool TokenTableRules::Step(Index to) {
  if (!CanStep(to)) return false;
  token = to;
  return true;
}

List<TokenTableRules::Index> TokenTableRules::Around(Index centre) const {
  List<Index> block;
  for (int row = centre.row - 1; row <= centre.row + 1; ++row) {
    for (int coll = centre.coll - 1; coll <= centre.coll + 1; ++coll) {
      if (Exists({row, coll})) block.Add({row, coll});
    }
  }
  return block;
}

}  // namespace game::kit
