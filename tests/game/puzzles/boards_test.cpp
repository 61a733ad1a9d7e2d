// Puts every board that has a solution in tests/walks/puzzles/ through what a player may do to it.
#include <fstream>

#include "app/build_info.h"
#include "bench_test.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "lab/walk.h"

namespace tests {
namespace {

using namespace game::level;

std::filesystem::path SolutionsFolder() { return app::SourceFolder() + "/tests/walks/puzzles"; }

std::vector<std::string> BoardNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(SolutionsFolder())) {
    if (entry.path().extension() == ".steps") names.push_back(entry.path().stem());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class BoardTest : public BenchTest, public testing::WithParamInterface<std::string> {
 protected:
  std::filesystem::path Solution() const { return SolutionsFolder() / (GetParam() + ".steps"); }

  void Solve() {
    const Result<> solved = lab::RunWalkFile(player, Solution());
    ASSERT_TRUE(solved) << solved.Error();
  }

  // Calls `interrupt` after each line that leaves a move under way, for as long as it returns true.
  void SolveInterrupted(const std::function<bool()>& interrupt) {
    std::ifstream file(Solution());
    for (std::string line; std::getline(file, line);) {
      const Result<> played = lab::RunWalk(player, line, Solution());
      ASSERT_TRUE(played) << line << "\n" << played.Error();
      const bool isMoving = !InputManager::instance->isPressed && !Walk("expect free");
      if (isMoving && !interrupt()) return;
    }
  }

  // Twice each, as that is a whole move in many puzzles, and one that leaves them solved.
  void TapEverything() {
    const Ref<Node> zone = player.Require("BenchZone");
    for (const Ref<Collider>& collider : zone->GetAllBelow<Collider>(Inactive::Include)) {
      if (!collider || !collider->node->IsActiveInHierarchy()) continue;
      const Vec2 point = Camera::Main()->WorldToScreen(collider->node->Position());
      player.Tap(point);
      player.Tap(point);
      WALK("until free");
    }
  }

  void ExpectFinishedOnce() {
    player.WaitUntil([this] { return finishes > 0; }, 5);
    WALK("wait 1 \n until free \n expect not active SkipPuzzle");
    EXPECT_EQ(std::exchange(finishes, 0), 1);
  }
};

TEST_P(BoardTest, IsSolvedByTouchesAndLaterTapsWinNothingMore) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  WALK("wait 0.5");
  ASSERT_EQ(finishes, 0);
  ASSERT_NO_FATAL_FAILURE(Solve());
  ASSERT_TRUE(player.WaitUntil([this] { return finishes > 0; }, 5));
  TapEverything();
  ExpectFinishedOnce();
  WALK("back \n until zone default");
}

TEST_P(BoardTest, IsSolvedOnASquarishScreen) {
  WALK("size 1024x768");
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  ASSERT_NO_FATAL_FAILURE(Solve());
  ExpectFinishedOnce();
}

TEST_P(BoardTest, IsFinishedByASkip) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  WALK("tap SkipPuzzle");
  TapEverything();
  ExpectFinishedOnce();
}

TEST_P(BoardTest, CanBeWonThoughShutInTheMiddleOfEveryMove) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  ASSERT_NO_FATAL_FAILURE(SolveInterrupted([this] {
    ForceCloseUpShut();
    OpenCloseUp();
    return !HasFatalFailure();
  }));
  ExpectFinishedOnce();
}

TEST_P(BoardTest, StartsAfreshWhenTheLevelIsReplayed) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  ASSERT_NO_FATAL_FAILURE(Solve());
  ExpectFinishedOnce();

  // The second attempt is abandoned in the middle of its first move.
  WALK("level Bench");
  OpenCloseUp();
  ASSERT_NO_FATAL_FAILURE(SolveInterrupted([] { return false; }));
  WALK("level Bench");
  finishes = 0;
  OpenCloseUp();
  ASSERT_NO_FATAL_FAILURE(Solve());
  ExpectFinishedOnce();
}

INSTANTIATE_TEST_SUITE_P(Every, BoardTest, testing::ValuesIn(BoardNames()),
                         [](const auto& board) { return board.param; });

}  // namespace
}  // namespace tests
