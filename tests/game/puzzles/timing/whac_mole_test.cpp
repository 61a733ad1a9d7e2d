// Whack-a-mole beyond its solution: where the moles rest, the score's display and the goal.
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

// Drives the board through walk scripts and reads the game's own fields back, so a test can tap
// whichever mole the game picked.
class WhacMoleTest : public BenchTest {
 protected:
  // The garden, with these fields of its PzWhacMole changed.
  void OpenGarden(const std::string& fields = "", const std::string& more = "") {
    // `fields` lands inside the component and `more` beside the component list. Each brings its
    // own leading comma, so an empty argument leaves the JSON valid.
    OpenWith(fmt::format(R"({{"use": "puzzles/whac_mole/board.json",
                              "components": [{{"type": "PzWhacMole"{}}}]{}}})",
                         fields.empty() ? "" : ", " + fields, more.empty() ? "" : ", " + more));
  }

  // Takes the first component of Moles that has a field of this name, cut to an int; -99 means
  // that none has it.
  int Read(const std::string& name) {
    const auto& type = player.Require("Moles")->Components();
    for (const auto& component : type) {
      if (const engine::Field* field = component->GetType().FindField(name)) {
        return static_cast<int>(field->Write(component.get()).Number());
      }
    }
    return -99;
  }

  int MolesUp() {
    int up = 0;
    for (int hole = 1; hole <= 3; ++hole) {
      // A mole at rest lies at -1 or deeper, so 0.01 above that already counts as up.
      up += player.Require(fmt::format("Hole{}/Mole", hole))->LocalPosition().y > -0.99f;
    }
    return up;
  }

  // Each hole's mole rests at a depth of its own: -1, -1.1 and -1.2.
  static constexpr const char* kOwnDepths = R"("children": [
      {"name": "Hole2", "children": [{"name": "Mole", "position": [0, -1.1, 0]}]},
      {"name": "Hole3", "children": [{"name": "Mole", "position": [0, -1.2, 0]}]}])";

  bool AllMolesAtRest() {
    for (int hole = 1; hole <= 3; ++hole) {
      const Vec3 at = player.Require(fmt::format("Hole{}/Mole", hole))->LocalPosition();
      // Hole 1 gives -0.9 - 0.1 = -1 and hole 3 gives -1.2, so a mole sent back to another hole's
      // depth fails.
      if (Distance(at, Vec3(0, -0.9f - 0.1f * hole, 0)) > 1e-3f) return false;
    }
    return true;
  }
};

TEST_F(WhacMoleTest, AMoleHitOrShutAwayBeforeItRisesGoesBackToItsOwnHole) {
  ASSERT_NO_FATAL_FAILURE(OpenGarden("", kOwnDepths));
  for (int round = 0; round < 4; ++round) {
    WALK("tap Moles/Start \n frames 1");
    // The field counts holes from 0 while the node names count from 1.
    WALK(fmt::format("tap Hole{}/Mole \n frames 1", Read("lastActiveNum") + 1));
    // Points outlast the shut close-up: the fourth round ends at 400.
    EXPECT_EQ(Read("pointsCounter"), 100 * (round + 1));
    ForceCloseUpShut();
    EXPECT_TRUE(AllMolesAtRest()) << "round " << round;
    OpenCloseUp();
  }
}

TEST_F(WhacMoleTest, StartingTwiceRunsOneMoleAtATime) {
  ASSERT_NO_FATAL_FAILURE(OpenGarden());
  // The direct call comes first, so the tap meets a game already running; a second loop would show
  // as two moles up within the 180 frames.
  WALK("call Moles PzWhacMole.StartGame \n tap Moles/Start");
  for (int frame = 0; frame < 180; ++frame) {
    WALK("frames 1");
    ASSERT_LE(MolesUp(), 1) << "frame " << frame;
  }
}

TEST_F(WhacMoleTest, AScoreBelowAHundredFillsEveryDisplay) {
  ASSERT_NO_FATAL_FAILURE(OpenGarden(R"("hitPoints": 50)"));
  WALK("tap Moles/Start \n frames 1");
  WALK(fmt::format("tap Hole{}/Mole \n until free", Read("lastActiveNum") + 1));
  WALK(R"(expect active Score/Digit1/0
          expect active Score/Digit2/0
          expect active Score/Digit3/5
          expect active Score/Digit4/0)");
}

TEST_F(WhacMoleTest, AScoreThatPassesTheGoalWins) {
  // One hit makes 350 and leaves the game active, the second makes 700 and ends it, so the score
  // need not land on the goal exactly.
  ASSERT_NO_FATAL_FAILURE(OpenGarden(R"("hitPoints": 350)"));
  WALK("tap Moles/Start \n frames 1");
  WALK(fmt::format("tap Hole{}/Mole \n until free", Read("lastActiveNum") + 1));
  WALK("expect field Moles MinigameObject.isActive true");
  WALK(fmt::format("tap Hole{}/Mole", Read("lastActiveNum") + 1));
  WALK("until field Moles MinigameObject.isActive false");
  EXPECT_EQ(Read("pointsCounter"), 700);
}

TEST_F(WhacMoleTest, OneHoleSendsItsMoleUpAgainAndAgain) {
  // With a single slot the next mole can only come from the hole just hit.
  ASSERT_NO_FATAL_FAILURE(OpenGarden(R"("whackSlot": [{"moleObject": "Hole1/Mole"}])"));
  WALK(R"(tap Moles/Start
          wait 3
          tap Hole1/Mole
          until free
          tap Hole1/Mole)");
  EXPECT_EQ(Read("pointsCounter"), 200);
}

}  // namespace
}  // namespace tests
