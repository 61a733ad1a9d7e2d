/*
 * Drives the loading screen, the dialogs, the buttons of a room and the way from one level to the
 * next, as a player would see them. Walks open a level and tap or press back, while direct calls
 * to the controllers cause the moments that are hard to reach by tapping. The outcome is read from
 * the active nodes, the open dialogs and the wallet. Many cases are about something happening
 * twice, such as two taps, two reactions or two orders for the same dialog.
 */
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/economy/ads/ad_unit_id.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/level/reactions/reaction_controller.h"
#include "game/shell/constants.h"
#include "game/shell/hub/notches.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/screens/gameplay_screen.h"
#include "game/shell/screens/loading_panel.h"
#include "support/game_test.h"

namespace tests {
namespace {

using namespace game::shell;
using game::economy::EconomyManager;

class ScreensTest : public GameTest {
 protected:
  ScreensTest() { player.Mount("tests/fixtures/shell"); }

  static game::economy::UserInventory& Wallet() { return *EconomyManager::instance->inventory; }
  // Ends the level by raising the reaction directly, without solving the room, and gives the
  // screens time to answer it.
  void Finish() {
    game::level::RaiseReaction(game::level::kFinishLevel);
    player.Wait(0.5f);
  }
};

TEST_F(ScreensTest, TheLoadingBarNeverPassesItsEnd) {
  WALK("store introShown yes\nframes 1");
  // The bar goes on creeping past the last reported value, so starting just short of the end gives
  // it 30 frames in which to overshoot.
  LoadingPanel::instance->SetLoadProgress(0.99f);
  for (int frame = 0; frame < 30; ++frame) {
    player.Frames(1);
    ASSERT_LE(player.Require("Bar/Fill")->Get<Picture>()->fillAmount, 1);
  }
}

TEST_F(ScreensTest, TheLoadingLabelCreepsAfterTheBarRatherThanJumpingToEachReport) {
  player.mainScene.clear();
  Build(R"({ "use": "shell/loading.json",
              "components": [{ "type": "LoadingPanel", "loadingFinishedEvent": [] }] })");
  const Label& label = *player.Require("Bar/Percentage")->Get<Label>();
  const Picture& bar = *player.Require("Bar/Fill")->Get<Picture>();
  const std::string before = label.Text();
  LoadingPanel::instance->SetLoadProgress(0.5f);
  // The bar takes the reported value at once, while the label keeps its old text until a frame has
  // passed. By then the bar has crept a little above 0.5, and the label says 51%.
  EXPECT_EQ(bar.fillAmount, 0.5f);
  EXPECT_EQ(label.Text(), before);
  player.Frames(1);
  EXPECT_GT(bar.fillAmount, 0.5f);
  EXPECT_THAT(label.Text(), testing::EndsWith(" 51%..."));
}

TEST_F(ScreensTest, OnePressOfTheBackKeyClosesOneDialog) {
  // Two dialogs are open when back is pressed. One press leaves QuitGameDialog open and the
  // blocker in place, and it takes the second press to remove the blocker.
  WALK(R"(level Level_Empty_1
          call UIManager ShowDialog SettingsDialog
          call UIManager ShowDialog QuitGameDialog
          back
          expect field UIManager UIManager.openedDialogs ["GamePlayMenu", "QuitGameDialog"]
          expect active GameplayBlocker
          back
          expect not active GameplayBlocker)");
}

TEST_F(ScreensTest, ADialogEndsUpAsItWasLastToldHoweverFastTheOrdersCome) {
  WALK("level Level_Empty_1");
  UIManager& hub = *UIManager::instance;
  // A plus shows the dialog, a minus closes it and a dot lets one frame pass. The state carries
  // over from one string to the next, so "-+" starts with the dialog open. A string has to end in
  // a plus or a minus, because its last sign gives the expected state.
  for (const std::string_view orders : {"+-", "+", "-+", "-.+-", "+...-.+-+", "-+-"}) {
    for (const char order : orders) {
      if (order == '+') hub.showDialog(DialogIDs::QuitGameDialog);
      if (order == '-') hub.closeDialog(DialogIDs::QuitGameDialog);
      if (order == '.') player.Frames(1);
    }
    player.Wait(0.5f);
    EXPECT_EQ(player.Require("QuitGameDialog/Frame/Visuals")->IsActive(), orders.back() == '+')
        << orders;
  }
}

TEST_F(ScreensTest, AKeypadKeepsTheHelpButtonWhenTheBalanceChanges) {
  WALK("level Level_Empty_1");
  // The test's name calls this a keypad, which gets the help button. Refreshing the inventory sets
  // the buttons anew and must not turn it into the skip button.
  GameplayScreen::instance->MiniGameOpen(true);
  EconomyManager::refreshInventory();
  WALK("expect active HelpButton\nexpect not active SkipPuzzle");
}

TEST_F(ScreensTest, TheSkipButtonIsFreeOnlyWhileTheTutorialTeaches) {
  WALK("level Level_F_2");
  GameplayScreen::instance->MiniGameOpen(false);
  WALK(
      "expect active SkipTutorialPuzzle\nexpect not active HelpButton\nstore TutorialDisabled yes");
  // The flag has just been stored, and the buttons are checked after this refresh. The free skip
  // gives way to the one that costs a skip.
  EconomyManager::refreshInventory();
  WALK("expect active SkipPuzzle\nexpect not active SkipTutorialPuzzle");
  // Adding the negative balance brings the skips to exactly zero, the case in which the button
  // offers to buy some.
  Wallet().AddSkips(-Wallet().skipsBalance);
  EconomyManager::refreshInventory();
  WALK("expect active BuySkips\nexpect not active SkipPuzzle");
}

TEST_F(ScreensTest, ADoubleTapSpendsOneSkip) {
  WALK("level Level_Empty_1");
  Build(R"({ "name": "Puzzle", "components": [
      { "type": "InteractableCollection", "interactableName": "Puzzle" }, "MinigameObject"] })");
  WALK("call Puzzle SetCurrentMG .\ncall Puzzle EnableMiniGame");
  const int skips = Wallet().skipsBalance;
  // The second tap on Yes follows at once, before the first has been given time to close the
  // dialog.
  WALK("tap SkipPuzzle\nwait 0.5\ntap Yes\ntap Yes");
  EXPECT_EQ(Wallet().skipsBalance, skips - 1);
}

