/*
 * Keeps the board as plain numbers, without scene objects: each cell holds an index into types, or
 * Empty. The constructor works out the neighbours once; types, goals and starting tokens are
 * filled in from outside. After a move come Remove, then RefillPass until it reports a full board,
 * then RemedyForFullBoard, which asks HasMove whether play can go on. Draw raises currentOnField
 * and Remove lowers it, which keeps special types within their limit.
 */
#include "game/puzzles/match3/match3_rules.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game::kit {

using engine::LogError;

namespace {

// Redraws that may follow one another before the board is given up as unplayable.
constexpr int redrawsBeforeGivingUp = 16;

template <class T>
void AddOnce(List<T>& list, const T& item) {
  if (!list.Contains(item)) list.Add(item);
}

}  // namespace

float Match3Rules::Goal::Progress() const {
  if (amount == 0) return 1;
  return std::clamp(static_cast<float>(currentAmount) / static_cast<float>(amount), 0.0f, 1.0f);
}

// All positions are stored first, as the neighbour test reads cells further on. With cells 1
// apart, a neighborDistance of 1 and a maxConnectionDistance of 1.5, an inner cell gets 4 entries
// in neighbor and 8 in neighborConnected, since a diagonal is about 1.41.
Match3Rules::Match3Rules(Mode mode, int columns, const List<Vec2>& positions,
                         float neighborDistance, float maxConnectionDistance)
    : mode(mode), rows(columns > 0 ? positions.Count() / columns : 0), columns(columns) {
  cells.resize(rows);
  for (int r = 0; r < rows; ++r) {
    cells[r].resize(columns);
    for (int c = 0; c < columns; ++c) cells[r][c].position = positions[columns * r + c];
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      Cell& cell = cells[r][c];
      const auto test = [&](Index other, bool orthogonal) {
        const float d = glm::distance(cell.position, At(other).position);
        if (orthogonal && d <= neighborDistance) cell.neighbor.Add(other);
        if (d <= maxConnectionDistance) cell.neighborConnected.Add(other);
      };
      for (const int row : {r - 1, r + 1}) {
        if (row < 0 || row >= rows) continue;
        test({row, c}, true);
        if (c > 0) test({row, c - 1}, false);
        if (c < columns - 1) test({row, c + 1}, false);
      }
      if (c > 0) test({r, c - 1}, true);
      if (c < columns - 1) test({r, c + 1}, true);
    }
  }
}

bool Match3Rules::Contains(Index index) const {
  return index.i >= 0 && index.i < rows && index.j >= 0 && index.j < columns;
}

bool Match3Rules::IsFull() const {
  for (const List<Cell>& row : cells) {
    if (row.Any([](const Cell& cell) { return cell.token == Empty; })) return false;
  }
  return true;
}

bool Match3Rules::IsSpecial(Index index) const {
  const int token = At(index).token;
  return token != Empty && types[token].isSpecial;
}

int Match3Rules::TypeOf(const std::string& name) const {
  for (int t = 0; t < types.Count(); ++t) {
    if (types[t].name == name) return t;
  }
  return Empty;
}

bool Match3Rules::GoalsReached() const {
  return goals.All([](const Goal& goal) { return goal.currentAmount >= goal.amount; });
}

// Empty matches nothing, so gaps never form a line, and an index off the board gives false.
bool Match3Rules::HasName(Index index, int token) const {
  return token != Empty && Contains(index) && At(index).token == token;
}

// Finds lines of three or more through start, and the special tokens beside them on the bottom
// row. If both a row and a column count, start is listed twice: two crossing lines of three give
// six entries for five cells, and Remove drops the repeat.
List<Match3Rules::Index> Match3Rules::LineSearch(Index start) const {
  const int token = At(start).token;
  if (token == Empty || types[token].isSpecial) return {};
  List<Index> row{start};
  List<Index> column{start};
  for (const Index n : At(start).neighbor) {
    if (HasName(n, token)) (n.i == start.i ? row : column).Add(n);
  }
  const auto grow = [&](List<Index>& line, bool alongRow) {
    // The line grows while it is walked, so the loop goes by index and copies each entry. Entry 0
    // is start, whose neighbours are already in.
    for (int k = 1; k < line.Count(); ++k) {
      const Index h = line[k];
      for (const Index e : At(h).neighbor) {
        const bool inLine = alongRow ? e.i == h.i : e.j == h.j;
        if (inLine && HasName(e, token) && !line.Contains(e)) line.Add(e);
      }
    }
  };
  grow(row, true);
  grow(column, false);

  List<Index> found;
  if (row.Count() > 2) found.insert(found.end(), row.begin(), row.end());
  if (column.Count() > 2) found.insert(found.end(), column.begin(), column.end());
  const List<Index> specials = BottomSpecialsBeside(found);
  found.insert(found.end(), specials.begin(), specials.end());
  return found;
}

