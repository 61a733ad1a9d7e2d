/*
 * Feeds the achievements controller with game actions and checks what reaches the scripted game
 * service, the save and the event log. Progress is kept in the save, so several tests restart the
 * game or act before sign-in and expect the result to arrive later. Unlocked runs a few frames
 * before it reads the service, which gives reports under way time to land.
 */
#include "game/services/achievements/game_services_controller.h"
#include "game/services/services_test.h"

namespace tests {
namespace {

using namespace game::services;
using testing::Contains;
using testing::Not;

class AchievementsTest : public ServicesTest {
 protected:
  // The game is asked for first, and only then is the instance read.
  GameServicesController& Front() {
    player.Game();
    return *GameServicesController::instance;
  }
  void SignIn() {
    Save().SetString("DidLogInGPG", "aaa");
    Front().Initialize();
    player.Frames(5);
  }
  List<std::string> Unlocked() {
    player.Frames(3);
    return player.host.Get<platform::ScriptedGameServices>().Load().unlocked;
  }
};

TEST_F(AchievementsTest, StepsAreStoredAndUnlockOnce) {
  Front().HintUsed();
  Front().HintUsed();
  EXPECT_EQ(Save().GetString("AchievementSavedUSE_HINT_3_TIMES"),
            R"({"isIncremental":true,"googleAchId":"USE_HINT_3_TIMES","appleAchId":"",)"
            R"("steamAchId":"","achievementName":0,"achievementType":1,"steps":3,)"
            R"("stepsCompleted":2,"achievementDone":false,"numberOfMinutes":0})");
  // The broken entry is stored after the restart and before the first frame, so the game meets it
  // while loading; the error must name it and leave the others working.
  WALK(
      "restart\nstore AchievementSavedUSE_HINT_6_TIMES {broken\nframes 1\nexpect error USE_HINT_6");
  SignIn();
  TakeEvents();
  // Two steps came from before the restart, so this is the third and unlocks; the next one must
  // not report again.
  Front().HintUsed();
  Front().HintUsed();
  EXPECT_THAT(Unlocked(), Contains("USE_HINT_3_TIMES"));
  EXPECT_THAT(TakeEvents(), ElementsAre(R"(Social fb_mobile_achievement_unlocked )"
                                        R"({"achievementName":"USE_HINT_3_TIMES"})"));
}

TEST_F(AchievementsTest, TheTimedWindowSlidesAndAResetEmptiesIt) {
  SignIn();
  Front().LevelComplete();
  Front().LevelComplete();
  Front().ResetAllAchievements();
  // Completions fall at 0, 6 and 11 minutes, one minute too wide. The two before the reset would
  // have made three at minute 0.
  for (const char* minutes : {"0", "6", "5"}) {
    WALK(fmt::format("skiptime {} minutes", minutes));
    Front().LevelComplete();
  }
  EXPECT_THAT(Unlocked(), Not(Contains("FINISH_3_LEVELS_IN_10_MINUTES")));
  WALK("skiptime 3 minutes");
  // At minute 14 the last three are 6, 11 and 14, which span 8 minutes.
  Front().LevelComplete();
  EXPECT_THAT(Unlocked(), Contains("FINISH_3_LEVELS_IN_10_MINUTES"));
}

TEST_F(AchievementsTest, WhatWasEarnedSignedOutIsReportedAtSignIn) {
  Save().SetInt("previousScore", 1234);
  Front().SendScoreToLeaderboard(1234);
  Front().SkipUsed();
  WALK("until dialog MainMenu\nexpect stored UpdateScoreFlag\nexpect stored UpdateAchivementFlag");
  Front().ShowLeaderboard();
  WALK(R"(wait 0.5
          expect not panel leaderboard
          until panel leaderboard
          expect not stored UpdateScoreFlag
          expect not stored UpdateAchivementFlag)");
  EXPECT_THAT(Unlocked(), Contains("USE_SKIP_1_TIME"));
  const auto boards = player.host.Get<platform::ScriptedGameServices>().Load().leaderboards;
  EXPECT_EQ(boards.begin()->second.front().points, 1234);
}

TEST_F(AchievementsTest, AFailedReportIsNotForgottenWhenAnotherSucceeds) {
  SignIn();
  WALK("service Report Fails");
  Front().SkipUsed();
  // The frames let the report fail before the service works again.
  WALK("frames 3\nservice Report Works");
  Front().AllLevelsCompleted();
  EXPECT_THAT(Unlocked(), Not(Contains("USE_SKIP_1_TIME")));
  // The flag outlives the other report's success, and the next start uses it to send the lost one.
  WALK("expect stored UpdateAchivementFlag\nrestart\nuntil dialog MainMenu");
  WALK("until not stored UpdateAchivementFlag");
  EXPECT_THAT(Unlocked(), Contains("USE_SKIP_1_TIME"));
}

}  // namespace
}  // namespace tests
