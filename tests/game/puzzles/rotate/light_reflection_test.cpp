#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

// A mirror glows by what it depends on alone, as a tap on anything replays those events.
TEST_F(BenchTest, AMirrorGlowsByItsDependantsAndTheWinIsReportedOnce) {
  OpenBoard("light_reflection");
  WALK(R"(tap Lantern
          tap Lantern
          frames 2
          expect active MirrorA/Lit
          expect not active MirrorB/Lit
          tap Lantern
          frames 2
          expect not active MirrorA/Lit
          tap Lantern
          tap Lantern
          frames 2)");
  EXPECT_NEAR(player.Require("MirrorA")->Angle(), 279.7, 0.1) << "it faces the post to its right";
  WALK(R"(tap MirrorA
          tap MirrorB
          tap MirrorB
          frames 2
          expect active Crystal/Lit)");
  EXPECT_EQ(finishes, 1);
  // Away and back again: the crystal's events play again, but the minigame is over.
  WALK(R"(tap MirrorB
          tap MirrorB
          tap MirrorB
          frames 2
          expect reaction Beams_turn times 11)");
  EXPECT_EQ(finishes, 1);
}

// The light is drawn as far as it goes: from each piece that it reaches to whatever that piece
// faces, right or wrong, and from no piece that it does not reach.
TEST_F(BenchTest, TheBeamRunsFromEachLitPieceToWhatItFaces) {
  OpenBoard("light_reflection");
  const auto reaches = [this](const std::string& piece, const std::string& target) {
    const Vec3 from = player.Require(piece)->Position();
    const Vec3 middle = player.Require(piece + "/Beam")->Position();
    const Vec3 end = middle * 2.0f - from;
    const Vec3 goal = player.Require(target)->Position();
    return Length(Vec2(end) - Vec2(goal)) < 0.05f * Length(Vec2(goal) - Vec2(from));
  };
  const auto lit = [this](const std::string& piece) {
    return player.Require(piece + "/Beam")->IsActiveInHierarchy();
  };
  struct Stage {
    const char* taps;
    bool mirrorA, mirrorB;
    const char* lanternTo;
    const char* mirrorATo;
    const char* mirrorBTo;
  };
  const Stage stages[] = {
      {"", false, false, "PostA", "", ""},
      {"tap Lantern", false, false, "PostB", "", ""},
      {"tap Lantern", true, false, "MirrorA", "PostC", ""},
      {"tap MirrorA", true, true, "MirrorA", "MirrorB", "PostD"},
      {"tap MirrorB\ntap MirrorB", true, true, "MirrorA", "MirrorB", "Crystal"},
      {"tap Lantern", false, false, "PostA", "", ""},
  };
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.taps);
    WALK(std::string(stage.taps) + "\nframes 2");
    EXPECT_TRUE(lit("Lantern"));
    EXPECT_TRUE(reaches("Lantern", stage.lanternTo));
    ASSERT_EQ(lit("MirrorA"), stage.mirrorA);
    if (stage.mirrorA) {
      EXPECT_TRUE(reaches("MirrorA", stage.mirrorATo));
    }
    ASSERT_EQ(lit("MirrorB"), stage.mirrorB);
    if (stage.mirrorB) {
      EXPECT_TRUE(reaches("MirrorB", stage.mirrorBTo));
    }
  }
}

}  // namespace
}  // namespace tests
