/*
 * Checks that saved progress survives a sudden end, and that checking it leaves no trace. One test
 * forks a child that plays on a shared data folder, kills it at a random moment and lets a
 * read-only player check what remains. The other compares the whole folder, byte for byte, before
 * and after such a check, for a sound save and for a damaged one. Both rely on lab::CheckSave and
 * on the player's readOnly option.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/host/stored_settings.h"
#include "lab/monkey.h"
#include "lab/save_check.h"
#include "platform/services/data_folder.h"
#include "platform/services/pack_format.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace tests {
namespace {

// Runs in the forked child and must not return, or the child would carry on with the test's own
// loop and fork children itself.
[[noreturn]] void PlayUntilKilled(const std::string& data, std::uint64_t seed) {
  lab::Player player({.dataFolder = data});
  player.host.Get<StoredSettings>().SetString("introShown", "yes");
  while (true) (void)lab::RunMonkey(player, {.seed = seed++, .steps = 20});
}

// --gtest_repeat=10 --gtest_shuffle makes it 200 kills.
TEST(KillTest, PlayThatIsKilledAtAnyMomentLeavesWholeProgressAndAWholeWallet) {
  constexpr int kKills = 20;
  const TemporaryFolder data;
  // GoogleTest's seed is 0 unless the tests are shuffled, so a plain run draws the same seeds and
  // delays each time.
  RandomSource dice(testing::UnitTest::GetInstance()->random_seed());
  for (int kill = 0; kill < kKills; ++kill) {
    const int seed = dice.Below(1'000'000);
    const pid_t child = fork();
    if (child == 0) PlayUntilKilled(data.Path(), seed);
    // The delay is drawn anew for each child, so that kills may fall in the start as well as in
    // the midst of play. The folder is kept between kills: each child goes on from what the last
    // one left.
    std::this_thread::sleep_for(std::chrono::milliseconds(dice.Int(50, 700)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that exits by itself has no terminating signal, and a crash has another one, so both
    // fail here.
    ASSERT_EQ(WTERMSIG(status), SIGKILL) << "the game ended by itself, with seed " << seed;

    lab::Player player({.dataFolder = data.Path(), .readOnly = true});
    const Result<lab::SaveProgress> progress = lab::CheckSave(player);
    EXPECT_TRUE(progress) << progress.Error() << ", after a kill in seed " << seed;
  }
}

// Every file below the folder, by path, with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      // Keys are relative paths in a sorted map, so two snapshots compare equal whatever order the
      // folder is listed in.
      files[std::filesystem::relative(entry.path(), folder)] = *platform::ReadWholeFile(entry);
    }
  }
  return files;
}

TEST(SaveCheckTest, ChangesNothingAndFetchesNothing) {
  const TemporaryFolder data;
  {
    // A short ordinary play gives the folder a real save; the player ends with the block, before
    // the files below are planted.
    lab::Player player({.dataFolder = data.Path()});
    player.Wait(3);
  }
  std::optional<platform::DataFolder> folder(data.Path());
  // A pack of a room that the content has, which the game would remove as out of date.
  const ContentPack pack{.name = "Level_A_3",
                         .size = 4,
                         .sha256 = std::string(64, 'a'),
                         .labels = {"Level_A_3"},
                         .list = "rooms/a_3/room.items.json"};
  ASSERT_TRUE(folder->Write("packs/" + pack.FileName(), "pack"));
  ASSERT_TRUE(folder->Write("catalogue.json", platform::WriteCatalogue({pack})));
  // Remote settings that the game would refuse, and log.
  ASSERT_TRUE(folder->Write("configuration.json", R"({"remoteSettings": "remote.json"})"));
  ASSERT_TRUE(folder->Write("remote.json", R"({"hints_pack_1": "{not json"})"));
  ASSERT_TRUE(folder->Write("left.latchkey-draft", "a write cut short"));
  // Ends this DataFolder before the snapshot and before the players open the same folder.
  folder.reset();
  const auto before = Contents(data.Path());
  // The player is gone when the lambda returns, so the comparison that follows also covers
  // whatever its shutdown might write.
  const auto check = [&] {
    lab::Player player({.dataFolder = data.Path(), .readOnly = true});
    return lab::CheckSave(player);
  };
  const Result<lab::SaveProgress> whole = check();
  EXPECT_TRUE(whole) << whole.Error();
  EXPECT_EQ(Contents(data.Path()), before);

  // Replaces the save with 600 bytes that are no database. The temporary stream closes at the end
  // of the statement, so the snapshot on the next line sees them all.
  std::ofstream(data.Path() / "save.db", std::ios::binary) << std::string(600, 'x');
  const auto damaged = Contents(data.Path());
  EXPECT_THAT(check().Error(), HasSubstr("damaged"));
  EXPECT_EQ(Contents(data.Path()), damaged);
}

}  // namespace
}  // namespace tests
