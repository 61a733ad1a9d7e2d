/*
 * Starts the ad units one after another and then serves show requests by location. A request is
 * filtered by purchases that remove ads, then by the placements' kind and limits, and the chosen
 * placement shows one of its units. Successful shows are reported as analytics events. Rewarded
 * videos pay later, through a callback that relies on the item and location remembered at the
 * request. The banner is instead re-evaluated by CheckBanner, which shows or hides it according to
 * what is on screen.
 */
#include "game/economy/ads/ads_manager.h"

#include "game/economy/ads/ad_unit_id.h"
#include "game/economy/ads/remove_banner_for_x_controller.h"
#include "game/economy/ads/video_reward.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/level/progress/single_level.h"
#include "game/level/tasks/single_level_controller.h"
#include "game/services/analytics/event_logging_controller.h"
#include "game/services/remote/firebase_custom_controller.h"
#include "game/shell/constants.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game::economy {
namespace {

using Location = AdPlacementSettings::Location;
using Placement = AdPlacementSettings;
using shell::Constants;

constexpr float kUnitStartInterval = 0.1f;  // seconds
constexpr float kBannerCheckDelay = 1;      // seconds of real time

// Without a logger the events are dropped, and showing ads goes on as before.
void Report(std::initializer_list<const char*> events) {
  const auto& logger = services::EventLoggingController::instance;
  if (!logger) return;
  for (const char* event : events) logger->LogujFirebase(event);
}

// Every full-screen ad also counts towards these totals.
void ReportFullScreenImpression() {
  Report({"full_scr_ads_nt_int_rw_all_imp", "all_scr_ads_nt_int_rw_bnr_all_imp"});
}

bool AreAdsRemoved(Location location) {
  // Until there is an EconomyManager, ads count as not removed.
  return EconomyManager::instance && EconomyManager::instance->DidUserRemoveAds(location);
}

bool RefusesAsRemoved(Location location) {
  if (!AreAdsRemoved(location)) return false;
  Log("Ads are removed due to purchase");
  return true;
}

// The outcome is logged and nothing more; the units are started without waiting for it.
void LogAdapters(const Result<List<Ads::Adapter>>& adapters) {
  if (!adapters) return LogWarning("The ad service did not start: {}", adapters.Error());
  for (const Ads::Adapter& adapter : *adapters) {
    Log("Adapter: {} {}", adapter.name, adapter.ready ? "is initialized." : "not ready.");
  }
}

}  // namespace

void AdsManager::Describe(Type<AdsManager>& type) {
  type.Fields(FIELD(adPlacements), FIELD(adUnits), FIELD(disableBannerForLevelsList),
              FIELD(testDeviceIds), FIELD(adsIntialized))
      .Operations(OPERATION(InitializeAds), OPERATION(TestAdsSet), OPERATION(CheckBanner),
                  OVERLOAD(ShowInterstitial, void(Location)), OPERATION(InterstitialClicked),
                  OVERLOAD(ShowRewardedInterstitial, void(Location)), OPERATION(RequestVideo),
                  OPERATION(ShowAppOpen));
}

void AdsManager::InitializeAds(bool forceInit) {
  // Starting the units takes several steps over time, so a run still in progress must also block a
  // second start.
  if (adsIntialized || startUnitsCoroutine.IsRunning()) return;
  const auto& remote = services::FirebaseCustomController::instance;
  // If the remote data has not arrived, nothing is scheduled, and a later call has to try again.
  if (forceInit || (remote && remote->remoteDataFetched)) return InitMobileAds();
  Log("Ads Cant Initialized, firebase not fetched");
}

void AdsManager::TestAdsSet(std::string_view text) {
  Constants::testDeviceForAds = Contains(text, "test");
}

void AdsManager::InitMobileAds() {
  // Set before the service starts, so that the units' first requests already follow it.
  if (Constants::testDeviceForAds) Outside<Ads>().SetTestDevices(testDeviceIds);
  Outside<Ads>().Start().Then(this, &LogAdapters);
  startUnitsCoroutine = Start(StartUnits());
}

// Spaces out the units' first loads. Three enabled units start at about 0.3, 0.4 and 0.5 seconds,
// and the flag is set at about 0.6; disabled units take up no time.
Routine AdsManager::StartUnits() {
  co_await Seconds(kStartDelay);
  for (const Ref<AdUnitId>& unit : adUnits) {
    if (!unit->isEnabled) continue;
    unit->InitializeAd();
    co_await Seconds(kUnitStartInterval);
  }
  // This means that each enabled unit has been started, not that its ad has loaded; readiness is
  // asked of the unit itself.
  adsIntialized = true;
  Log("Ads Initialized : {}", BoolText(Constants::testDeviceForAds));
}

AdsManager::Placements AdsManager::PlacementsAt(Location location, KindTest isOfKind) const {
  // Filters a copy, so the manager's own list keeps its content and its priority order. Without a
  // kind test, placements of every kind at the location remain.
  Placements found = adPlacements;
  found.RemoveIf([&](const Ref<Placement>& placement) {
    return placement->location != location || (isOfKind && !(*placement.*isOfKind)());
  });
  return found;
}

