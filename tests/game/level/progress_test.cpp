/*
 * Checks how stored progress becomes the list of levels to play, and how that list survives
 * damaged saves, late orders, replays and broken rooms. A test usually writes level states to the
 * save before the first frame, because they are read at the start. It then plays on and compares
 * the list in a compact form such as "1Completed *2Active 3Locked". Errors are counted as well,
 * since a repair should be reported once and then be kept in the save.
 */
#include <fstream>

#include "engine/host/stored_settings.h"
#include "game/level/progress/level_manager.h"
#include "game/level/progress/level_order.h"
#include "game/level/progress/version_controller.h"
#include "game/shell/hub/ui_manager.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace tests {
namespace {

using namespace game::level;

class ProgressTest : public GameTest {
 protected:
  void SetUp() override { WALK("include tests/fixtures/level/rooms.walk"); }

  StoredSettings& Save() { return player.host.Get<StoredSettings>(); }

  void StoreStates(std::string_view states) {
    // The position in the text decides the level: the first word goes to cell 1. The states must
    // be stored before the game starts, or they are not read.
    const List<std::string> names = Split(states, ' ');
    for (int i = 0; i < names.Count(); ++i) {
      Save().SetString(fmt::format("LevelStateCell_TTest_{}", i + 1), names[i]);
    }
  }

  // Each level's number and state in play order, the active position marked with a star.
  static std::string PlayList() {
    const LevelOrder& order = *LevelOrder::instance;
    List<std::string> entries;
    for (const Ref<SingleLevel>& level : order.finalLevels) {
      // The count of entries so far equals the index of the level at hand. The first five
      // characters, "Test_", are cut off to leave the number.
      const bool isActive = entries.Count() == order.activeLevelIndex;
      entries.Add((isActive ? "*" : "") + level->levelName.substr(5) + NameOf(level->levelState));
    }
    return Join(entries, " ");
  }
};

TEST(Score, FallsWithTheTimeTaken) {
  // From 20 to 600 seconds the points fall evenly from 1010 to 10: at 300 that is 1010 - 280 *
  // 1000 / 580 = 527. Before that they are a flat 1000, and after it they stay at 10.
  const std::pair<float, int> cases[] = {
      {19.9f, 1000}, {20, 1010}, {300, 527}, {600, 10}, {601, 10}};
  const SingleLevel level;
  for (const auto& [seconds, points] : cases)
    EXPECT_EQ(level.GetPoints(seconds), points) << seconds;
}

TEST_F(ProgressTest, StoredStatesDecideThePlayList) {
  // Skipped levels move ahead of the active one, and locked ones go last. Of two active levels the
  // first stays and the other is locked, with an error. If none is active, the next locked one is
  // opened, and if all are completed, the star goes to the first.
  const struct {
    const char *states, *playList;
    int errors;
  } cases[] = {
      {"Locked Active Skipped", "3Skipped *2Active 1Locked", 0},
      {"Active Locked Active", "*1Active 2Locked 3Locked", 1},
      {"Completed Completed Completed", "*1Completed 2Completed 3Completed", 0},
      {"Completed Skipped FinalFinished", "1Completed 2Skipped *3FinalFinished", 0},
      {"Completed FinalSkipped Locked", "1Completed 2Skipped *3Active", 0},
      {"Completed Nonsense Locked", "1Completed *2Active 3Locked", 1},
      {"Locked Nonsense Active", "2Skipped *3Active 1Locked", 1},
  };
  for (const auto& each : cases) {
    StoreStates(each.states);
    player.Frames(1);
    EXPECT_EQ(PlayList(), each.playList) << each.states;
    EXPECT_EQ(TakeErrors().Count(), each.errors) << each.states;
    // Ends the run so that the next row starts from its own stored states.
    player.Quit();
  }
}

TEST_F(ProgressTest, StatesAndAScoreThatCannotBeAreMendedOnceAndStoredSo) {
  // The states are stored as numbers here: 3 is read as Completed, while 9 matches no state and
  // counts as Locked. As no level is then active, the third one is opened.
  Save().SetInt("LevelStateCell_TTest_1", 3);
  Save().SetInt("LevelStateCell_TTest_2", 3);
  Save().SetInt("LevelStateCell_TTest_3", 9);
  Save().SetInt(SingleLevel::kScoreKey, std::numeric_limits<int>::min());
  player.Frames(1);
  EXPECT_EQ(PlayList(), "1Completed 2Completed *3Active");
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Test_1 Completed, Test_2 Completed, Test_3 Locked"),
                          HasSubstr("is taken as 20")));
  WALK("expect stored LevelStateCell_TTest_1 Completed\n expect stored previousScore 20");
  // The mended values were stored as readable text, so the second start finds nothing to report.
  WALK("restart\n frames 1");
  EXPECT_EQ(PlayList(), "1Completed 2Completed *3Active");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ProgressTest, AnyStoredOrderLeavesEachLevelExactlyOnce) {
  const auto order = [](std::string_view numbers) {
    List<std::string> names;
    for (const char number : numbers) names.Add(fmt::format("\"Test_{}\"", number));
    return fmt::format(R"({{"levelNames":[{}]}})", Join(names, ","));
  };
  // The rows build on one another. "92" follows 321: the unknown 9 is dropped, 2 leads, and the
  // missing levels come after it as they stood before, 3 then 1. "113" loses its duplicate and
  // gains 2 at the end. Unreadable text or a missing list keeps the order already held, with an
  // error.
  const struct {
    std::string stored, sorted, storedAfter;
    int errors;
  } cases[] = {
      {order("321"), order("321"), order("321"), 0}, {order("92"), order("231"), order("231"), 0},
      {order("113"), order("132"), order("132"), 0}, {"{", order("132"), order("132"), 1},
      {"{}", order("132"), order("132"), 1},
  };
  player.Frames(1);
  for (const auto& each : cases) {
    Save().SetString(LevelOrder::kOrderKey, each.stored);
    LevelOrder::instance->FetchLevelOrderCompleted();
    EXPECT_EQ(LevelOrder::instance->GetDefaultLevelOrder(), each.sorted) << each.stored;
    EXPECT_EQ(Save().GetString(LevelOrder::kOrderKey), each.storedAfter);
    EXPECT_EQ(TakeErrors().Count(), each.errors) << each.stored;
  }
}

