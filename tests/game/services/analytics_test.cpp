/*
 * Checks which analytics services hear of an event, in what order and with what payload, along
 * with the earnings, exchange rates and session time behind those reports. Events are written as
 * service, name and JSON. TakeEvents hands over the matching ones and removes them, so each check
 * sees just what happened since the last. Start clears away the events of the launch for the same
 * reason. The tests of rates and sessions work through the save instead, across restarts and
 * skipped time.
 */
#include "game/economy/ads/ad_unit_id.h"
#include "game/level/reactions/reaction_controller.h"
#include "game/services/analytics/event_logging_controller.h"
#include "game/services/analytics/event_sources.h"
#include "game/services/analytics/user_earnings_controller.h"
#include "game/services/services_test.h"
#include "game/shell/constants.h"
#include "platform/headless/scripted_device.h"
#include "platform/headless/scripted_network.h"

namespace tests {
namespace {

using namespace game::services;
using game::shell::Constants;

class AnalyticsTest : public ServicesTest {
 protected:
  // The half second lets the launch finish logging before its events are dropped.
  EventLoggingController& Start() {
    player.Wait(0.5f);
    TakeEvents();
    return *EventLoggingController::instance;
  }
  static void Earn(float dollars) {
    UserEarningsController::addNewUserEarningsEvent(dollars, true);
  }
  static float Dollars(const std::string& code, float price) {
    return CurrencyConversationHelper::ReturnPriceInUSDollars(code, price);
  }
};

TEST_F(AnalyticsTest, TheGatesDecideWhichServicesHear) {
  player.host.Get<platform::ScriptedDevice>().versionName = "1.0-rc";
  EventLoggingController& logger = Start();
  // This gate silences Main alone; Social and Attribution still hear of the spending.
  Constants::firebaseLogEnabled = false;
  logger.CoinsSpent("hint", 100, 250);
  EXPECT_THAT(TakeEvents(), ElementsAre(testing::StartsWith("Social spend_virtual_currency"),
                                        testing::StartsWith("Attribution spend_virtual_currency")));

  Constants::firebaseLogEnabled = true;
  // The version differs from the device's in case only and still matches. The two calls after it
  // then send nothing, while the minigame's state reaches Main.
  Constants::VersionWithAppsFlyerVerificationOff = "1.0-RC";
  logger.LogEverywhere("anything");
  logger.LogFlurrySteps("any", "thing");
  logger.LogMiniGameState("ants", "started");
  EXPECT_THAT(
      TakeEvents(),
      ElementsAre(R"(Main minigame_progress {"minigame_id":"ants","minigame_state":"started"})"));
}

TEST_F(AnalyticsTest, APlayedLevelIsReportedToEveryService) {
  WALK("include tests/fixtures/level/rooms.walk\nlevel Test_3");
  EXPECT_THAT(
      TakeEvents("level_st"),
      ElementsAre(
          R"(Main level_started {"levelName":"Test_3","levelIndex":3,"app_version":"1.0.0"})"));
  WALK("tap Door\nuntil dialog LevelDone");
  // The duration varies from run to run, so the text is matched up to "0." and again from the
  // comma after its digits.
  const auto details = testing::AllOf(
      testing::StartsWith(R"(Main level_003_completed {"isFirstTimeCompleted":"True",)"
                          R"("level_name":"Test_3","hints_used":0,"minigame_skips_used":0,)"
                          R"("level_duration":0.)"),
      testing::EndsWith(R"(,"hints_count":1,"skips_count":1,"coins_count":100,)"
                        R"("app_version":"1.0.0","ltv_total":0.0,"ltv_adrevenue":0.0,)"
                        R"("completed_without_help":"true","completed_using_hints":"False",)"
                        R"("completed_using_skip":"False","completed_using_any_help":"false",)"
                        R"("completed_using_hint_and_skip":"false"})"));
  // The order counts too. Main and Steps pad the level's number to three digits, Attribution and
  // Social do not.
  EXPECT_THAT(
      TakeEvents("level_"),
      ElementsAre("Main level_003_completed {}", "Steps level_003_completed {}", details,
                  R"(Social fb_mobile_level_achieved {"level_name":"Test_3","levelIndex":3})",
                  "Attribution level_3_completed {}", "Social level_3_completed {}"));
}

TEST_F(AnalyticsTest, VideoMilestonesAreSentOnceEach) {
  EventLoggingController& logger = Start();
  const auto unit = New<game::economy::AdUnitId>();
  // Eleven passes both milestones, 3 and 10, so one sent again on a later video would be counted
  // twice.
  for (int video = 0; video < 11; ++video) logger.LogRewardWatched(*unit);
  WALK(R"(expect event rewarded_completed times 11
          expect event Main:rw_watched_03 times 1
          expect event Social:rw_watched_10 times 1
          expect stored rewarded_videos_watched 11)");
}

TEST_F(AnalyticsTest, LevelStepsAreReportedInOrderOnceAndCleaned) {
  Start();
  Build(R"({"components": [{"type": "LevelEvents", "levelEvents": [
      {"reactionId": "A", "stepName": "1: a/b", "logToFirebase": true},
      {"reactionId": "B", "stepName": "2", "logToFirebase": true, "logToFlurry": true}]}]})");
  player.Frames(1);
  // The first B comes before step 1 and is ignored, A reports step 1, the next B step 2, and the
  // last B is a repeat. Step 2 is marked for both services but goes to Steps alone.
  for (const char* id : {"B", "A", "B", "B"}) game::level::RaiseReaction(id);
  EXPECT_THAT(
      TakeEvents("details_"),
      ElementsAre(testing::MatchesRegex(
                      R"(Main details_.* \{"Step":"1__ab","Version":"1.0.0","LevelIndex":"1"\})"),
                  testing::MatchesRegex(R"(Steps details_.*"Step":"2".*)")));
}

