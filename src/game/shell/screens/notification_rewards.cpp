/*
 * Asks the notifications manager for pending notifications when the game resumes, and reports the
 * tapped one, read from the stored settings, each time the reward dialog closes while serial
 * rewards are on. It listens to the UI manager only between OnEnable and OnDisable.
 */
#include "game/shell/screens/notification_rewards.h"

#include "engine/host/stored_settings.h"
#include "game/services/notifications/notifications_manager.h"
#include "game/shell/hub/ui_manager.h"

namespace game::shell {

using services::NotificationsManager;

void NotificationRewardScreen::Describe(Type<NotificationRewardScreen>& type) {
  type.Operations(OPERATION(CheckRewardedNotification));
}

void NotificationRewardScreen::OnEnable() {
  if (UIManager::instance) {
    UIManager::instance->closeDialog.Add(this, &NotificationRewardScreen::CloseDialog);
  }
}

void NotificationRewardScreen::OnDisable() {
  if (UIManager::instance) UIManager::instance->closeDialog.RemoveAll(this);
}

void NotificationRewardScreen::OnPause(bool paused) {
  // OnStart sets callPause, so a resume that arrives earlier asks for nothing.
  if (!paused && callPause) CheckRewardedNotification();
}

void NotificationRewardScreen::CheckRewardedNotification() {
  if (NotificationsManager::instance) NotificationsManager::instance->GetNotifications();
}

void NotificationRewardScreen::CloseDialog(DialogIDs id) {
  // Closing another dialog hands out nothing.
  if (id != DialogIDs::RewardDialog || !NotificationsManager::serial_rewards) return;
  NotificationsManager::instance->RewardedNotificationClicked(
      Stored().GetString(NotificationsManager::kClickedKey));
}

}  // namespace game::shell
