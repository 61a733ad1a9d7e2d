#pragma once

#include "game/prelude.h"
#include "game/shell/hub/dialog_ids.h"

namespace game::shell {

// A screen on which the player may arrive from a tapped notification. It collects the rewards when
// the game resumes, one for each time that the reward dialog closes.
class NotificationRewardScreen : public Component {
 public:
  static void Describe(Type<NotificationRewardScreen>& type);

  void CheckRewardedNotification();

 protected:
  void OnStart() override { callPause = true; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPause(bool paused) override;
  void CloseDialog(DialogIDs id);

  bool callPause = false;
};

}  // namespace game::shell