List<Match3Rules::Index> Match3Rules::BottomSpecialsBeside(const List<Index>& indices) const {
  List<Index> specials;
  for (const Index index : indices) {
    for (const Index n : At(index).neighbor) {
      if (n.i == rows - 1 && IsSpecial(n)) AddOnce(specials, n);
    }
  }
  return specials;
}

List<Match3Rules::Index> Match3Rules::AllMatches() const {
  List<Index> all;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const List<Index> found = LineSearch({r, c});
      all.insert(all.end(), found.begin(), found.end());
    }
  }
  return all;
}

// Looks for a path of three alike, with the visited cell in the middle, having two alike
// neighbours, or at the end, where a neighbour has another one.
bool Match3Rules::ConnectMoveFrom(Index index) const {
  const int token = At(index).token;
  bool seenOne = false;
  for (const Index n : At(index).neighborConnected) {
    if (!HasName(n, token)) continue;
    if (seenOne) return true;
    seenOne = true;
    for (const Index m : At(n).neighborConnected) {
      if (!(m == index) && HasName(m, token)) return true;
    }
  }
  return false;
}

// Tries the visited token on each neighbouring cell without changing the board. Two alike on one
// side, or one on both, make three with it. The displaced token is not tested here, as HasMove
// also visits its cell.
bool Match3Rules::SwapMoveFrom(Index index) const {
  const int token = At(index).token;
  for (const Index target : At(index).neighbor) {
    const int other = At(target).token;
    // The visited token now lies on `target`, and the target's token on the visited cell.
    const auto holds = [&](Index at) {
      if (!Contains(at)) return false;
      const int there = at == index ? other : At(at).token;
      return there != Empty && there == token;
    };
    const auto run = [&](int di, int dj) {
      const Index first{target.i + di, target.j + dj};
      if (!holds(first)) return 0;
      return holds({target.i + 2 * di, target.j + 2 * dj}) ? 2 : 1;
    };
    const int up = run(-1, 0), down = run(1, 0), left = run(0, -1), right = run(0, 1);
    if (up == 2 || down == 2 || (up > 0 && down > 0)) return true;
    if (left == 2 || right == 2 || (left > 0 && right > 0)) return true;
  }
  return false;
}

bool Match3Rules::HasMove() const {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Index index{r, c};
      if (At(index).token == Empty || IsSpecial(index)) continue;
      if (mode == Mode::Connect ? ConnectMoveFrom(index) : SwapMoveFrom(index)) return true;
    }
  }
  return false;
}

// Empties each listed cell once, so repeats do not count twice towards goals or currentOnField. A
// token raises only the first goal of its name.
List<Match3Rules::Index> Match3Rules::Remove(const List<Index>& indices) {
  List<Index> removed;
  for (const Index index : indices) {
    if (At(index).token != Empty) AddOnce(removed, index);
  }
  for (const Index index : removed) {
    const int token = At(index).token;
    if (types[token].isSpecial) --types[token].currentOnField;
    for (Goal& goal : goals) {
      if (goal.name == types[token].name) {
        ++goal.currentAmount;
        break;
      }
    }
    At(index).token = Empty;
  }
  return removed;
}

// Picks at random, dropping a special type that is at its limit and picking again; Empty means
// none was left. A special type is counted here, before it is on the board, so an abandoned draw
// must be undone by the caller.
int Match3Rules::Draw(RandomSource& random, bool ordinaryOnly) {
  List<int> candidates;
  for (int t = 0; t < types.Count(); ++t) {
    if (!ordinaryOnly || !types[t].isSpecial) candidates.Add(TypeOf(types[t].name));
  }
  while (!candidates.empty()) {
    const int pick = random.Below(candidates.Count());
    TokenType& type = types[candidates[pick]];
    if (!type.isSpecial) return candidates[pick];
    if (type.currentOnField < type.maxOnField) {
      ++type.currentOnField;
      return candidates[pick];
    }
    candidates.RemoveAt(pick);
  }
  return Empty;
}

