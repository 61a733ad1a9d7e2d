// The board puzzles' generators and solvers, each of which runs within one frame.
#include <benchmark/benchmark.h>

#include "game/puzzles/board/box_pushing.h"
#include "game/puzzles/board/latin_square.h"
#include "game/puzzles/board/nonogram.h"

namespace bench {
namespace {

using namespace game::kit;
using engine::List;

void LatinSquareDeal(benchmark::State& state) {
  engine::RandomSource random(5);
  const int n = static_cast<int>(state.range());
  for (auto _ : state) {
    LatinSquare square{n, LatinSquare::Generate(n, {{0, 0, 1}, {2, 3, 0}}, random), {}};
    square.DealGivens({{0, 0, 1}, {2, 3, 0}}, 5, random);
    square.ShuffleRest(random);
    benchmark::DoNotOptimize(square.shown.data());
  }
}
BENCHMARK(LatinSquareDeal)->Arg(5)->Arg(9)->Unit(benchmark::kMicrosecond);

// Random 10 x 10 pictures whose clues the shifting search solves, or gives up on.
List<NonogramClues> TenByTen(bool shiftingSolves) {
  engine::RandomSource random(17);
  List<NonogramClues> found;
  while (found.Count() < 20) {
    List<bool> picture;
    for (int cell = 0; cell < 100; ++cell) picture.Add(random.Below(2) == 1);
    NonogramClues clues = NonogramClues::Of(picture, 10, 10);
    const bool solved = clues.Fit(NonogramSolver::Shift(clues, NonogramSolver::kStepLimit));
    if (solved == shiftingSolves) found.Add(std::move(clues));
  }
  return found;
}

void NonogramShifting(benchmark::State& state) {
  const List<NonogramClues> clues = TenByTen(true);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        NonogramSolver::Shift(clues[i++ % clues.Count()], NonogramSolver::kStepLimit));
  }
}
BENCHMARK(NonogramShifting)->Unit(benchmark::kMicrosecond);

// What the puzzle spends on clues that the shifting search gives up on: all of its steps, and then
// the complete search.
void NonogramGivenUp(benchmark::State& state) {
  const List<NonogramClues> clues = TenByTen(false);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NonogramSolver::Solve(clues[i++ % clues.Count()]).picture);
  }
}
BENCHMARK(NonogramGivenUp)->Unit(benchmark::kMicrosecond);

void NonogramComplete(benchmark::State& state) {
  const List<NonogramClues> clues = TenByTen(false);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NonogramSolver::Complete(clues[i++ % clues.Count()]));
  }
}
BENCHMARK(NonogramComplete)->Unit(benchmark::kMicrosecond);

// Across a 20 x 20 grid whose every other row is a wall with one gap, at alternate ends, so that
// the route winds through all of it, from the top left to the far end of the last open row.
void BoxPushingRoute(benchmark::State& state) {
  constexpr int kSide = 20;
  List<BoxPushing::Field> fields;
  for (int row = 0; row < kSide; ++row) {
    for (int col = 0; col < kSide; ++col) {
      const int gap = row % 4 == 1 ? kSide - 1 : 0;
      fields.Add({row % 2 == 1 && col != gap, false, engine::Vec3(col, -row, 0)});
    }
  }
  const BoxPushing start(kSide, kSide, fields, 0, {});
  for (auto _ : state) {
    BoxPushing board = start;
    const BoxPushing::Move walk = board.Tap(kSide * (kSide - 2));
    if (walk.route.Count() < kSide * kSide / 2) state.SkipWithError("no winding route");
  }
}
BENCHMARK(BoxPushingRoute)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
