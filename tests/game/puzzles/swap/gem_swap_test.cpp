/*
 * Plays the gem tray through taps and compares the gems' names, slot by slot, before and after.
 * Gems() takes the snapshots, and canSwap tells when a turn is over and the next tap will count.
 * Each test opens its own board, since one of them passes a setting.
 */
#include "game/puzzles/bench_test.h"

namespace tests {
namespace {

class GemSwapTest : public BenchTest {
 protected:
  // The name of the gem in each socket.
  std::vector<std::string> Gems() {
    std::vector<std::string> names;
    for (int slot = 0; slot < 12; ++slot) {
      names.push_back(player.Require(fmt::format("GemTray/Slot{}", slot))->Child(0)->name);
    }
    return names;
  }
};

// A tap in the middle of a turn is heard but turns nothing, and a shut ends the turn.
TEST_F(GemSwapTest, ATurnRefusesTapsUntilItEndsAndTheLeverBringsBackTheScramble) {
  OpenBoard("gem_swap");
  const std::vector<std::string> dealt = Gems();
  WALK(R"(tap Slot4
          tap Slot5
          expect reaction GemTray_turn times 2
          until field GemTray PzGemSwap.canSwap true)");
  const std::vector<std::string> turned = Gems();
  EXPECT_EQ(turned[4], dealt[4]) << "the centre keeps its gem";
  EXPECT_EQ(turned[6], dealt[6]) << "the second tap, about the next socket, turned nothing";
  EXPECT_EQ(turned[1], dealt[5]) << "a sixth anticlockwise, from the right to the upper right";
  // No wait follows this tap, so the close-up shuts in mid-turn.
  WALK("tap Slot8");
  ForceCloseUpShut();
  OpenCloseUp();
  WALK("expect field GemTray PzGemSwap.canSwap true \n tap ResetLever");
  EXPECT_EQ(Gems(), dealt);
  // Six gems stand round the centre, so a turn moves them by 60 degrees and 6 x 60 = 360. The wait
  // is needed because a tap during a turn would be refused.
  for (int tap = 0; tap < 6; ++tap) WALK("tap Slot5 \n until field GemTray PzGemSwap.canSwap true");
  EXPECT_EQ(Gems(), dealt) << "six turns are a whole one";
}

TEST_F(GemSwapTest, WithoutTurnsTheTrayOpensAsPlacedAndTheFirstTurnIsNoWin) {
  OpenWith(R"({"use": "puzzles/gem_swap/board.json", "with": {"turns": 0}})");
  const std::vector<std::string> placed = Gems();
  // The prefix shows that no slot is empty; the two full names below pin the order at both ends.
  for (int slot = 0; slot < 12; ++slot) {
    EXPECT_EQ(placed[slot].substr(0, 4), "Gem_") << slot;
  }
  EXPECT_EQ(placed[0], "Gem_red_round");
  EXPECT_EQ(placed[11], "Gem_gold_star");
  WALK("tap Slot8 \n until field GemTray PzGemSwap.canSwap true");
  EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace tests