TEST_F(ScreensTest, TheTutorialsGiftIsGivenOnceAndLeadsOnOneLevel) {
  WALK("level Level_F_2");
  Finish();
  WALK("call UIManager ShowDialog TutorialCompleteDialog\nwait 0.5\nexpect tidy");
  const int coins = Wallet().coinsBalance;
  // Back is pressed twice, yet the gift of 100 coins comes once, and the game moves on by one
  // level and not by two.
  WALK("back\nback\nuntil playing Level_Empty_1\nexpect stored GameRatedGameOver");
  EXPECT_EQ(Wallet().coinsBalance, coins + 100);
}

TEST_F(ScreensTest, TheStepAboutSkippingComesOnce) {
  WALK("level Level_F_2");
  game::level::RaiseReaction("ant_mg_solved");
  WALK("wait 0.3\nexpect active Step3\ntap GotIt\nexpect reaction tut_3_dialog_click");
  // The same reaction a second time must find the step already done.
  game::level::RaiseReaction("ant_mg_solved");
  WALK("expect not dialog TutorialDialog");
}

TEST_F(ScreensTest, SwitchingTheTutorialOffTakesItsButtonAway) {
  WALK("level Level_G_1");
  Constants::showDisableTutorialButton = true;
  // Both the reaction and the stored value are checked: one tells the running room, the other is
  // there for later starts.
  WALK(R"(until active SkipTutorial
          tap SkipTutorial
          wait 0.3
          expect tidy
          tap Yes
          expect reaction TutorialDisabled
          expect stored TutorialDisabled
          expect not active SkipTutorial)");
}

TEST_F(ScreensTest, AStartAdWaitsForATapFromTheSecondSessionOn) {
  WALK(R"(store introShown yes
          store FirstEntryWentToGameplay yes
          store SessionsCount 2)");
  player.Game();
  // The placement and the ad unit are both switched on before the ads are initialised. The menu
  // must then stay away until StartButton is tapped.
  LoadAsset<game::economy::AdPlacementSettings>("economy/ads.json:start")->isEnabled = true;
  LoadAsset<game::economy::AdUnitId>("economy/ads.json:interstitial")->isEnabled = true;
  game::economy::AdsManager::instance->InitializeAds(true);
  WALK(R"(until active StartButton
          expect not dialog MainMenu
          tap StartButton
          until ad Interstitial
          expect dialog MainMenu)");
}

TEST_F(ScreensTest, AfterTheLastLevelTheChoiceOffersThatLevel) {
  WALK("store total_videos_watched 1\nlevel Level_Empty_27");
  Finish();
  // Level_Empty_27 is shown to the player as Level 30, and its index is 29 because the selection
  // counts from zero. The list has to be scrolled to its end for it.
  WALK(R"(until active LevelDone/Frame/Visuals
          wait 3
          tap MissOut
          until dialog AllLevelsCompletedDialog
          wait 0.3
          expect tidy
          tap Home
          wait 1.2
          tap LevelsButton
          wait 0.3
          expect text Selection Level 30
          expect field ChooseLevel/Frame/Visuals ChooseLevelDialog.currentlySelected 29
          expect active "Level 30 btn/completed"
          expect field LevelScroll ScrollBar.value 1)");
}

TEST(Notches, InsetsFollowTheScreensShapeAndSafeArea) {
  struct Case {
    Vec2 screen;
    float safeLeft;
    int systemLevel;
    std::optional<Vec2> insets;
  };
  // At level 27 the shape decides: 2050 by 1000 gets insets and 2000 by 1000 gets none. At level
  // 28 a screen of 2100 by 1000 whose safe area starts at 0 gets none either, though it is longer
  // than the first. A single number means the same inset left and right.
  const Case cases[] = {
      {{2050, 1000}, 0, 27, Vec2(112)},    {{2000, 1000}, 0, 27, std::nullopt},
      {{2688, 1242}, 90, 28, Vec2(20)},    {{2100, 1000}, 0, 28, std::nullopt},
      {{1344, 700}, 50, 28, Vec2(100, 0)}, {{2400, 720}, 0, 28, Vec2(176)},
  };
  for (const Case& c : cases) {
    const auto insets = NotchInsets(c.screen, {{c.safeLeft, 0}, c.screen}, c.systemLevel);
    // Both sides must agree on whether there are insets before the values are compared. Where
    // neither has any, the case ends here.
    ASSERT_EQ(insets.has_value(), c.insets.has_value()) << c.screen.x;
    if (!insets) continue;
    EXPECT_NEAR(insets->left, c.insets->x, 0.01f) << c.screen.x;
    EXPECT_NEAR(insets->right, c.insets->y, 0.01f) << c.screen.x;
  }
}

}  // namespace
}  // namespace tests
