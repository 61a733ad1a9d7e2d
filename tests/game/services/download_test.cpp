/*
 * Plays the fetching of missing rooms from end to end in a headless player. One fixture packs two
 * rooms onto a local web server and restarts the player over one data folder, so what a walk has
 * stored or downloaded is the starting point of the next. The tests break the connection, the
 * server or the free space and read the outcome from dialogs and from the stored
 * LevelDownloadStateCell_T values. The other fixture holds download requests back and releases
 * them by hand, which makes the exact frame of a request and of the clearing of the list visible.
 */
#include <gmock/gmock.h>

#include "app/build_info.h"
#include "engine/host/stored_settings.h"
#include "game/services/download/asset_management_controller.h"
#include "lab/pack.h"
#include "lab/walk.h"
#include "platform/headless/switchboard.h"
#include "platform/services/data_folder.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"
#include "support/web_server.h"

namespace tests {
namespace {

// Four rooms, of which the first two are installed; the others lie on a real server.
class DownloadTest : public testing::Test {
 protected:
  // The packer is a separate player that sees the source content and the fixtures together. It is
  // gone when the constructor ends, and the tests then work from the folders written to scratch.
  DownloadTest() {
    lab::Player packer(
        {.contentFolders = {app::SourceFolder() + "/content",
                            app::SourceFolder() + "/tests/fixtures/services/download"}});
    // Far_3 and Far_4 go into the folder that the server offers. Walk gives the player the content
    // folder alone, so these two rooms have to come over the network.
    packs = lab::MakePacks(packer.host, {{"Far_3", "Far_4"}, Folder("packs"), Folder("content")});
    server.PutFolder(Folder("packs"));
  }

  std::string Folder(const char* name) const { return scratch.Path() / name; }

  // Starts the game anew, on the same save and downloads.
  Result<> Walk(const std::string& script) {
    // The former player is destroyed before the next one is built, so two players do not share the
    // data folder. What the old one wrote there is what the new one starts from.
    player.reset();
    player.emplace(lab::PlayerOptions{{Folder("content")}, Folder("data")});
    // These lines run ahead of every script: the intro counts as shown, ads fail to load, and the
    // catalogue is read from the local server.
    return lab::RunWalk(*player,
                        fmt::format("store introShown yes\nservice AdLoad Fails\n"
                                    "configure contentCatalogue {}\n{}",
                                    server.Address("catalogue.json"), script),
                        "script");
  }

  // Members are destroyed in reverse order, so the folder, declared first, outlives the server and
  // the player that work in it.
  TemporaryFolder scratch;
  WebServer server;
  // Kept so that a test can look up the file name and size of a pack. The last one holds Far_4.
  List<ContentPack> packs;
  // Empty until the first walk, so a test has to walk before it reads stored values through it.
  std::optional<lab::Player> player;
};

// The wall comes right after Far_1 although Far_2 is installed. Play goes on in Far_2 once Far_3
// and Far_4 have both arrived.
TEST_F(DownloadTest, TheWallLeadsThroughALostServerToADownloadedRoomThatStays) {
  // Two failures are kept apart: the script's offline takes the device's connection away, while
  // this takes the server away. An online player therefore gets the Wi-Fi dialog and fails later,
  // at the download itself.
  server.SetDown(true);
  WALK(R"(offline
          until playing Far_1
          wait 1
          tap Door
          until dialog LevelDone
          wait 3
          back
          until dialog AdditionalContentConnectToInternetDialog
          wait 3
          expect tidy
          tap AdditionalContentConnectToInternetDialog/Frame/Visuals/Panel/Menu
          until dialog MainMenu)");

  // The level choice meets the same wall.
  WALK(R"(online
          wait 2
          tap LevelsButton
          wait 0.3
          tap PlayLevel
          wait 1
          expect field UIManager UIManager.openedDialogs ["AdditionalContentWifiDialog"]
          back
          until dialog MainMenu)");

  // Ends with the Failure panel showing, which is the state that the two RunWalk calls further
  // down go on from.
  const std::string openWall = R"(until dialog MainMenu
                                  wait 2
                                  tap PlayButton
                                  until dialog AdditionalContentWifiDialog
                                  wait 0.5
                                  expect tidy
                                  tap Ask/Download
                                  until active Failure
                                  expect tidy
                                  )";
  WALK(openWall);

  // The server is back, but drops the connection in the middle of the second room.
  server.SetDown(false);
  // The cut falls in the last pack, so Far_3 comes through whole and the states of the two rooms
  // must differ. A pack of size 1000 breaks off after 500.
  const std::string lastPack = packs.back().FileName();
  server.Put(lastPack, {.body = platform::ReadWholeFile(Folder("packs") + "/" + lastPack).value(),
                        .cutAfter = packs.back().size / 2});
  // Runs on the player as it stands. Walk would start the game anew, and the Failure panel whose
  // button is tapped here would be gone.
  const Result<> cut = lab::RunWalk(*player, R"(tap Failure/Download
                                                until active Failure
                                                expect stored LevelDownloadStateCell_TFar_3 Downloaded
                                                expect stored LevelDownloadStateCell_TFar_4 NotDownloaded
                                                wait 0.5)",
                                    "cut");
  ASSERT_TRUE(cut) << cut.Error();