Ref<Placement> AdsManager::FirstAllowed(Location location, KindTest isOfKind) {
  for (const Ref<Placement>& placement : PlacementsAt(location, isOfKind)) {
    // Stops at the first placement that agrees, so the level counters of those after it do not
    // move. Whether a unit is ready is not considered here.
    if (placement->CanShowAd()) return placement;
  }
  return nullptr;
}

// Asking this and then showing checks the limits twice, and each check advances a level counter.
bool AdsManager::IsInterstitialAvailable(Location location) {
  if (!adsIntialized || RefusesAsRemoved(location)) return false;
  return PlacementsAt(location, &Placement::IsInterstitial).Any([](const auto& placement) {
    return placement->CanShowAd() &&
           placement->adUnitIds.Any([](const auto& unit) { return unit->HasAdReady(); });
  });
}

void AdsManager::ShowInterstitial(Location location) {
  if (!adsIntialized || RefusesAsRemoved(location)) return;
  if (const auto placement = FirstAllowed(location, &Placement::IsInterstitial)) {
    ShowInterstitial(*placement);
  }
}

void AdsManager::ShowInterstitial(Placement& placement) {
  Log("Show interstitial: {} : {}", NameOf(placement.location), BoolText(adsIntialized));
  // Checked again because this overload can be called directly with a placement.
  if (!adsIntialized) return;
  // The result is also false when the native unit was shown, so the events below count shows of
  // the regular unit.
  if (!placement.TryAndShowInterstitial()) return LogWarning("INTERSTITIAL NOT SHOWN");
  LogWarning("INTERSTITIAL SHOWN");
  Report({"Interstitial_all_imp", "full_scr_ads_nt_int_all_imp"});
  ReportFullScreenImpression();
  if (placement.location == Location::LevelComplete) Report({"int_level_end_imp"});
  if (placement.location == Location::Start) Report({"int_on_start_imp"});
}

bool AdsManager::IsRewardedVideoReady(Location location) {
  return PlacementsAt(location, &Placement::IsRewarded).Any([](const auto& placement) {
    // Readiness comes first, so a video that has not loaded does not use up a level check.
    return placement->IsFirstUnitReady() && placement->CanShowAd();
  });
}

bool AdsManager::PlayVideoForItem(const Ref<PurchasableItem>& item, Location location) {
  Log("PlayVideoForItem: {}", NameOf(location));
  // The reward arrives later without saying what it was for, so both values are stored before the
  // video can start. They are replaced even if no video starts.
  currentLocation = location;
  tempItem = item;
  const auto placement = FirstAllowed(location, &Placement::IsRewarded);
  return placement && ShowVideo(*placement);
}

bool AdsManager::ShowVideo(Placement& placement) {
  // A show that does not start reports no events, so the start counts match videos handed to a
  // ready unit.
  if (!adsIntialized || !placement.TryAndShowRewarded()) return false;
  Report({"rewarded_all_start"});
  ReportFullScreenImpression();
  if (placement.location == Location::LevelEnd) Report({"rw_double_reward_start"});
  if (placement.location == Location::SpinAgain) Report({"rw_spin_the_wheel_start"});
  if (placement.location == Location::ShopItemCoins) Report({"rw_shop_start"});
  return true;
}

void AdsManager::RequestVideo(Location location) {
  // No kind is given, so the first unit of each placement at this location is asked to load,
  // whatever its format.
  for (const Ref<Placement>& placement : PlacementsAt(location)) {
    if (!placement->adUnitIds.empty()) placement->adUnitIds.front()->LoadAd();
  }
}

Instant AdsManager::GetNextAvailableTime(Location location) const {
  const Placements placements = PlacementsAt(location);
  // The placement with the highest priority answers for the location, whatever its kind; with none
  // there, the answer is now.
  return placements.empty() ? Now() : placements.front()->GetNextAvailableTime();
}

// Uses what PlayVideoForItem stored last. A video started directly through ShowVideo does not
// update these values.
void AdsManager::RewardVideoWatched() { PayVideoReward(currentLocation, tempItem); }

bool AdsManager::IsRewardedInterstitialReady(Location location) {
  if (RefusesAsRemoved(location)) return false;
  return PlacementsAt(location, &Placement::IsRewardedInterstitial).Any([](const auto& placement) {
    return placement->CanShowAd() && placement->IsFirstUnitReady();
  });
}

// Picks one placement by its limits; if its unit is not ready, nothing is shown and no event is
// reported.
void AdsManager::ShowRewardedInterstitial(Location location) {
  if (RefusesAsRemoved(location)) return;
  if (const auto placement = FirstAllowed(location, &Placement::IsRewardedInterstitial)) {
    ShowRewardedInterstitial(*placement);
  }
}

void AdsManager::ShowRewardedInterstitial(Placement& placement) {
  if (!placement.TryAndShowRewardedInterstitial()) return;
  Report({"rw_int_start", "full_scr_ads_nt_int_all_imp"});
  ReportFullScreenImpression();
}

