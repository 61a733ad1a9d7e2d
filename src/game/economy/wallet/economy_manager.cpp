/*
 * Takes payment for shop items, grants them and spends hints and skips, with the balances kept in
 * the shared inventory. Buy chooses by purchaseType: coins are taken and the item delivered at
 * once, while a video is merely started. ItemPurchased grants what is already paid for, either
 * straight into the inventory or by way of the reward dialog, which comes back through
 * AddToInventoryFromDialog. Purchases and rewards end by raising refreshInventory, so listeners
 * read balances that are already changed. The inventory must be opened in OnCreate before any of
 * this runs.
 */
#include "game/economy/wallet/economy_manager.h"

#include <cctype>

#include "engine/host/stored_settings.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/ads/remove_banner_for_x_controller.h"
#include "game/economy/navigation.h"
#include "game/economy/offers/special_offer_controller.h"
#include "game/economy/offers/special_offer_rewarded_video_dialog.h"
#include "game/services/achievements/game_services_controller.h"
#include "game/services/analytics/event_logging_controller.h"
#include "game/shell/constants.h"
#include "game/shell/sound/sound_manager.h"

namespace game::economy {
namespace {

using ItemType = PurchasableItem::ItemType;
using PurchaseType = PurchasableItem::PurchaseType;
using Location = AdPlacementSettings::Location;
using services::EventLoggingController;
using services::GameServicesController;
using shell::Constants;

// The dashboards tell a doubled level reward from a plain one by its amount.
constexpr int kLevelRewardCoins = 30;

// Kinds without a placement give none, which makes BuyWithVideo refuse them.
std::optional<Location> VideoLocationOf(ItemType kind) {
  switch (kind) {
    case ItemType::Coins:
      return Location::ShopItemCoins;
    case ItemType::Hints:
      return Location::ShopItemHints;
    case ItemType::Skips:
      return Location::ShopItemSkips;
    case ItemType::RemoveAdsForXTime:
      return Location::RemoveAdsForXHours;
    case ItemType::RVNonWatchers:
      return Location::NonWatchers;
    case ItemType::BckupOffer:
      return Location::BckupRVOffer;
    default:
      return std::nullopt;
  }
}

// VideoStarted is not Granted, so PurchaseItem returns false here even when the video does start.
// The item must not be delivered on that answer.
EconomyManager::Purchase BuyWithVideo(const Ref<PurchasableItem>& item) {
  const std::optional<Location> location = VideoLocationOf(item->itemType);
  const auto& ads = AdsManager::instance;
  const bool started = location && ads && ads->PlayVideoForItem(item, *location);
  return started ? EconomyManager::Purchase::VideoStarted : EconomyManager::Purchase::Refused;
}

// Adds nothing to the inventory itself. Both statics are set before the dialog opens, as dialogs
// read them when they are enabled, and clearing the second leaves only the purchase to be shown.
void HandToRewardDialog(const Ref<PurchasableItem>& item) {
  Constants::purchasableItemStatic = item;
  Constants::rewardableItemStatic = nullptr;
  ShowDialog(DialogIDs::RewardDialog);
}

// Either controller may be absent, and the offer's dialog is closed all the same.
void RemoveBannerForAWhile() {
  if (const auto& removal = RemoveBannerForXController::instance) removal->RemoveBanner();
  if (const auto& ads = AdsManager::instance) {
    ads->HideBanner(Location::GameScreen);
    ads->CheckBanner(true);
  }
  CloseDialog(DialogIDs::OfferRemoveBanner);
}

// Lowers the case of the item's id only, so `lowerCaseId` must already be in lower case. The whole
// id has to match: "Money_Pack_Video" equals "money_pack_video", but a longer id does not.
bool HasId(const TunableAsset& item, std::string_view lowerCaseId) {
  return std::equal(item.remoteConfigId.begin(), item.remoteConfigId.end(), lowerCaseId.begin(),
                    lowerCaseId.end(),
                    [](unsigned char a, char b) { return std::tolower(a) == b; });
}

// Reports the first two times that the player runs out of something, and never again.
void LogRunningOut(EventLoggingController& logger, const std::string& marker,
                   const std::string& event) {
  if (!Stored().Has(marker + "_1_log")) {
    logger.LogZeroEvent(event);
    // Only the key's presence is ever tested, so the value stored carries no meaning. Renaming a
    // marker would start its reports afresh for existing players.
    Stored().SetString(marker + "_1_log", "asd");
  } else if (!Stored().Has(marker + "_2_log")) {
    logger.LogZeroEvent(event + "_2");
    logger.LogAppsFlyer(event + "_2");
    logger.LogFBEvent(event + "_2");
    Stored().SetString(marker + "_2_log", "asd");
  }
}

}  // namespace

void EconomyManager::Describe(Type<EconomyManager>& type) {
  type.Fields(FIELD(inventory), FIELD(removedLocations))
      .Operations(OPERATION(PurchaseItem), OPERATION(ItemPurchased), OPERATION(RewardItem),
                  OPERATION(SpendHint), OPERATION(SpendSkip));
}

// Opening the wallet here means that OnStart's refreshInventory shows the loaded balances, not the
// defaults.
void EconomyManager::OnCreate() {
  instance = this;
  inventory->Open();
}

void EconomyManager::Setup() {
  numberOfHintsOnLevel = numberOfSkipsOnLevel = numberOfSkipsMGOnLevel = 0;
}

EconomyManager::Purchase EconomyManager::Buy(const Ref<PurchasableItem>& item) {
  Log("<color=orange>ECONOMY MANAGER PURCHASE ITEM : {} AMOUNT : {}</color>",
      NameOf(item->itemType), item->amount);
  switch (item->purchaseType) {
    case PurchaseType::ForCoins:
      return BuyWithCoins(item);
    case PurchaseType::ForVideo:
      return BuyWithVideo(item);
    case PurchaseType::Consumable:
    case PurchaseType::NonConsumable:
      return Purchase::Refused;  // nothing here takes money
  }
  // Every enumerator returns above, so only a value outside the enum gets here, such as one from
  // damaged data.
  throw Fault("an item's purchaseType is out of range");
}

// The price is taken first, and a refusal leaves both the wallet and the item untouched.
EconomyManager::Purchase EconomyManager::BuyWithCoins(const Ref<PurchasableItem>& item) {
  if (!inventory->TryToSpendCoins(item->priceInCoins, item->remoteConfigId)) {
    return Purchase::Refused;
  }
  ItemPurchased(item);
  refreshInventory();
  // Checked after delivery, so that the goods count: a player who spends the last coins on hints
  // has run out of coins but not of hints.
  CheckInventoryForZeroLogs();
  return Purchase::Granted;
}

// Takes no payment and does not look for an earlier grant, so call it once for each payment. When
// the item goes to the reward dialog, the balances have not changed yet as the signal is raised;
// AddToInventoryFromDialog raises it again once they have.
void EconomyManager::ItemPurchased(const Ref<PurchasableItem>& item) {
  Log("<color=orange>ECONOMY MANAGER PURCHASED ITEM : {}</color>", item->amount);
  Deliver(item);
  Log("<color=cyan>ECONOMY MANAGER REFRESH INVENTORY</color>");
  refreshInventory();
}

void EconomyManager::Deliver(const Ref<PurchasableItem>& item) {
  switch (item->itemType) {
    case ItemType::Coins:
      // Or-ing keeps a removal bought earlier, as an item without removeAds must not bring the ads
      // back.
      inventory->adsAreRemoved |= item->removeAds;
      if (item->purchaseType == PurchaseType::Consumable) return HandToRewardDialog(item);
      // Coins got in any other way, such as by a video, skip the dialog and are added at once like
      // hints and skips.
      [[fallthrough]];
    case ItemType::Hints:
    case ItemType::Skips:
      AddToInventory(item);
      return shell::PlaySound(shell::SoundItem::Purchase_Successful);
    case ItemType::SpecialOffer:
      inventory->adsAreRemoved |= item->removeAds;
      return HandToRewardDialog(item);
    case ItemType::RemoveAdsForXTime:
      return RemoveBannerForAWhile();
    case ItemType::RVNonWatchers:
    case ItemType::BckupOffer:
      return DeliverVideoOffer(item->itemType);
    case ItemType::Reserved:
      return;
  }
  throw Fault("an item's itemType is out of range");
}

// The rewards come from the controller's current offer, not from the item that was bought. Without
// a controller or an offer nothing is granted and the dialog stays open.
void EconomyManager::DeliverVideoOffer(ItemType kind) {
  using Dialog = SpecialOfferRewardedVideoDialog;
  const auto& offers = SpecialOfferController::instance;
  if (!offers) return;
  const bool isBackup = kind == ItemType::BckupOffer;
  const Ref<SpecialOfferItem> offer =
      isBackup ? offers->bckup_rv_offer : offers->s_offer_rv_non_watchers;
  if (!offer) return;

  AddRewards(*offer);
  offers->specialOfferOrigin = SpecialOfferController::SpecialOfferOrigin::Default;
  HideBlur();
  shell::PlaySound(shell::SoundItem::Purchase_Successful);
  CloseDialog(DialogIDs::SpecialOfferRewardedVideo);
  // The non-watchers offer always leads on from the level, the backup offer only when the dialog
  // was opened as the one for a finished level.
  if (!isBackup || *Dialog::rewardedVideoType ==
                       Dialog::SpecialOfferRewardedVideoType::Backup_offer_Level_Done) {
    ContinueAfterLevel();
  }
}

// Goes round Deliver on purpose: that would hand a special offer or a consumable coin pack back to
// the reward dialog instead of granting it.
void EconomyManager::AddToInventoryFromDialog(const Ref<PurchasableItem>& item) {
  AddToInventory(item);
  refreshInventory();
}

void EconomyManager::AddToInventory(const Ref<PurchasableItem>& item) {
  switch (item->itemType) {
    case ItemType::Coins:
      // Logged before the coins are added, so the report has the balance without them: 50 coins
      // bought on top of 100 are reported as 50 and 100.
      LogEarnVirtualCurrencyPurchase(*item);
      return inventory->AddCoins(item->amount);
    case ItemType::Hints:
      return inventory->AddHints(item->amount);
    case ItemType::Skips:
      return inventory->AddSkips(item->amount);
    case ItemType::SpecialOffer:
      // An item of this kind must really be a SpecialOfferItem, since the result of the cast is
      // used unchecked.
      return AddRewards(*item.As<SpecialOfferItem>());
    default:
      return;
  }
}

// Does not raise refreshInventory; that is left to ItemPurchased and AddToInventoryFromDialog,
// through which each call comes.
void EconomyManager::AddRewards(const SpecialOfferItem& pack) {
  for (const auto& reward : pack.rewards) inventory->Add(reward.itemType, reward.amount);
}

void EconomyManager::RewardItem(const Ref<RewardableItem>& item) {
  // The list must have at least one reward, because front() on an empty one is undefined.
  Log("<color=red>ECONOMY MANAGER REWARD ITEM : {}</color>", item->rewards.front().amount);
  for (const auto& reward : item->rewards) {
    if (reward.itemType == Currency::Coins) LogEarnVirtualCurrencyReward(*item, reward.amount);
    inventory->Add(reward.itemType, reward.amount);
  }
  refreshInventory();
}

// Only a hint that was really taken is counted for the level and the achievements; with none left,
// the call changes nothing.
void EconomyManager::SpendHint() {
  if (!inventory->TryToSpendHints(1)) return;
  if (GameServicesController::instance) GameServicesController::instance->HintUsed();
  ++numberOfHintsOnLevel;
  CheckInventoryForZeroLogs();
}

// Leaves the level's counts alone, because a skipped level and a skipped mini-game are counted
// apart, by SkipLevelUsed and SkipMiniGameUsed.
void EconomyManager::SpendSkip() {
  if (!inventory->TryToSpendSkips(1)) return;
  if (GameServicesController::instance) GameServicesController::instance->SkipUsed();
  CheckInventoryForZeroLogs();
}

void EconomyManager::CheckInventoryForZeroLogs() {
  const bool noSkips = !inventory->HasSkips(1);
  const bool noHints = !inventory->HasHints(1);
  // Running out of coins means being unable to pay for one hint, not having zero: if a hint cost
  // 50, 40 coins would count as none.
  const bool noCoins = !inventory->HasCoins(Constants::oneHintPrice);
  if (noHints && noCoins && SpecialOfferController::instance) {
    SpecialOfferController::instance->ZeroCoinsHints();
  }

  // Tested only after the special offer has been told, so the offer does not depend on logging.
  const auto& logger = EventLoggingController::instance;
  if (!logger) return;
  if (noSkips && noHints && noCoins) LogRunningOut(*logger, "zero_all", "zero_all");
  if (noSkips) LogRunningOut(*logger, "zero_skips", "skip_zero");
  if (noHints) LogRunningOut(*logger, "zero_hints", "hint_zero");
  if (noCoins) LogRunningOut(*logger, "zero_coins", "coins_zero");
}

int EconomyManager::GetBalance(ItemType type) const {
  switch (type) {
    case ItemType::Coins:
      return inventory->coinsBalance;
    case ItemType::Hints:
      return inventory->hintsBalance;
    case ItemType::Skips:
      return inventory->skipsBalance;
    default:
      return 0;
  }
}

bool EconomyManager::HasBalance(ItemType type, int amount) const {
  // GetBalance gives 0 for a kind that is no currency, which would pass for an amount of 0, so
  // such kinds are stopped first.
  if (!CurrencyOf(type)) throw Fault("type is out of range: it is no currency");
  return GetBalance(type) >= amount;
}

// Buying the removal clears only the listed locations; ads elsewhere stay.
bool EconomyManager::DidUserRemoveAds(Location location) const {
  return inventory->adsAreRemoved && removedLocations.Contains(location);
}

void EconomyManager::LogEarnVirtualCurrencyPurchase(const PurchasableItem& item) const {
  LogEarnVirtualCurrency(item.amount, HasId(item, "money_pack_video") ? "rewarded_video" : "in_app",
                         "shop_item");
}

// Source and placement follow from the item's id and, for a finished level, the amount: 30 coins
// are reported as free and 60 as a rewarded video. An amount such as 45, or an id not listed here,
// is not reported.
void EconomyManager::LogEarnVirtualCurrencyReward(const RewardableItem& item, int amount) const {
  const auto& logger = EventLoggingController::instance;
  const bool isLevelReward = HasId(item, "level_finished_reward");
  if ((isLevelReward && amount == kLevelRewardCoins) || HasId(item, "level_skipped_reward")) {
    LogEarnVirtualCurrency(amount, "free", "on_level_complete");
  } else if (isLevelReward && amount == 2 * kLevelRewardCoins) {
    LogEarnVirtualCurrency(amount, "rewarded_video", "on_level_complete");
  } else if (HasId(item, "tutorial_finished_reward")) {
    LogEarnVirtualCurrency(amount, "free", "on_tutorial_finished");
  } else if (HasId(item, "free_coins_reward_1")) {
    // Matches a part of the id, so variants of the spin reward share this branch. The logger is
    // tested here because the source is read from it.
    LogEarnVirtualCurrency(amount, "free", "on_notification");
  } else if (logger && Contains(item.remoteConfigId, "spin_reward")) {
    LogEarnVirtualCurrency(amount, logger->daily_reward_free_or_video, "on_daily_reward");
  }
}

void EconomyManager::LogEarnVirtualCurrency(int amount, const std::string& source,
                                            const std::string& placement) const {
  if (const auto& logger = EventLoggingController::instance) {
    logger->CoinsEarned(amount, inventory->coinsBalance, source, placement);
  }
}

}  // namespace game::economy
