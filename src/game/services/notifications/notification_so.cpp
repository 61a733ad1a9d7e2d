/*
 * Turns a requested delay into one that avoids the night and hands the notification to the system.
 * Both public scheduling methods pass through DelayFor and then HandOver, differing only in their
 * texts and logging. The night shift also reads a counter kept by NotificationsManager, so the
 * result depends on what has been counted before.
 */
#include "game/services/notifications/notification_so.h"

#include "engine/host/calendar.h"
#include "engine/host/notifications.h"
#include "game/services/notifications/notifications_manager.h"
#include "game/shell/constants.h"

namespace game::services {

void NotificationSO::Describe(Type<NotificationSO>& type) {
  type.Fields(FIELD(notifName), FIELD(notifId), FIELD(icoIndex), FIELD(bigImageIndex),
              FIELD(soundIndex), FIELD(notifColor), FIELD(dontPostponeNotification));
}

void NotificationSO::ScheduleNotificationWithPresetText(const std::string& title,
                                                        const std::string& body,
                                                        int secondsUntilNotif) {
  const int delay = DelayFor(secondsUntilNotif);
  Log("<color=white>ScheduleNotification: title : {} body : {} za : {} sekundi</color>", title,
      body, delay);
  HandOver(title, body, delay, "ScheduleNotification WithPresetText ");
}

void NotificationSO::ScheduleNotification(int secondsUntilNotif) {
  Log("ScheduleNotification: {} : {}", secondsUntilNotif, AssetName());
  HandOver("Test", "Test", DelayFor(secondsUntilNotif), "ScheduleNotification: " + notifName);
}

int NotificationSO::DelayFor(int secondsUntilNotif) const {
  constexpr int kShortestDelay = 60;
  // This flag skips the one-minute minimum as well as the night shift.
  if (dontPostponeNotification) return secondsUntilNotif;
  // Test mode lifts the minimum, so that tests can fire within seconds, but the night shift below
  // still applies.
  if (!shell::Constants::testLocalNotifications) {
    secondsUntilNotif = std::max(secondsUntilNotif, kShortestDelay);
  }
  return GetActualSecondsToNotification(secondsUntilNotif);
}

int NotificationSO::GetActualSecondsToNotification(int seconds) {
  using namespace std::chrono_literals;
  constexpr auto kDawn = 8h, kDusk = 22h;
  constexpr auto kWakeUp = kDawn + 1min;
  constexpr auto kSpacing = 120s;

  const auto fireTime = std::chrono::floor<std::chrono::seconds>(Outside<Calendar>().LocalNow()) +
                        std::chrono::seconds(seconds);
  const auto timeOfDay = fireTime - std::chrono::floor<std::chrono::days>(fireTime);
  // 08:00:00 itself is day and 22:00:00 is already night.
  if (timeOfDay >= kDawn && timeOfDay < kDusk) return seconds;
  // At 20:00 a delay of 3 hours lands on 23:00. The wait is 32:01 less 23:00, or 9:01 hours, plus
  // 2 minutes for each counted notification; with a count of 2 it fires at 08:05. Before dawn the
  // same day's 08:01 is used, hence no 24 hours.
  const auto wait = (timeOfDay < kDawn ? kWakeUp : kWakeUp + 24h) - timeOfDay +
                    kSpacing * *NotificationsManager::numberOfScheduledNotifications;
  return seconds + static_cast<int>(wait.count());
}

void NotificationSO::HandOver(const std::string& title, const std::string& body, int delay,
                              std::string_view testHeading) const {
  Outside<Notifications>().Schedule(
      {notifName, title, body, notifId, delay, icoIndex, bigImageIndex, soundIndex, notifColor});
  if (!shell::Constants::testLocalNotifications) return;
  Log("=====================================");
  Log("{}", testHeading);
  Log("ScheduleNotification time: {}", delay);
  Log("ScheduleNotification title: {}", title);
  Log("ScheduleNotification text: {}", body);
  Log("=====================================");
}

}  // namespace game::services
