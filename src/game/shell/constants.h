#pragma once

#include "game/prelude.h"

namespace game::economy {
class PurchasableItem;
class RewardableItem;
}  // namespace game::economy

namespace game::shell {

// The values that several subsystems share. None of them outlives a run.
struct Constants {
  static constexpr int oneHintPrice = 100;         // coins
  static constexpr int freeCoinsNotifLimit = 200;  // coins

  // Stored keys of what still has to reach the game services.
  static constexpr const char* updateScoreFlag = "UpdateScoreFlag";
  static constexpr const char* updateAchivementFlag = "UpdateAchivementFlag";

  // Inside the game's data folder.
  static constexpr const char* dirPathCrossPromo = "IconImages/";

  // Hand-over slots, from whoever grants something to the dialog that shows it.
  static inline Ref<economy::PurchasableItem> purchasableItemStatic;
  static inline Ref<economy::RewardableItem> rewardableItemStatic;
  static inline PerWorld<bool> notificationRewards{false};

  // Set from the remote settings.
  static inline PerWorld<bool> userIsChurn{false};
  static inline PerWorld<bool> showDisableTutorialButton{false};
  static inline PerWorld<bool> show_backup_dialog_only_on_level_done{false};
  static inline PerWorld<bool> firebaseLogEnabled{false};
  static inline PerWorld<std::string> VersionWithAppsFlyerVerificationOff;

  // Set by the platform's test messages.
  static inline PerWorld<bool> showTestButtonInSettings{false};
  static inline PerWorld<bool> testDeviceForAds{false};
  static inline PerWorld<bool> testLocalNotifications{false};

  static inline PerWorld<bool> nativeFullscreenShown{false};  // the back key then closes no dialog
  static inline PerWorld<bool> notificationsEnabled{true};
  static inline PerWorld<bool> hasInternet{false};
  static inline PerWorld<bool> isOnWiFi{false};
  static inline PerWorld<bool> showDisableTutorialButtonAfterClosingDialog{false};
  static inline PerWorld<bool> introFromSettings{false};

  // Raised when a level is done, to call off the hint that points at its door.
  static inline PerWorld<Signal<>> hintOnDoorEvent;
};

}  // namespace game::shell
