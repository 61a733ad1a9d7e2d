#pragma once

#include <utility>

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// A board of fields in rows, each open on some of its sides, and a token that enters it at one
// field, steps to a field beside it when both are open toward each other, and leaves it from one
// field. Row r + 1 lies below row r, column c + 1 right of column c.
class TokenTableRules {
 public:
  struct Index {
    bool IsSame(Index other) const { return row == other.row && coll == other.coll; }
    int row = -1, coll = -1;  // (-1, -1) is off the board
  };

  struct Sides {
    bool up = false, down = false, left = false, right = false;
  };

  TokenTableRules() = default;
  TokenTableRules(List<List<Sides>> fields, Index start, Index exit)
      : fields(std::move(fields)), start(start), exit(exit) {}

  Index Token() const { return token; }
  bool Exists(Index field) const;
  // Onto the start field from off the board; from a field, one step straight to either side.
  bool CanStep(Index to) const;
  bool Step(Index to);
  bool CanExit() const { return token.IsSame(exit); }
  // The fields of the block of three by three about `centre` that are on the board, row by row.
  List<Index> Around(Index centre) const;

 private:
  const Sides& At(Index field) const { return fields[field.row][field.coll]; }

  List<List<Sides>> fields;
  Index start, exit;
  Index token;
};

}  // namespace game::kit
