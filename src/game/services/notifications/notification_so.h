#pragma once

#include "game/prelude.h"

namespace game::services {

// One reminder, as the system will post it. It is kept out of the night.
class NotificationSO : public Asset {
 public:
  static void Describe(Type<NotificationSO>& type);

  void ScheduleNotificationWithPresetText(const std::string& title, const std::string& body,
                                          int secondsUntilNotif);
  // With "Test" as its title and body.
  void ScheduleNotification(int secondsUntilNotif);
  // Moves a moment between 22:00 and 08:00 local time to 08:01.
  static int GetActualSecondsToNotification(int seconds);

 private:
  int DelayFor(int secondsUntilNotif) const;
  void HandOver(const std::string& title, const std::string& body, int delay,
                std::string_view testHeading) const;

  std::string notifName;  // the payload, whose tags name the rewards for tapping it
  int notifId = 0;
  int icoIndex = 0;
  int bigImageIndex = -1;
  int soundIndex = 0;
  Color notifColor;
  bool dontPostponeNotification = false;
};

}  // namespace game::services
