/*
 * Brings remote settings into the game's assets and shared constants, then starts the systems that
 * depend on them. OnStart leads through the availability check, the defaults, the fetch and the
 * activation to FetchRemoteConfigData, and a frame later to ApplyLevelOrder. Being disabled,
 * unavailable or unable to fetch leads to RemoteConfigFetchFailed instead, which starts the same
 * systems without applying new remote values. EconomyManager and LevelOrder must exist by then, as
 * both roads rely on them, while the ads, the offers and the cross promotion may be absent.
 */
#include "game/services/remote/firebase_custom_controller.h"

#include "engine/host/remote_config.h"
#include "engine/host/stored_settings.h"
#include "game/economy/ads/ad_placement_settings.h"
#include "game/economy/ads/ad_unit_id.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/ads/in_game/in_game_ads_manager.h"
#include "game/economy/ads/in_game/in_game_ads_settings.h"
#include "game/economy/items/purchasable_item.h"
#include "game/economy/items/rewardable_item.h"
#include "game/economy/offers/special_offer_controller.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/economy/wallet/user_inventory.h"
#include "game/level/progress/level_order.h"
#include "game/services/promotion/cross_promo.h"
#include "game/shell/constants.h"

namespace game::services {
namespace {

using economy::InGameAdsManager;
using level::LevelOrder;
using shell::Constants;

// Remote keys.
constexpr const char* kCrossPromo = "cross_promo";
constexpr const char* kInGameAds = "in_game_ads_settings";
constexpr const char* kUserInventory = "user_inventory";
constexpr const char* kChurn = "churn";
constexpr const char* kDisableTutorialButton = "show_disable_tutorial_button";
constexpr const char* kSilencedVersion = "version_with_af_validation_off";
constexpr const char* kBackupOnlyOnLevelDone = "show_backup_dialog_only_on_level_done";

// Stored markers.
constexpr const char* kLevelOrderFetched = "LevelOrderFetched";
// For both markers it is their presence that counts; the text stored with them is not read here.
constexpr const char* kCanLoadAds = "CanLoadAds";

RemoteConfig& Remote() { return Outside<RemoteConfig>(); }

// Says whether there was a text for it; an empty one counts as absent.
bool Tune(economy::JsonAsset& asset, const std::string& key) {
  const std::string json = Remote().GetText(key);
  if (!json.empty()) asset.LoadFromJson(json);
  return !json.empty();
}

// Checked before storing, because no later fetch replaces an accepted order. {"levelNames": ["a",
// "b"]} passes, while a number among the names fails the whole text.
bool IsLevelOrder(const std::string& text) {
  const Result<Json> json = Json::Parse(text);
  return json && (*json)["levelNames"].IsArray() &&
         (*json)["levelNames"].Items().All(std::mem_fn(&Json::IsText));
}

void LoadInventory() { economy::EconomyManager::instance->inventory->LoadInventory(); }

void StartAds(bool force) {
  const auto ads = economy::AdsManager::instance;
  if (ads && !ads->adsIntialized) ads->InitializeAds(force);
}

void StartOffers() {
  if (const auto offers = economy::SpecialOfferController::instance) offers->SetUpSpecialOffer();
}

void StartCrossPromo() {
  if (CrossPromoController::instance) CrossPromoController::instance->SetUpCrossPromo();
}

}  // namespace

void FirebaseCustomController::Describe(Type<FirebaseCustomController>& type) {
  type.Fields(FIELD(levelsOrderVersion), FIELD(disableFirebase), FIELD(remoteDataFetched),
              FIELD(userInventoryDefaultsJson), FIELD(purchasableItems), FIELD(rewardableItems),
              FIELD(adUnits), FIELD(adPlacementSettings), FIELD(crossPromoItem));
}

void FirebaseCustomController::OnStart() {
  Log("Firebase Start: {}", BoolText(disableFirebase));
  if (disableFirebase) return RemoteConfigFetchFailed();
  Start(InitializeFirebase());
}

Routine FirebaseCustomController::InitializeFirebase() {
  Log("Firebase: InitializeFirebase");
  const Result<> available = co_await Remote().CheckAvailable();
  if (!available) {
    RemoteConfigFetchFailed();
    co_return LogError("Could not resolve all Firebase dependencies: {}", available.Error());
  }
  Constants::firebaseLogEnabled = true;
  co_await InitializeFirebaseRemoteConfig();
  Log("Firebase: FetchDataAsync");
  co_await FetchDataAsync();
}

Routine FirebaseCustomController::InitializeFirebaseRemoteConfig() {
  Log("Firebase: InitializedFirebaseRemoteConfig");
  // Handed over before the fetch, so that a key the server does not set still answers with the
  // game's built-in value, such as "false" for kChurn.
  RemoteConfig::Values defaults;
  defaults[kCrossPromo] = crossPromoItem->GetJson();
  if (const auto ads = InGameAdsManager::instance)
    defaults[kInGameAds] = ads->inGameAdsSettings->GetJson();
  defaults[kUserInventory] = userInventoryDefaultsJson;
  defaults[kChurn] = defaults[kDisableTutorialButton] = "false";
  defaults[kSilencedVersion] = Constants::VersionWithAppsFlyerVerificationOff;
  defaults[kBackupOnlyOnLevelDone] = BoolText(Constants::show_backup_dialog_only_on_level_done);
  for (const auto& asset : Tunables()) {
    // emplace keeps an existing entry. An asset whose id is "churn" would be reported here, and
    // the default for that key would stay "false".
    if (!defaults.emplace(asset->remoteConfigId, asset->GetJson()).second) {
      LogError("{}: the remote key \"{}\" is taken", asset->Where(), asset->remoteConfigId);
    }
  }
  const Request<> handedOver = Remote().SetDefaults(std::move(defaults));
  co_await handedOver;
}

Routine FirebaseCustomController::FetchDataAsync() {
  Log("Fetching data...");
  const Result<> fetched = co_await Remote().Fetch();
  if (!fetched) {
    Log("FIREBASE FetchComplete Failure");
    // A warning, as being offline is no fault; and only here, once for each start.
    LogWarning("Cannot fetch the remote settings: {}", fetched.Error());
    co_return RemoteConfigFetchFailed();
  }
  Log("FIREBASE FetchComplete Success");
  // Fetched values stay invisible to GetText and GetBool until they are activated, so this comes
  // before the first read.
  Remote().Activate();
  FetchRemoteConfigData();
  co_await NextFrame();
  ApplyLevelOrder();
}

void FirebaseCustomController::FetchRemoteConfigData() {
  // Set first, so that code called from here on already sees that the data has come.
  remoteDataFetched = true;
  Log("FIREBASE FetchRemoteConfigData");
  ApplyFlags();
  for (const auto& asset : Tunables()) Tune(*asset, asset->remoteConfigId);

  if (const std::string seed = Remote().GetText(kUserInventory); !seed.empty()) {
    userInventoryDefaultsJson = seed;
  }
  // Comes after the seed has been replaced, so that whatever is read from
  // userInventoryDefaultsJson during the load is the remote text, if there was one.
  LoadInventory();
  const auto inGameAds = InGameAdsManager::instance;
  if (inGameAds && Tune(*inGameAds->inGameAdsSettings, kInGameAds)) inGameAds->InitAll();
  Tune(*crossPromoItem, kCrossPromo);

  // In the run of the very first fetch, ads wait for the main menu or the first finished level.
  Stored().Has(kCanLoadAds) ? StartAds(false) : Stored().SetString(kCanLoadAds, "sss");
  StartOffers();
  StartCrossPromo();
  Log("Firebase: RemoteConfigFetchCompleted 3 ");
}

void FirebaseCustomController::ApplyFlags() {
  Constants::userIsChurn = Remote().GetBool(kChurn);
  Constants::showDisableTutorialButton = Remote().GetBool(kDisableTutorialButton);
  Constants::VersionWithAppsFlyerVerificationOff = Remote().GetText(kSilencedVersion);
  Constants::show_backup_dialog_only_on_level_done = Remote().GetBool(kBackupOnlyOnLevelDone);
}

// A remote order is taken once per installation.
void FirebaseCustomController::ApplyLevelOrder() {
  if (Stored().Has(kLevelOrderFetched)) return;
  const std::string order = Remote().GetText(levelsOrderVersion);
  // A text that is no level order leaves the marker unset, so the next start that fetches tries
  // again.
  if (!IsLevelOrder(order)) return LevelOrder::instance->FetchLevelOrderFailed();
  Stored().SetString(kLevelOrderFetched, "aaa");
  // Stored before LevelOrder is told, so that the order is already in place when the call below
  // runs.
  Stored().SetString(LevelOrder::kOrderKey, order);
  LevelOrder::instance->FetchLevelOrderCompleted();
}

// The flags in Constants keep the values they had, as ApplyFlags is not reached on this road.
void FirebaseCustomController::RemoteConfigFetchFailed() {
  Log("Firebase: RemoteConfigFetchFailed");
  LoadInventory();
  // With a remote order already taken, LevelOrder hears of no failure and the stored order stays
  // in place.
  if (!Stored().Has(kLevelOrderFetched)) LevelOrder::instance->FetchLevelOrderFailed();
  // Does not look at kCanLoadAds, so ads start even in a first run. The marker is not set either,
  // so the first fetch that succeeds still counts as the first.
  StartAds(true);
  StartOffers();
  if (InGameAdsManager::instance) InGameAdsManager::instance->InitAll();
  StartCrossPromo();
}

// The list is new but its references point to the assets themselves, so tuning through it changes
// them. Its order decides whose default stands when two assets share a remote key: a purchasable
// item comes before an ad unit.
List<Ref<economy::TunableAsset>> FirebaseCustomController::Tunables() const {
  List<Ref<economy::TunableAsset>> all(purchasableItems.begin(), purchasableItems.end());
  all.insert(all.end(), rewardableItems.begin(), rewardableItems.end());
  all.insert(all.end(), adUnits.begin(), adUnits.end());
  all.insert(all.end(), adPlacementSettings.begin(), adPlacementSettings.end());
  return all;
}

}  // namespace game::services
