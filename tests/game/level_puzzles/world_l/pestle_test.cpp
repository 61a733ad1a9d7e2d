/*
 * Plays the pestle and mortar board with scripted drags and taps, then checks where the pestle
 * rests and how often the board ends. A test calls OpenPestle first, since it finds the pestle and
 * notes its starting place. FromHome measures from that place, so a large distance means the
 * pestle stayed out and zero means it came back.
 */
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class PestleTest : public BenchTest {
 protected:
  // The name passed in becomes the board's skipped value, so a test can have a skip raise
  // something the room does not act on.
  void OpenPestle(std::string_view skipped = "MiniGame Skipped") {
    OpenWith(fmt::format(R"({{"use": "puzzles/pestle/board.json", "with": {{"skipped": "{}"}}}})",
                         skipped));
    pestle = player.Require("Pestle/Pestle");
    home = pestle->Position();
  }

  float FromHome() const { return Distance(pestle->Position(), home); }

  Ref<Node> pestle;
  Vec3 home;
};

TEST_F(PestleTest, EveryGrindOverTheMortarIsHeardAndTheMinigameEndsOnce) {
  OpenPestle();
  WALK(R"(drag Pestle/Pestle to Pestle/Mortar in 0.5
          until free
          drag Pestle/Pestle to Pestle/Mortar + (0.8, 0.4) in 0.3
          wait 1
          expect reaction make_black_poweder times 2
          expect sound E3Correct times 2
          expect active Pestle/Mortar/Powder)");
  // The second drop, about 0.9 off the mortar's middle, still ground; a distance over 3 shows that
  // the pestle did not glide home afterwards.
  EXPECT_GT(FromHome(), 3);
  EXPECT_EQ(finishes, 1);
}

// Its picture reaches over the bowl from there, but its middle does not.
TEST_F(PestleTest, APestleLetGoBesideTheMortarGlidesBackToWhereItWasTaken) {
  OpenPestle();
  WALK(R"(drag Pestle/Pestle to Pestle/Mortar + (-1.6, 0) in 0.4
          wait 0.6
          expect not reaction make_black_poweder)");
  EXPECT_NEAR(FromHome(), 0, 1e-3);
  EXPECT_EQ(finishes, 0);
}

TEST_F(PestleTest, ATapOnThePestleInTheMortarLeavesItThereAndGrindsNoMore) {
  OpenPestle();
  WALK("drag Pestle/Pestle to Pestle/Mortar in 0.5 \n until free");
  // The resting place is noted after the first grind, so that the tap is measured against the
  // mortar and not against home.
  const Vec3 ground = pestle->Position();
  WALK(
      "tap Pestle/Pestle \n wait 0.6 \n expect reaction make_black_poweder times 1 \n expect free");
  EXPECT_NEAR(Distance(pestle->Position(), ground), 0, 1e-3);
}

// The room closes it, as the board does on the skip's reaction; the pestle itself only hears of it.
TEST_F(PestleTest, ASkipThatTheRoomDoesNotTakeUpLeavesThePestleInPlay) {
  OpenPestle("never_raised");
  WALK("tap SkipPuzzle \n wait 0.5 \n tap Yes \n wait 1.5");
  EXPECT_EQ(finishes, 0);
  WALK(
      "drag Pestle/Pestle to Pestle/Mortar in 0.5 \n wait 1 \n expect reaction make_black_poweder");
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tests
