/*
 * Checks which reminders a pause schedules and what a tapped reminder pays when the game resumes.
 * The scheduling tests move a scripted calendar, the wallet or the published settings, then pause
 * and compare the delays found for one payload. The paying tests hand over a payload between pause
 * and resume, close the reward dialogs one after another, and compare balances or logged grants
 * with those from before. A pause changes state of its own, so repeated pauses within a test are
 * not interchangeable.
 */
#include "game/economy/wheel/spin_the_wheel_controller.h"
#include "game/services/notifications/emojis.h"
#include "game/services/notifications/notification_so.h"
#include "game/services/services_test.h"
#include "game/shell/hub/ui_manager.h"
#include "platform/headless/scripted_calendar.h"

namespace tests {
namespace {

using namespace game::services;
using namespace std::chrono_literals;

class NotificationsTest : public ServicesTest {
 protected:
  // The delays, in whole hours, that a pause schedules for this payload.
  List<int> HoursAtPause(std::string_view payload) {
    // The list is read while the game is still paused. Resuming before the return makes the next
    // call a fresh pause.
    player.Game().SetPaused(true);
    List<int> hours;
    for (const Notification& each : player.host.Get<platform::ScriptedNotifications>().scheduled) {
      // Integer division drops the rest of an hour: 5400 seconds count as 1, and a delay below one
      // hour counts as 0.
      if (each.payload == payload) hours.Add(each.delaySeconds / 3600);
    }
    player.Game().SetPaused(false);
    return hours;
  }
  platform::ScriptedCalendar& TheCalendar() {
    return player.host.Get<platform::ScriptedCalendar>();
  }
};

TEST_F(NotificationsTest, NothingFiresBetweenTenAtNightAndEightInTheMorning) {
  player.Game();
  TheCalendar().utcOffset = 2h;  // 14:00 on the wall
  // From 14:00, 8h - 1s lands on 21:59:59 and stays. 8h lands on 22:00 and moves to 08:01 the next
  // morning, which is 18h + 1min away. 18h - 1s lands on 07:59:59 and moves to the same 08:01,
  // while 18h is 08:00 and stays.
  const std::pair<std::chrono::seconds, std::chrono::seconds> cases[] = {
      {8h - 1s, 8h - 1s}, {8h, 18h + 1min}, {18h - 1s, 18h + 1min}, {18h, 18h}};
  for (const auto& [asked, given] : cases) {
    EXPECT_EQ(NotificationSO::GetActualSecondsToNotification(asked.count()), given.count());
  }
}

TEST_F(NotificationsTest, SpinRemindersThinOutTheLongerTheSpinHasWaited) {
  WALK("until dialog MainMenu");
  const Instant freeSpin =
      game::economy::SpinTheWheelController::instance->GetTimeOfNextAvailableFreeSpin();
  const auto hoursAfter = [&](std::chrono::minutes waited, std::chrono::hours onTheWall) {
    // The clock is set first, since the offset is worked out from the new time. If UTC then reads
    // 15:00 and the wall should read 12:00, the offset is -3h. Fixing the wall time keeps the
    // nightly shift from blurring the expected hours.
    TheCalendar().Set(freeSpin + waited);
    const auto utc = std::chrono::floor<std::chrono::seconds>(Now().time_since_epoch()) % 24h;
    TheCalendar().utcOffset = onTheWall - utc;
    return HoursAtPause("daily_reward");
  };
  EXPECT_THAT(hoursAfter(-1h, 12h), ElementsAre(24, 48, 96, 144, 216, 288));
  // Adding the 10 hours already waited gives 24, 48, 96, 144, 216, 288 and 360 hours since the
  // spin came free. After 288 hours of waiting, the next case, the reminders come 72 hours apart.
  EXPECT_THAT(hoursAfter(10h, 20h), ElementsAre(14, 38, 86, 134, 206, 278, 350));
  EXPECT_THAT(hoursAfter(288h, 12h), ElementsAre(72, 144, 216, 288, 360, 432));
}

TEST_F(NotificationsTest, RemindersFollowTheWalletAndTheChurnFlag) {
  WALK("until dialog MainMenu");
  // The limit is 200 coins: with 201 there is no reminder about free coins, and with 200 there is
  // one.
  Wallet().coinsBalance = 201;
  EXPECT_THAT(HoursAtPause("free_coins_notif_1"), IsEmpty());
  EXPECT_THAT(HoursAtPause("churn_notif_1"), IsEmpty());
  EXPECT_THAT(HoursAtPause("motivation_notif_1"), ElementsAre(72, 144, 216, 288));
  Wallet().coinsBalance = 200;
  // The 0 stands for a delay of less than an hour. The same pause repeated finds nothing, so this
  // reminder does not come again while the balance stays put.
  EXPECT_THAT(HoursAtPause("free_coins_notif_1"), ElementsAre(0));
  EXPECT_THAT(HoursAtPause("free_coins_notif_1"), IsEmpty());
  WALK("expect not scheduled motivation_notif_1");

  // The flag is published first and the game restarted after it, so that the new start reads it.
  // The churn reminders then follow after an hour, a day and a week.
  Publish(R"({"churn": true})");
  WALK("restart\nmessage SetTestNotification none\nuntil dialog MainMenu");
  EXPECT_THAT(HoursAtPause("churn_notif_1"), ElementsAre(1, 24, 168));
  WALK(
      "restart\nmessage SetTestNotification test\nwait 0.5\npause\nexpect scheduled "
      "free_hints_notif_1");
}

// The payload holds two tags with nothing between them. They are paid one after the other, the
// second dialog following once the first is closed, and together they bring 100 coins and 2 hints.
TEST_F(NotificationsTest, ATappedPayloadPaysEachOfItsTagsOnce) {
  WALK("until dialog MainMenu");
  const int coins = Wallet().coinsBalance, hints = Wallet().hintsBalance;
  WALK(R"(pause
          notification churn_notif_1free_coins_notif_1
          resume
          until dialog RewardDialog
          expect stored RewardNotifClicked free_coins_notif_1
          wait 1
          back
          until stored RewardNotifClicked ""
          wait 1
          expect dialog RewardDialog
          back
          until not dialog RewardDialog
          expect stored churn_notif_reward 2)");
  // A further pause and resume without a new tap must open no reward, which shows that the payload
  // has been used up.
  WALK("pause\nresume\nwait 1\nexpect not dialog RewardDialog\nexpect dialog MainMenu");
  EXPECT_EQ(Wallet().coinsBalance, coins + 100);
  EXPECT_EQ(Wallet().hintsBalance, hints + 2);
}

// Cutting the inner tag out of free_coins_nfree_coins_notif_1otif_1 joins the rest into
// free_coins_notif_1, which must not pay. The second payload nests this twice and the fourth mixes
// different tags. The last has two whole tags side by side and rightly pays twice.
TEST_F(NotificationsTest, ATagThatRemovingAnotherWouldFormPaysNothing) {
  const struct {
    const char* payload;
    int rewards;
  } cases[] = {
      {"free_coins_nfree_coins_notif_1otif_1", 1},
      {"free_cofree_coins_nfree_coins_notif_1otif_1ins_notif_1", 1},
      {"churn_nchurn_notif_1otif_1", 1},
      {"free_hints_nomotivation_notif_1tif_1", 1},
      {"motivation_notif_1free_coins_notif_1", 2},
  };
  WALK("until dialog MainMenu");
  const auto rewardDialog = [] {
    return game::shell::UIManager::instance->IsOpen(game::shell::DialogIDs::RewardDialog);
  };
  const auto grants = [&] {
    const List<std::string>& log = player.history["log"];
    return std::count_if(log.begin(), log.end(), [](const std::string& line) {
      return Contains(line, "ECONOMY MANAGER REWARD ITEM");
    });
  };
  for (const auto& each : cases) {
    // The log runs on from case to case, so the difference is what counts. The loop below stops
    // after five dialogs, more than any case expects, so a payload that pays too often shows up as
    // a wrong number and not as an endless test.
    const auto before = grants();
    WALK(fmt::format("pause\nnotification {}\nresume", each.payload));
    // Each closed reward dialog lets the next tag pay.
    for (int dialogs = 0; dialogs < 5 && player.WaitUntil(rewardDialog, 3); ++dialogs) {
      player.Wait(0.5f);
      player.Back();
      player.Wait(1);
    }
    EXPECT_EQ(grants() - before, each.rewards) << each.payload;
  }
}

TEST_F(NotificationsTest, EmojiTypesMatchTheirResource) {
  player.Game();
  // The two symbols take three and four bytes in UTF-8, so the lookup has to return sequences of
  // different length.
  EXPECT_EQ(Emojis::VratiEmoji(Emojis::EmojiType::black_scissors), "\u2702");
  EXPECT_EQ(Emojis::VratiEmoji(Emojis::EmojiType::first_place_medal), "\U0001F947");
}

}  // namespace
}  // namespace tests
