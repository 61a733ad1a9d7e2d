/*
 * Tests that random play can be repeated and that the watch catches broken states. A monkey's play
 * yields a walk, which a new player runs to reach the same stored settings; the watch is tested by
 * planting faults in a running level.
 */
#include "lab/monkey.h"

#include "engine/host/stored_settings.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/economy/wallet/user_inventory.h"
#include "lab/walk.h"
#include "support/game_test.h"

namespace tests {
namespace {

TEST(MonkeyTest, ItsWalkRepeatsItsPlayExactly) {
  std::string walk;
  StoredSettings::Values save;
  {
    lab::Player player;
    const Result<std::string> played = lab::RunMonkey(player, {.seed = 7, .steps = 200});
    ASSERT_TRUE(played) << played.Error();
    walk = *played;
    // Taken while the first player still lives; the block then ends it, so the repeat starts with
    // a player of its own.
    save = Stored().All();
  }
  lab::Player player;
  const Result<> repeated = lab::RunWalk(player, walk, "repeated");
  ASSERT_TRUE(repeated) << repeated.Error();
  EXPECT_EQ(Stored().All(), save);
}

using WatchTest = GameTest;

TEST_F(WatchTest, FailsOnEachPlantedFault) {
  // The watch is switched on once here and stays on for the walks below, which do not ask for it.
  WALK("include tests/fixtures/level/rooms.walk\nwatch");
  const std::pair<std::string, std::string> cases[] = {
      {"call InputManager DisableInputs\nwait 21", "input stays blocked"},
      {"call UIManager CloseDialog GamePlayMenu\nwait 9", "no screen is open"},
      {"store previousScore 9\nframes 1\nstore previousScore 8\nframes 1", "progress has gone"},
  };
  for (const auto& [fault, message] : cases) {
    EXPECT_THAT(Walk("restart\nlevel Test_1\n" + fault).Error(), HasSubstr(message));
  }
  auto& coins = game::economy::EconomyManager::instance->inventory->coinsBalance;
  coins = -1;
  EXPECT_THAT(Walk("frames 1").Error(), HasSubstr("a balance is negative"));
  // Puts the balance right again, so the planted fault does not outlast its check.
  coins = 0;
}

}  // namespace
}  // namespace tests
