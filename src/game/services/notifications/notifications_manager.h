#pragma once

#include "game/prelude.h"

namespace game::economy {
class RewardableItem;
}
namespace game::shell {
class ScriptableText;
}

namespace game::services {

class NotificationSO;

// Schedules reminders when the game goes to the background, withdraws them when it returns, and
// grants the rewards of a reminder that the player tapped.
class NotificationsManager : public Component {
 public:
  static void Describe(Type<NotificationsManager>& type);

  // Asks whether a tapped notification opened the game.
  void GetNotifications();
  // Grants the first reward that the payload names and stores the rest under kClickedKey.
  void RewardedNotificationClicked(std::string payload);
  // Schedules one entry of the test list.
  void ScheduleNotification(int notifIndex, int seconds);

  static constexpr const char* kClickedKey = "RewardNotifClicked";
  static inline Ref<NotificationsManager> instance;
  static inline PerWorld<int> numberOfScheduledNotifications{0};
  // A reward dialog is showing, and the rest of the payload waits for it to close.
  static inline PerWorld<bool> serial_rewards{false};

 private:
  using Texts = List<Ref<shell::ScriptableText>>;
  using Reminders = List<Ref<NotificationSO>>;

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnPause(bool paused) override;

  void ScheduleEngagement();
  void ScheduleConditional();
  void ScheduleDailyReward();
  void ScheduleFreeCoins();
  void ScheduleFreeHints();
  bool GrantChurnReward();

  Reminders notifications;
  int secondsInADay = 86400;
  int secondsInAnHour = 3600;
  int secondsInAMinute = 60;
  Texts engagementNotificationTexts, conditionalNotificationTexts, dailyRewardNotificationTexts,
      freeCoinsNotificationTexts, freeHintsNotificationTexts;
  Reminders engagementNotifications, conditionalNotifications, dailyRewardNotifications,
      freeCoinsNotifications, freeHintsNotifications;
  Ref<economy::RewardableItem> churnReward1, churnReward2, freeCoinsReward1, motivationReward1,
      freeHintsReward1;
};

}  // namespace game::services