TEST_F(AnalyticsTest, BeingHiddenTwiceOrShownAloneNeverFreezesTheGame) {
  Start();
  FacebookController& social = *FacebookController::instance;
  // The argument says whether the game is shown: true runs the clock, false stops it.
  social.OnHideGame(true);
  EXPECT_EQ(player.Game().clock.timeScale, 1);
  social.OnHideGame(false);
  // A second hide must not take the stopped clock, 0, for the speed to return to; one show has to
  // bring back 1.
  social.OnHideGame(false);
  EXPECT_EQ(player.Game().clock.timeScale, 0);
  social.OnHideGame(true);
  EXPECT_EQ(player.Game().clock.timeScale, 1);
}

TEST_F(AnalyticsTest, RevenuePassesEachFloorOnceAndIsReportedAtEveryPause) {
  Start();
  Earn(0.05f);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Earn(0.25f);
  Earn(0.125f);
  // The total goes from 0.05 to 0.3 and then 0.425, and on that way each of the two floors is
  // reported once.
  EXPECT_THAT(TakeEvents(), ElementsAre("Main ltv_0005 {}", "Main ltv_0010 {}"));
  UserEarningsController& earnings = *UserEarningsController::instance;
  EXPECT_FLOAT_EQ(earnings.getUserAdsEarningsInUsDollarsForLevelComplete(0), 0.425f);
  Earn(0.075f);
  // Just the 0.075 earned since the previous call, not the running 0.5.
  EXPECT_NEAR(earnings.getUserAdsEarningsInUsDollarsForLevelComplete(1), 0.075f, 1e-6);
  // The first pause sends the whole 0.5 and empties it, so the second sends 0.0 instead of
  // counting the money twice.
  WALK("pause\nresume\npause");
  EXPECT_THAT(TakeEvents("ltv_total"),
              ElementsAre(R"(Main ltv_total {"value":0.5,"currency":"USD"})",
                          R"(Main ltv_total {"value":0.0,"currency":"USD"})"));
}

TEST_F(AnalyticsTest, OnlyAGoodRateDocumentIsKeptAndOnlyOnceADay) {
  WebResponse& page = player.host.Get<platform::ScriptedNetwork>().pages["https://rates.test/"];
  Save().SetString("json_currency_prefs_key", "<html>");
  // Well-formed rates under a failed status: the body must not be used, nor the unreadable
  // document already in the save.
  page = {500, R"({"rates": {"USD": 9}})"};
  WALK("configure exchangeRates https://rates.test/\nwait 0.5");
  EXPECT_FLOAT_EQ(Dollars("RSD", 117), 1.1f);
  // Without a stored success time the next start fetches again.
  WALK("expect not stored currency_fetch_success_time_prefs_key");

  page = {200, R"({"rates": {"USD": 2, "RSD": 100, "ZWL": 0}})"};
  // The failed fetch and the one after the restart make two. At 1439 minutes the day of 1440 is
  // not over, so the count stays; two minutes later a third follows.
  WALK(R"(restart
          wait 0.5
          skiptime 1439 minutes
          restart
          wait 0.5
          expect fetched https://rates.test/ times 2
          skiptime 2 minutes
          restart
          wait 0.5
          expect fetched https://rates.test/ times 3)");
  // 50 / 100 * 2 is 1.
  EXPECT_FLOAT_EQ(Dollars("RSD", 50), 1);
  // A rate of 0 gives 0 rather than a division by zero, and so does a code in the wrong case.
  EXPECT_EQ(Dollars("ZWL", 50), 0);
  EXPECT_EQ(Dollars("rsd", 50), 0);
}

TEST_F(AnalyticsTest, AShortBreakOrRestartKeepsTheSessionAndAllEarlierTime) {
  // The 31 falls within the pause, and the count is 2 after it; the restart and the 20 that
  // follows do not raise it again.
  WALK(R"(frames 1
          skiptime 100
          pause
          skiptime 31
          resume
          expect stored SessionsCount 2
          skiptime 10
          restart
          skiptime 20
          frames 1
          skiptime 5
          pause
          expect stored SessionsCount 2)");
  // 100 + 10 + 20 + 5: the paused 31 is left out, and what was spent before the restart is kept.
  EXPECT_NEAR(ParseDouble(Save().GetString("TimeSpentInApplication")).value(), 135, 0.1);
}

}  // namespace
}  // namespace tests