// Fills gaps one row at a time. A column of A, gap, B, gap from the top becomes new, A, gap, B
// after one pass and is full after the second.
Match3Rules::Pass Match3Rules::RefillPass(RandomSource& random) {
  Pass pass;
  List<int> gaps;
  for (int r = 0; r < rows && gaps.Count() < columns; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (cells[r][c].token == Empty) AddOnce(gaps, c);
    }
  }
  if (gaps.empty()) {
    pass.full = true;
    return pass;
  }
  std::sort(gaps.begin(), gaps.end());
  // Every type is drawn before a token moves, so a failed draw has only the counts to restore.
  const List<TokenType> countsBefore = types;
  for (const int column : gaps) {
    const int type = Draw(random, false);
    if (type == Empty) {
      LogError("PZ: Match3 has no token type left to draw.");
      types = countsBefore;
      return Pass{.drawFailed = true};
    }
    pass.entries.Add({column, type});
  }
  // Working from the bottom up lets a whole stack sink by one, as each cell is vacated before the
  // token above it is considered.
  for (int r = rows - 1; r > 0; --r) {
    for (int c = columns - 1; c >= 0; --c) {
      if (cells[r][c].token != Empty || cells[r - 1][c].token == Empty) continue;
      cells[r][c].token = std::exchange(cells[r - 1][c].token, Empty);
      pass.falls.Add({{r - 1, c}, {r, c}});
    }
  }
  for (const Pass::Entry& entry : pass.entries) cells[0][entry.column].token = entry.type;
  return pass;
}

void Match3Rules::Swap(Index a, Index b) { std::swap(At(a).token, At(b).token); }

// Exchanges random pairs, special tokens included, using each cell at most once; of nine tokens,
// one stays where it is.
List<Match3Rules::Exchange> Match3Rules::Reshuffle(RandomSource& random) {
  List<Index> listed;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (cells[r][c].token != Empty) listed.Add({r, c});
    }
  }
  List<Exchange> exchanges;
  while (listed.Count() > 1) {
    const int a = random.Below(listed.Count());
    const Index first = listed[a];
    listed.RemoveAt(a);
    const int b = random.Below(listed.Count());
    const Index second = listed[b];
    listed.RemoveAt(b);
    Swap(first, second);
    exchanges.Add({first, second});
  }
  return exchanges;
}

// Expects a full board. Without a move it reshuffles up to the limit, then redraws, which allows a
// new round of reshuffles. With 16 redraws spent, running out of reshuffles once more ends in
// GaveUp. Finding a move resets both counts.
Match3Rules::Remedy Match3Rules::RemedyForFullBoard(RandomSource& random) {
  Remedy remedy;
  if (HasMove()) {
    reshufflesInARow = redrawsInARow = 0;
    return remedy;
  }
  if (reshufflesInARow < reshufflesBeforeRedraw) {
    ++reshufflesInARow;
    remedy.kind = Remedy::Kind::Reshuffled;
    remedy.exchanges = Reshuffle(random);
    return remedy;
  }
  if (redrawsInARow == redrawsBeforeGivingUp) {
    LogError("PZ: Match3 found no arrangement that leaves a move.");
    remedy.kind = Remedy::Kind::GaveUp;
    return remedy;
  }
  ++redrawsInARow;
  reshufflesInARow = 0;
  remedy.kind = Remedy::Kind::Redrawn;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Index index{r, c};
      if (At(index).token == Empty || IsSpecial(index)) continue;
      const int type = Draw(random, true);
      if (type == Empty) continue;
      At(index).token = type;
      remedy.redrawn.Add(index);
    }
  }
  return remedy;
}

// Goes one cell from pressed towards entered, by row first, so a pointer that skips cells still
// swaps adjacent ones: {2, 2} and {4, 3} give {3, 2}.
Match3Rules::Index Match3Rules::SwapTarget(Index pressed, Index entered) {
  const auto towards = [](int from, int to) { return from + (to > from) - (to < from); };
  if (pressed.i != entered.i) return {towards(pressed.i, entered.i), pressed.j};
  return {pressed.i, towards(pressed.j, entered.j)};
}

// Adds a cell within reach of the last link, or drops the last link when the one before it is
// entered: with A, B, C, entering B leaves A, B, and entering A does nothing. Types are not
// compared, so the caller must keep other tokens out.
Match3Rules::Chain::Step Match3Rules::Chain::Extend(const Match3Rules& rules, Index index,
                                                    float maxConnectionDistance) {
  if (links.empty()) {
    links.Add(index);
    return Step::Added;
  }
  if (!links.Contains(index)) {
    const float d = glm::distance(rules.At(index).position, rules.At(links.back()).position);
    if (d > maxConnectionDistance) return Step::Nothing;
    links.Add(index);
    return Step::Added;
  }
  if (links.Count() >= 2 && links[links.Count() - 2] == index) {
    links.pop_back();
    return Step::TookBackLast;
  }
  return Step::Nothing;
}

}  // namespace game::kit
