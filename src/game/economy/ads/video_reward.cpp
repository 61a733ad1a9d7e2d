/*
 * Settles a rewarded video: counts it, reports it, pays for it and, the first time, sends an extra
 * report. The location picks the branch at each step, both for the event names and for who pays:
 * the level-end dialog, the wheel or EconomyManager. Count and report come before the payment, so
 * they stand even if Pay throws.
 */
#include "game/economy/ads/video_reward.h"

#include "engine/host/stored_settings.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/economy/wheel/spin_the_wheel_dialog.h"
#include "game/level/progress/level_done_dialog.h"
#include "game/level/progress/level_order.h"
#include "game/services/achievements/game_services_controller.h"
#include "game/services/analytics/event_logging_controller.h"
#include "game/services/analytics/user_earnings_controller.h"

namespace game::economy {
namespace {

using Location = AdPlacementSettings::Location;
using ItemType = PurchasableItem::ItemType;
using services::EventLoggingController;

constexpr char kVideosWatchedKey[] = "total_videos_watched";
constexpr char kFirstVideoReportedKey[] = "first_time_video_log";

// The general event goes out first, then one for the location. Locations that fall to default,
// ShopItemSkips among them, log the general event alone.
void ReportWatched(EventLoggingController& logger, Location location) {
  logger.LogEverywhere("rewarded_all_done");
  switch (location) {
    case Location::LevelEnd:
      return logger.LogEverywhere("rw_double_reward_done");
    case Location::SpinAgain:
      return logger.LogEverywhere("rw_spin_the_wheel_done");
    case Location::ShopItemCoins:
    case Location::ShopItemHints:
      return logger.LogEverywhere("rw_shop_done");
    case Location::RemoveAdsForXHours:
      logger.LogujFirebase("rw_remove_banner_done");
      return logger.LogAppsFlyer("rw_remove_banner_done");
    case Location::NonWatchers:
      return logger.LogujFirebase("rw_s_o_non_watchers_done");
    case Location::BckupRVOffer:
      return logger.LogujFirebase("rw_in_app_backup_sp_o_rv_done");
    default:
      return;
  }
}

void PayAtLevelEnd(const Ref<PurchasableItem>& item) {
  const auto& dialog = level::LevelDoneDialog::instance;
  // No item, or one of another type, means the doubled level reward.
  item && item->itemType == ItemType::Hints ? dialog->FreeHintReward() : dialog->DoubleReward();
}

void PayWithSpin() {
  const auto& wheel = SpinTheWheelDialog::instance;
  // The wheel gives the spin itself, so its dialog must still be open; otherwise a line is logged
  // and no spin is given.
  if (wheel && wheel->dialogActive) return wheel->VideoWatchedForSpinAgain();
  Log("Greska: nije aktivan spin ekran");
}

void Pay(Location location, const Ref<PurchasableItem>& item) {
  switch (location) {
    case Location::LevelEnd:
      return PayAtLevelEnd(item);
    case Location::SpinAgain:
      return PayWithSpin();
    case Location::ShopItemCoins:
    case Location::ShopItemHints:
    case Location::ShopItemSkips:
    case Location::RemoveAdsForXHours:
    case Location::NonWatchers:
    case Location::BckupRVOffer:
      return EconomyManager::instance->ItemPurchased(item);
    default:
      // Reached by a location with no payout above, so a new Location needs a case here.
      throw Fault("a video's location is out of range: " + NameOf(location));
  }
}

// Groups differently from ReportWatched: coins alone give "shop", while hints and skips come out
// as "default".
const char* FirstVideoLocationText(Location location) {
  switch (location) {
    case Location::LevelEnd:
      return "double_reward";
    case Location::SpinAgain:
      return "spin_the_wheel";
    case Location::ShopItemCoins:
      return "shop";
    default:
      return "default";
  }
}

void ReportFirstVideo(EventLoggingController& logger, Location location) {
  // The level order and the session data are optional, and 0 is sent in their place;
  // EconomyManager and its inventory must exist.
  const auto& order = level::LevelOrder::instance;
  const auto& sessions = services::UserEarningsController::instance;
  const UserInventory& wallet = *EconomyManager::instance->inventory;
  logger.LogRewardedVideoWatchedFirstTime(
      FirstVideoLocationText(location), order ? order->GetCurrentLevelIndex() : 0,
      sessions ? sessions->GetSessionsCount() : 0,
      sessions ? static_cast<std::int64_t>(sessions->GetTimeSpentInApplication()) : 0,
      wallet.coinsBalance, wallet.hintsBalance, wallet.skipsBalance);
}

}  // namespace

void PayVideoReward(Location location, const Ref<PurchasableItem>& item) {
  const auto& logger = EventLoggingController::instance;
  if (const auto& games = services::GameServicesController::instance) games->RewardedVideoWatched();
  Stored().SetInt(kVideosWatchedKey, VideosWatched() + 1);
  if (logger) ReportWatched(*logger, location);

  Pay(location, item);

  // Tests for the key alone, so the text stored under it doesn't matter. It is set after Pay: a
  // throw there leaves the next video to be reported as the first.
  if (Stored().Has(kFirstVideoReportedKey)) return;
  Stored().SetString(kFirstVideoReportedKey, "asasa");
  if (logger) ReportFirstVideo(*logger, location);
}

int VideosWatched() { return Stored().GetInt(kVideosWatchedKey); }

}  // namespace game::economy
