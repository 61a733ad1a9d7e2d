#pragma once

#include <string>
#include <vector>

#include "engine/core/list.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace game::kit {

using engine::List;
using engine::RandomSource;
using engine::Vec2;

// The rules of the match-3 board as plain data: which token lies in which cell, which cells are
// neighbours, and the goals. The controller turns touches into calls on it and moves the token
// objects after it, so a move cut short by a shut close-up never leaves the two apart.
class Match3Rules {
 public:
  enum class Mode { Connect, Swap };

  struct Index {
    int i = -1;  // row; 0 is the top
    int j = -1;  // column; 0 is the left
    bool operator==(const Index&) const = default;
  };

  struct TokenType {
    std::string name;
    bool isSpecial = false;
    int maxOnField = 0;
    int currentOnField = 0;
  };

  struct Goal {
    std::string name;
    int amount = 0;
    int currentAmount = 0;
    // From 0 to 1.
    float Progress() const;
  };

  // A token is the index of the first type of its name; a cell without one holds Empty.
  static constexpr int Empty = -1;

  struct Cell {
    Vec2 position;
    List<Index> neighbor;           // orthogonal, within the swap distance
    List<Index> neighborConnected;  // any direction, within the chain distance
    int token = Empty;
  };

  // What one refill pass did: the tokens that moved one cell down, and the new ones that entered.
  struct Pass {
    struct Fall {
      Index from, to;
    };
    struct Entry {
      int column = 0;
      int type = 0;
    };
    bool full = false;        // nothing was missing, so nothing moved
    bool drawFailed = false;  // every candidate type was exhausted; the refill ends
    List<Fall> falls;         // bottom row first, right to left
    List<Entry> entries;      // left to right
  };

  struct Exchange {
    Index a, b;
  };

  // The reshuffles that may follow one another before the ordinary tokens are drawn anew.
  static constexpr int reshufflesBeforeRedraw = 8;

  // `positions` are the cells' world positions, row by row from the top left.
  Match3Rules(Mode mode, int columns, const List<Vec2>& positions, float neighborDistance,
              float maxConnectionDistance);

  int Rows() const { return rows; }
  int Columns() const { return columns; }
  Mode GetMode() const { return mode; }
  const Cell& At(Index index) const { return cells[index.i][index.j]; }
  Cell& At(Index index) { return cells[index.i][index.j]; }
  bool Contains(Index index) const;
  bool IsFull() const;
  bool IsSpecial(Index index) const;
  int TypeOf(const std::string& name) const;

  List<TokenType> types;
  List<Goal> goals;

  bool GoalsReached() const;

  // The lines of three or more through `start` with the bottom-row specials beside them.
  List<Index> LineSearch(Index start) const;
  // The line search from every cell, joined.
  List<Index> AllMatches() const;
  // Whether the player has a move on this full board.
  bool HasMove() const;

  // Removes the tokens of these cells once each, counting them for the goals. Gives the cells in
  // the order they were emptied.
  List<Index> Remove(const List<Index>& indices);
  // Every column with a gap falls by one cell and takes one new token at its top.
  Pass RefillPass(RandomSource& random);
  // Exchanges tokens in random pairs.
  List<Exchange> Reshuffle(RandomSource& random);
  // What to do about a full board: nothing when it has a move, else a reshuffle, and after
  // reshufflesBeforeRedraw of them in a row, new ordinary tokens in place of the old ones, which
  // count for no goal. Gives up, with an error, when redraws too keep failing.
  struct Remedy {
    enum class Kind { None, Reshuffled, Redrawn, GaveUp };
    Kind kind = Kind::None;
    List<Exchange> exchanges;  // Reshuffled
    List<Index> redrawn;       // Redrawn
  };
  Remedy RemedyForFullBoard(RandomSource& random);
  void Swap(Index a, Index b);

  // The cell one step from `pressed` towards `entered`: rows first.
  static Index SwapTarget(Index pressed, Index entered);

  // A chain being drawn in Connect mode.
  struct Chain {
    enum class Step { Added, TookBackLast, Nothing };
    List<Index> links;
    Step Extend(const Match3Rules& rules, Index index, float maxConnectionDistance);
  };
  // The specials of the bottom row that lie beside these cells, once each, in the cells' order.
  List<Index> BottomSpecialsBeside(const List<Index>& indices) const;

 private:
  bool HasName(Index index, int token) const;
  bool ConnectMoveFrom(Index index) const;
  bool SwapMoveFrom(Index index) const;
  // A drawn type, or Empty when every candidate is exhausted.
  int Draw(RandomSource& random, bool ordinaryOnly);

  Mode mode;
  int reshufflesInARow = 0;
  int redrawsInARow = 0;
  int rows = 0;
  int columns = 0;
  List<List<Cell>> cells;
};

}  // namespace game::kit
