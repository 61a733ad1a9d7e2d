// Puts every board that has a solution in tests/walks/puzzles/ through what a player may do to it.
// A board without a win has its touches there all the same, played as a room plays them.
#include <fstream>

#include "app/build_info.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "game/puzzles/bench_test.h"
#include "lab/walk.h"

namespace tests {
namespace {

using namespace game::level;

std::filesystem::path SolutionsFolder() { return app::SourceFolder() + "/tests/walks/puzzles"; }

constexpr std::string_view kWrong = ".wrong";

// Boards that the room reads rather than wins: they have no win and no skip.
bool HasNoWin(std::string_view board) { return board == "far_wall"; }

// The boards with a solution, or with `<name>.wrong.steps`; or those whose steps win nothing.
std::vector<std::string> BoardNames(bool wrong = false, bool winless = false) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(SolutionsFolder())) {
    const std::string stem = entry.path().stem();
    if (entry.path().extension() != ".steps" || stem.ends_with(kWrong) != wrong) continue;
    if (HasNoWin(stem) != winless) continue;
    names.push_back(wrong ? stem.substr(0, stem.size() - kWrong.size()) : stem);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Where a touch begins: a press is one touch with the moves and the release that follow it.
bool IsTouch(std::string_view line) {
  for (const std::string_view touch : {"tap ", "drag ", "press "}) {
    if (line.starts_with(touch)) return true;
  }
  return false;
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

  // Shuts the close-up in the middle of every move and opens it again.
  void SolveShutInEveryMove() {
    SolveInterrupted([this] {
      ForceCloseUpShut();
      OpenCloseUp();
      return !HasFatalFailure();
    });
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

  // Plays `steps` and then lets the board settle; it must still be open and unfinished.
  void ExpectUnsolvedAfter(const std::string& steps) {
    const Result<> played = lab::RunWalk(player, steps, Solution());
    ASSERT_TRUE(played) << played.Error();
    WALK("wait 1 \n until free");
    EXPECT_EQ(finishes, 0) << "the minigame was won";
    WALK("expect active SkipPuzzle");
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

TEST_P(BoardTest, IsNotWonOneTouchShort) {
  std::vector<std::string> lines = Lines(Solution());
  const auto last = std::find_if(lines.rbegin(), lines.rend(), IsTouch);
  ASSERT_NE(last, lines.rend()) << "a solution without a touch";
  lines.erase(std::prev(last.base()), lines.end());
  std::string steps;
  for (const std::string& line : lines) steps += line + "\n";
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  ExpectUnsolvedAfter(steps);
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
  ASSERT_NO_FATAL_FAILURE(SolveShutInEveryMove());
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

// A board with a <name>.wrong.steps, which fills it wrongly.
class WrongBoardTest : public BoardTest {};

TEST_P(WrongBoardTest, IsNotWonWhenFilledWrongly) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  const auto wrong = SolutionsFolder() / (GetParam() + std::string(kWrong) + ".steps");
  std::ifstream file(wrong);
  ExpectUnsolvedAfter(std::string(std::istreambuf_iterator<char>(file), {}));
}

INSTANTIATE_TEST_SUITE_P(Every, WrongBoardTest, testing::ValuesIn(BoardNames(true)),
                         [](const auto& board) { return board.param; });

// A board with no win: its touches win nothing and leave the close-up free to shut.
class WinlessBoardTest : public BoardTest {
 protected:
  void ExpectNothingWonAndFreeToLeave() {
    WALK("wait 1.5 \n until free \n expect not active SkipPuzzle");
    TapEverything();
    EXPECT_EQ(finishes, 0) << "a board without a win was won";
    WALK("back \n until zone default");
  }
};

TEST_P(WinlessBoardTest, IsPlayedByTouchesAndWinsNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  ASSERT_NO_FATAL_FAILURE(Solve());
  ExpectNothingWonAndFreeToLeave();
}

TEST_P(WinlessBoardTest, IsPlayedOnASquarishScreen) {
  WALK("size 1024x768");
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  ASSERT_NO_FATAL_FAILURE(Solve());
  ExpectNothingWonAndFreeToLeave();
}

TEST_P(WinlessBoardTest, CanBeShutInTheMiddleOfEveryMove) {
  ASSERT_NO_FATAL_FAILURE(OpenBoard(GetParam()));
  ASSERT_NO_FATAL_FAILURE(SolveShutInEveryMove());
  ExpectNothingWonAndFreeToLeave();
}

INSTANTIATE_TEST_SUITE_P(Every, WinlessBoardTest, testing::ValuesIn(BoardNames(false, true)),
                         [](const auto& board) { return board.param; });

}  // namespace
}  // namespace tests