TEST_F(ProgressTest, ALateOrderDoesNotChangeWhichLevelIsBeingReplayed) {
  StoreStates("Skipped Skipped Active");
  WALK("level Test_2");
  Save().SetString(LevelOrder::kOrderKey, R"({"levelNames":["Test_2","Test_1","Test_3"]})");
  // The new order moves the level being played from second place to first. Finishing it must
  // complete Test_2 itself, not whichever level now stands at its old position.
  WALK("call LevelOrder FetchLevelOrderCompleted\n tap Door");
  EXPECT_EQ(PlayList(), "2Completed 1Skipped *3Active");
}

TEST_F(ProgressTest, PlayingOnAfterTheEndErasesNoCompletion) {
  StoreStates("Completed Completed Completed");
  WALK("level Test_1\n call Reactions InvokeReaction \"Finish level\"");
  EXPECT_EQ(PlayList(), "1Completed *2Completed 3Completed");
}

TEST_F(ProgressTest, ResettingStartsAtTheFirstLevel) {
  // Changing the states first shows that the reset really undoes something, and the restart shows
  // that it was stored.
  WALK("level Test_3\n call LevelOrder SetLevelsActive\n call LevelOrder ResetProgress");
  EXPECT_EQ(PlayList(), "*1Active 2Locked 3Locked");
  WALK("until playing Test_1\n restart\n frames 1");
  EXPECT_EQ(PlayList(), "*1Active 2Locked 3Locked");
}

TEST_F(ProgressTest, TheWallStandsWhenAtMostOneLockedLevelIsOnTheDevice) {
  player.Frames(1);
  LevelOrder& order = *LevelOrder::instance;
  EXPECT_FALSE(order.IsWallHit());
  // Two levels are locked at the first start. Taking one of them off the device leaves a single
  // locked level to play, which is enough for the wall; unlocking them all removes it again.
  order.finalLevels[2]->downloadState = DownloadState::NotDownloaded;
  EXPECT_TRUE(order.IsWallHit());
  order.UnLockAllLevels();
  EXPECT_FALSE(order.IsWallHit());
}