void AdsManager::RewardedInterstitialWatched() { Report({"rw_int_done"}); }

void AdsManager::ShowAppOpen(Location location) {
  if (!adsIntialized || RefusesAsRemoved(location)) return;
  if (const auto placement = FirstAllowed(location, &Placement::IsAppOpen)) {
    placement->TryAndShowAppOpen();
  }
}

void AdsManager::CheckBanner(bool immediately) {
  // Dropping the pending check keeps at most one waiting. Repeated delayed calls restart the wait,
  // so a burst of them ends in a single check.
  checkBannerCoroutine.Stop();
  if (immediately) return BannerCheckMethod();
  checkBannerCoroutine = Start(CheckBannerLater());
}

Routine AdsManager::CheckBannerLater() {
  co_await RealSeconds(kBannerCheckDelay);
  BannerCheckMethod();
}

bool AdsManager::IsPlayAloneOnScreen() const {
  // Without a hub this is false, which makes the banner check hide the banner.
  const auto& hub = shell::UIManager::instance;
  return hub && hub->IsGameplayOnlyActive() && !loadingActive;
}

void AdsManager::BannerCheckMethod() {
  const bool show = IsPlayAloneOnScreen();
  Log("<color=white>ADS MANAGER - CHECK BANNER - IS IN GAMEPLAY - {}</color>",
      show ? "TRUE - SHOW" : "FALSE - HIDE");
  // Both directions use the GameScreen location, so the banner hidden is looked up in the same
  // place as the one shown.
  show ? ShowBanner(Location::GameScreen) : HideBanner(Location::GameScreen);
}

// Why there may be no banner now, in the log's words.
List<std::string_view> AdsManager::BannerObstacles(Location location) const {
  const auto& tutorial = shell::TutorialController::instance;
  const auto& removal = RemoveBannerForXController::instance;
  List<std::string_view> obstacles;
  // The order matters to ShowBanner, which logs the first obstacle alone. A missing tutorial or
  // removal controller adds none.
  if (!IsBannerAllowOnLevel()) obstacles.Add("NOT ALLOWED ON THIS LEVEL");
  if (AreAdsRemoved(location)) obstacles.Add("LOCATION - DISABLED");
  if (tutorial && tutorial->IsTutorialActive()) obstacles.Add("TUTORIAL NOT FINISHED - HIDE");
  if (removal && removal->IsRemoveBannerActive()) obstacles.Add("VIDEO WATCHED - HIDE");
  return obstacles;
}

void AdsManager::ShowBanner(Location location) {
  // Before the start is complete this single reason stands in for the others, which are not looked
  // up.
  const List<std::string_view> obstacles =
      adsIntialized ? BannerObstacles(location) : List<std::string_view>{"NOT INITIALIZED - HIDE"};
  if (!obstacles.empty()) {
    Log("<color=white>Dialog ADS MANAGER - BANNER - {}</color>", obstacles.front());
  } else if (const auto placement = FirstAllowed(location, &Placement::IsBanner)) {
    // Reached when nothing stands in the way, so a blocked attempt does not advance the
    // placements' level counters.
    ShowBanner(*placement);
  }
}

void AdsManager::ShowBanner(Placement& placement) {
  if (adsIntialized) placement.TryAndShowBanner();
}

void AdsManager::HideBanner(Location location) {
  // Limits are not asked, because hiding must work at any time and must not count as a level
  // check. The first banner placement is the one hidden, with all its units.
  const Placements banners = PlacementsAt(location, &Placement::IsBanner);
  if (!banners.empty()) HideBanner(*banners.front());
}

bool AdsManager::IsBannerAllowOnLevel() const {
  // With no level loaded the name is in no list, so the banner is allowed.
  return !IsCurrentLevelAmong(disableBannerForLevelsList);
}

// Unlike ShowBanner, this gathers and logs every obstacle it finds, and it does not ask CanShowAd,
// so it can be called without moving a level counter.
bool AdsManager::IsBannerReadyForLevel() const {
  List<std::string_view> obstacles = BannerObstacles(Location::GameScreen);
  for (const Ref<Placement>& placement : PlacementsAt(Location::GameScreen)) {
    const auto& units = placement->adUnitIds;
    // Looks for the first placement that leads with a regular banner unit; the break below keeps
    // later ones from being considered.
    if (units.empty() || units.front()->adType != AdUnitId::AdType::Banner) continue;
    if (!placement->IsBannerLoaded() || !placement->isEnabled) obstacles.Add("NOT LOADED");
    break;
  }
  for (const std::string_view obstacle : obstacles) {
    Log("<color=white>Dialog ADS MANAGER - BANNERFORLEVEL - {}</color>", obstacle);
  }
  return obstacles.empty();
}

bool IsCurrentLevelAmong(const List<std::string>& levelNames) {
  const auto& controller = level::SingleLevelController::instance;
  // The controller and its level are tested in turn before the name is read, so a missing one
  // gives false.
  return controller && controller->level && levelNames.Contains(controller->level->levelName);
}

}  // namespace game::economy
