#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/host/stored_settings.h"
#include "lab/monkey.h"
#include "lab/save_check.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace tests {
namespace {

[[noreturn]] void PlayUntilKilled(const std::string& data, std::uint64_t seed) {
  lab::Player player({.dataFolder = data});
  player.host.Get<StoredSettings>().SetString("introShown", "yes");
  while (true) (void)lab::RunMonkey(player, {.seed = seed++, .steps = 20});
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
    const Result<lab::SaveProgress> progress = lab::CheckSave(player);
    EXPECT_TRUE(progress) << progress.Error() << ", after a kill in seed " << seed;
  }
}

}  // namespace
}  // namespace tests
