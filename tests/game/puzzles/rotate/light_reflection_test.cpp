#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

// A mirror glows by what it depends on alone, as a tap on anything replays those events.
TEST_F(BenchTest, AMirrorGlowsByItsDependantsAndTheWinIsReportedOnce) {
  OpenBoard("light_reflection");
  WALK(R"(tap Lantern
          tap Lantern
          frames 2
          expect active Lantern/Beam
          expect active MirrorA/Lit
          expect not active MirrorB/Lit
          tap Lantern
          frames 2
          expect not active Lantern/Beam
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

}  // namespace
}  // namespace tests
