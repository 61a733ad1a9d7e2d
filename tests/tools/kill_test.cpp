#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/host/stored_settings.h"
#include "lab/monkey.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace tests {
namespace {

[[noreturn]] void PlayUntilKilled(const std::string& data, std::uint64_t seed) {
  lab::Player player({.dataFolder = data});
  player.host.Get<StoredSettings>().SetString("introShown", "yes");
  while (true) (void)lab::RunMonkey(player, {.seed = seed++, .steps = 20});
}

int CountLevels(const StoredSettings& save, const std::string& state) {
  return std::count_if(save.All().begin(), save.All().end(), [&](const auto& entry) {
    return entry.first.starts_with("LevelState") && entry.second == StoredSettings::Value(state);
  });
}

// --gtest_repeat=10 --gtest_shuffle makes it 200 kills.
TEST(KillTest, PlayThatIsKilledAtAnyMomentLeavesWholeProgressAndAWholeWallet) {
  constexpr int kKills = 20;
  const TemporaryFolder data;
  RandomSource dice(testing::UnitTest::GetInstance()->random_seed());
  for (int kill = 0; kill < kKills; ++kill) {
    const int seed = dice.Below(1'000'000);
    const pid_t child = fork();
    if (child == 0) PlayUntilKilled(data.Path(), seed);
    std::this_thread::sleep_for(std::chrono::milliseconds(dice.Int(50, 700)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WTERMSIG(status), SIGKILL) << "the game ended by itself, with seed " << seed;

    lab::Player player({.dataFolder = data.Path()});
    const StoredSettings& save = player.host.Get<StoredSettings>();
    EXPECT_LE(CountLevels(save, "Active"), 1);
    EXPECT_EQ(save.GetInt("previousScore") > 0, CountLevels(save, "Completed") > 0);
    const Result<Json> wallet = Json::Parse(save.GetString("LocalUserInventory", "{}"));
    ASSERT_TRUE(wallet);
    for (const auto& [name, balance] : wallet->Members()) EXPECT_GE(balance.Integer(), 0) << name;
    player.Wait(2);
    EXPECT_THAT(player.errors, IsEmpty());
  }
}

}  // namespace
}  // namespace tests