  // Putting the folder again replaces the cut answer with the whole file, so the button that has
  // just failed now leads back to the menu.
  server.PutFolder(Folder("packs"));
  const Result<> recovered = lab::RunWalk(*player, R"(tap Failure/Download
                                                      until dialog MainMenu
                                                      expect stored LevelDownloadStateCell_TFar_4 Downloaded
                                                      wait 2
                                                      tap PlayButton
                                                      until playing Far_2
                                                      wait 1
                                                      tap Door
                                                      until dialog LevelDone
                                                      wait 1
                                                      back
                                                      until playing Far_3)",
                                          "recovery");
  ASSERT_TRUE(recovered) << recovered.Error();

  // With the server down and the device offline, Far_3 can only come from what the earlier walks
  // left in the data folder.
  server.SetDown(true);
  WALK(R"(offline
          until dialog MainMenu
          wait 2
          tap PlayButton
          until playing Far_3
          wait 1
          tap Door
          until dialog LevelDone)");
}

// The limit is 100: with 99 the dialog about space comes up, and with 100 the one about mobile
// data. Space is looked at again when the download starts, so a drop to 99 after the dialog has
// opened still ends in Failure, with Far_3 not downloaded.
TEST_F(DownloadTest, TheWallAsksForSpaceFirstAndWarnsOfMobileData) {
  WALK(R"(network MobileData
          space 99
          until playing Far_1
          wait 1
          tap Door
          until dialog LevelDone
          wait 3
          back
          until dialog AdditionalContentClearSpaceDialog
          wait 3
          tap AdditionalContentClearSpaceDialog/Frame/Visuals/Panel/Menu
          until dialog MainMenu
          space 100
          wait 2
          tap PlayButton
          until dialog AdditionalContentMobileDataDialog
          wait 0.5
          space 99
          tap Ask/Download
          until active Failure
          expect log "AssetManagement, Downloading online level: Far_3"
          expect log "AssetManagement, no more space"
          expect stored LevelDownloadStateCell_TFar_3 NotDownloaded
          space 100
          tap Failure/Download
          until dialog MainMenu
          expect stored LevelDownloadStateCell_TFar_4 Downloaded)");
}

// The rooms after the first only pretend to lie on a server, which answers when the test says.
class HeldDownloadTest : public GameTest {
 protected:
  // The rooms are withheld and the service stalls before play begins, so the first request is
  // already caught.
  void SetUp() override {
    WALK(R"(include tests/fixtures/level/rooms.walk
            withhold Test_2 Test_3
            service Download Stalls
            until playing Test_1)");
  }

  platform::Switchboard& Server() { return player.host.Get<platform::Switchboard>(); }
  // Reads the stored value and not the controller's own state. For Test_2 the key is
  // LevelDownloadStateCell_TTest_2.
  bool Arrived(const std::string& level) {
    return player.host.Get<StoredSettings>().GetString("LevelDownloadStateCell_T" + level) ==
           "Downloaded";
  }
  // Lets the server answer the download that it holds, and plays until that room has arrived.
  void Answer(const std::string& level) {
    // Exactly one request must be held, since the release below takes index 0 without asking which
    // room it belongs to. A failed ASSERT leaves this helper only, and the calling test runs on.
    ASSERT_EQ(Server().HeldCount(platform::Service::Download), 1);
    Server().Release(platform::Service::Download, 0);
    ASSERT_TRUE(player.WaitUntil([&] { return Arrived(level); }, 5)) << level;
  }
};

TEST_F(HeldDownloadTest, TheRoomsAheadAreFetchedOneFrameApartAndListedUntilTheFrameAfterTheLast) {
  auto& downloads = *game::services::AssetManagementController::instance;
  ASSERT_TRUE(
      player.WaitUntil([&] { return Server().HeldCount(platform::Service::Download) == 1; }, 5));
  Answer("Test_2");
  // No request is held in the frame in which Test_2 arrives. The one for Test_3 comes a frame
  // later, and without that frame the count at the start of Answer would be 0.
  EXPECT_EQ(Server().HeldCount(platform::Service::Download), 0);
  player.Frames(1);
  Answer("Test_3");
  // The list still holds both rooms after the last has arrived, and also one frame later. It is
  // empty after the closing log line and one more frame.
  EXPECT_EQ(downloads.onlineLevels.Count(), 2);
  player.Frames(1);
  EXPECT_EQ(downloads.onlineLevels.Count(), 2);
  WALK("expect log \"AssetManagement All levels downloaded\"\nframes 1");
  EXPECT_THAT(downloads.onlineLevels, IsEmpty());
}

// The cases share one save, so the counts add up and their order matters: the three that fetch
// nothing come first, mobile data with space 101 brings one room, and the final 2 includes that
// room.
TEST_F(DownloadTest, TheConnectionAndTheFreeSpaceDecideWhatIsFetchedAhead) {
  const std::pair<const char*, int> cases[] = {{"offline", 0},
                                               {"space 4", 0},
                                               {"network MobileData\nspace 100", 0},
                                               {"network MobileData\nspace 101", 1},
                                               {"online", 2}};
  for (const auto& [situation, downloaded] : cases) {
    WALK(situation + std::string("\nwait 5"));
    // Counts stored entries by their value whatever their key, so another setting that held the
    // text Downloaded would be counted too.
    const auto& all = player->host.Get<StoredSettings>().All();
    const StoredSettings::Value done = std::string("Downloaded");
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(), [&](auto& entry) { return entry.second == done; }),
        downloaded)
        << situation;
  }
}

}  // namespace
}  // namespace tests
