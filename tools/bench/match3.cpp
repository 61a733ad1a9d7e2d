// A match-3 move on a large board, from the swap through every cascade to the next possible move.
#include <benchmark/benchmark.h>

#include "game/puzzles/match3/match3_rules.h"

namespace bench {
namespace {

using game::kit::Match3Rules;

Match3Rules SettledBoard(int size, engine::RandomSource& random) {
  engine::List<engine::Vec2> positions;
  for (int r = 0; r < size; ++r) {
    for (int c = 0; c < size; ++c) positions.Add({static_cast<float>(c), static_cast<float>(-r)});
  }
  Match3Rules rules(Match3Rules::Mode::Swap, size, positions, 1.05f, 3);
  for (const char* name : {"a", "b", "c", "d", "e"}) rules.types.Add({.name = name});
  rules.types.Add({.name = "s", .isSpecial = true, .maxOnField = 3});
  // The pass in the condition does the work, so the loop needs no body; it ends once the board is
  // full.
  while (!rules.RefillPass(random).full) {
  }
  return rules;
}

// The first swap of two neighbours that makes a line.
bool FindSwap(Match3Rules& rules, Match3Rules::Index& a, Match3Rules::Index& b) {
  // Each pair is swapped, judged and swapped back, so the board ends as it came. Both cells are
  // searched, since either may complete the line. a and b are written only on success.
  for (int r = 0; r < rules.Rows(); ++r) {
    for (int c = 0; c < rules.Columns(); ++c) {
      for (const Match3Rules::Index n : rules.At({r, c}).neighbor) {
        rules.Swap({r, c}, n);
        const bool line = !rules.LineSearch({r, c}).empty() || !rules.LineSearch(n).empty();
        rules.Swap({r, c}, n);
        if (line) {
          a = {r, c};
          b = n;
          return true;
        }
      }
    }
  }
  return false;
}

void Match3Move(benchmark::State& state) {
  // A fixed seed gives every run the same starting board. The iterations share the generator, so
  // their refills may differ.
  engine::RandomSource random(7);
  const Match3Rules start = SettledBoard(static_cast<int>(state.range()), random);
  for (auto _ : state) {
    // The move changes the board, so each iteration works on a copy; the copying and the search
    // for a swap are timed too.
    Match3Rules rules = start;
    Match3Rules::Index a, b;
    if (!FindSwap(rules, a, b)) state.SkipWithError("no move");
    rules.Swap(a, b);
    engine::List<Match3Rules::Index> lines = rules.LineSearch(a);
    const engine::List<Match3Rules::Index> more = rules.LineSearch(b);
    lines.insert(lines.end(), more.begin(), more.end());
    rules.Remove(lines);
    for (;;) {
      // The remedy is asked for only when the board is full; any other than None calls for another
      // pass.
      if (rules.RefillPass(random).full &&
          rules.RemedyForFullBoard(random).kind == Match3Rules::Remedy::Kind::None) {
        break;
      }
    }
    benchmark::DoNotOptimize(rules.HasMove());
  }
}
BENCHMARK(Match3Move)->Arg(6)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