TEST_F(ProgressTest, AMissingHolderLeavesNoReactionDeaf) {
  player.Frames(1);
  LevelManager& loader = *LevelManager::instance;
  ASSERT_TRUE(player.WaitUntil([&] { return bool(player.Find("Lamp")); }));
  // The search must report the empty entry and go on to the holders behind it. The lamp has to be
  // loaded before this, or its reaction could be missing for another reason.
  loader.holders.Insert(0, nullptr);
  ReactionController::instance->FindInInteractables();
  loader.holders.RemoveAt(0);
  EXPECT_EQ(TakeErrors().Count(), 1);
  WALK("call Reactions InvokeReaction chime\n frames 2\n expect active Lamp");
}

TEST_F(ProgressTest, ABrokenNextRoomIsTriedAgainAsOneThatCannotBeHad) {
  const TemporaryFolder overlay;
  std::filesystem::create_directories(overlay.Path() / "rooms");
  // The JSON breaks off in the middle of its list. As the first level is stored as completed, this
  // is the next room the game tries to load.
  std::ofstream(overlay.Path() / "rooms/test_2.items.json") << R"({"labels": "Test_2", "items": [)";
  player.Mount(overlay.Path());
  WALK("store FirstEntryWentToGameplay yes\n store LevelStateCell_TTest_1 Completed");
  const auto noInternet = [] {
    return game::shell::UIManager::instance->IsOpen(game::shell::DialogIDs::NoInternetLevelDialog);
  };
  EXPECT_TRUE(player.WaitUntil(noInternet, 2));
  player.Wait(30);
  const List<std::string>& log = player.history["log"];
  const auto attempts = std::count_if(log.begin(), log.end(), [](const std::string& line) {
    return Contains(line, "loading.. failed show dialog");
  });
  // Six to eight attempts in about 30 seconds mean one every four to five seconds. The broken file
  // is nevertheless reported only once.
  EXPECT_GE(attempts, 6);
  EXPECT_LE(attempts, 8);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("rooms/test_2.items.json: line 1")));
}

TEST_F(ProgressTest, ABoardThatLacksWhatItsCodeTakesIsSwitchedOffWithTheReason) {
  const TemporaryFolder overlay;
  std::filesystem::create_directories(overlay.Path() / "rooms");
  // The board declares 6 rows but its field has only two entries. The component is switched off
  // with a message naming the file, the type and the reason, and the rest of the room stays
  // playable: the door can still be tapped.
  std::ofstream(overlay.Path() / "rooms/crates.items.json") << R"({"labels": "Test_1", "items": [
      {"labels": "InteractableAssets", "name": "Crates",
       "components": [{"type": "PzSokoban", "row": 6, "col": 7, "field": [{}, {}]}]}]})";
  player.Mount(overlay.Path());
  WALK("until playing Test_1\n expect error \"needs a field for each of its 6 rows\"");
  const List<std::string>& log = player.history["log"];
  EXPECT_THAT(
      log, Contains(AllOf(HasSubstr("rooms/crates.items.json"),
                          HasSubstr("PzSokoban: needs a field"), HasSubstr("it is switched off"))));
  EXPECT_FALSE(player.Find("Crates")->Components().front()->IsEnabled());
  WALK("tap Crates\n wait 1\n tap Door");
}

TEST_F(ProgressTest, TheStartVersionIsWrittenOnceAndMayBeUnreadable) {
  player.Frames(1);
  EXPECT_TRUE(VersionController::IsLatestVersion());
  // The text put in after the restart is still there a frame later, so a value already stored is
  // not overwritten. As it is not a number, it reads as version 0 and does not count as the
  // latest.
  WALK("restart\n store start_version text old\n frames 1\n expect stored start_version old");
  EXPECT_FALSE(VersionController::IsLatestVersion());
  EXPECT_EQ(VersionController::GetStartVersion(), 0);
}

}  // namespace
}  // namespace tests
