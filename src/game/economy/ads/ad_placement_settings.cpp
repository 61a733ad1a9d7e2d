/*
 * Decides when a placement may show an ad and which of its units does so. CanShowAd weighs the
 * limits against two pieces of state, the times of past shows and a counter of level checks. The
 * TryAndShow methods then pass the placement to a ready unit, which reports back through DidShowAd
 * when its ad closes. That call stores the time and restarts the counter, so both kinds of limit
 * measure from the close of an ad. Limits are not checked again while showing, so callers ask
 * CanShowAd first.
 */
#include "game/economy/ads/ad_placement_settings.h"

#include <limits>

#include "game/economy/ads/ad_unit_id.h"
#include "game/economy/storage/stored_values.h"

namespace game::economy {
namespace {

using AdType = AdUnitId::AdType;

// LoadTimes trims to this many, so a time limit that allows 12 or more shows cannot block on
// loaded times alone.
constexpr int kShowTimesRemembered = 11;  // from one run to the next
constexpr int kRegularUnit = 0;
constexpr int kNativeUnit = 1;

// An empty list is of no kind, so a placement without units is never picked by kind. A regular and
// a native unit may stand together when both types are listed.
bool AreAllOf(const List<Ref<AdUnitId>>& units, const List<AdType>& types) {
  return !units.empty() &&
         units.All([&](const auto& unit) { return types.Contains(unit->adType); });
}

}  // namespace

void AdPlacementSettings::AdLimit::Describe(Type<AdLimit>& type) {
  type.Fields(FIELD(limitType), FIELD(numOfImpressions), FIELD(timeLimit), FIELD(levelNumberLimit));
}

void AdPlacementSettings::Describe(Type<AdPlacementSettings>& type) {
  // The show times are not described here; they are kept apart, under TimesKey().
  type.Base<TunableAsset>().Fields(FIELD(uniqueId), FIELD(isEnabled), FIELD(adUnitIds),
                                   FIELD(nativeIsFirst), FIELD(location), FIELD(limitConditions),
                                   FIELD(allLimitsMustBeOk), FIELD(numOfLevelsShown));
}

void AdPlacementSettings::LoadFromJson(std::string_view json) {
  // Merging into a fresh object gives omitted fields their defaults, and text that fails to merge
  // leaves this placement untouched.
  const auto fresh = New<AdPlacementSettings>();
  if (!MergeInto(*fresh, json)) return;
  // The units are carried over first, or the copy below would replace them with the fresh object's
  // empty list.
  fresh->adUnitIds = adUnitIds;
  GetType().Copy(AsOwner(*this), AsOwner(*fresh), {});
  // The text may have changed uniqueId, and with it the key of the stored times.
  LoadTimes();
}

bool AdPlacementSettings::CanShowAd() {
  if (!isEnabled) {
    Log("CanShowAd, ad location disabled : {}", NameOf(location));
    return false;
  }
  const auto passes = [this](const AdLimit& limit) { return CheckLimit(limit); };
  // With no limits the placement is free to show; Any would find nothing that passes and refuse.
  if (allLimitsMustBeOk || limitConditions.empty()) return limitConditions.All(passes);
  return limitConditions.Any(passes);
}

bool AdPlacementSettings::CheckLimit(const AdLimit& limit) {
  switch (limit.limitType) {
    case LimitType::MaxNumberInTimeFrame:
      return CheckTimeLimit(limit);
    case LimitType::MaxNumberInLevelFrame:
      return CheckLevelLimit(limit);
  }
  return false;
}

bool AdPlacementSettings::CheckLevelLimit(const AdLimit& limit) {
  // A counter that starts at -1 lets the very first ad through.
  const bool isFirst = numOfLevelsShown == -1;
  // The free first pass is used up here, as -1 becomes 0, and stopping at the maximum keeps the
  // counter from overflowing. With a levelNumberLimit of 3, the checks after a show count 1, 2, 3,
  // and the third passes.
  if (numOfLevelsShown < std::numeric_limits<int>::max()) ++numOfLevelsShown;
  const bool passes = isFirst || numOfLevelsShown >= limit.levelNumberLimit;
  Log("LIMIT: vraca {} {} : {}",
      isFirst  ? "true"
      : passes ? "true 2"
               : "false",
      uniqueId, numOfLevelsShown);
  return passes;
}

bool AdPlacementSettings::CheckTimeLimit(const AdLimit& limit) const {
  // A limit without a positive number of impressions is logged and does not block.
  if (limit.numOfImpressions <= 0) {
    Log("LIMIT: nije dobro podesen limit: {}", uniqueId);
  } else if (timesWhenShown.Count() < limit.numOfImpressions) {
    Log("LIMIT: sigurno nije dosao do limita jer je ukupno prikazano manje puta{}", uniqueId);
  } else if (BlockedUntil(limit)) {
    Log("LIMIT: nije proslo dovoljno vremena{}", uniqueId);
    return false;
  }
  return true;
}

// Gives the end of the current block, or nothing if the limit leaves room for a show.
std::optional<Instant> AdPlacementSettings::BlockedUntil(const AdLimit& limit) const {
  const int allowed = limit.numOfImpressions;
  if (allowed <= 0 || timesWhenShown.Count() < allowed) return std::nullopt;
  // The list runs from oldest to newest, so this is the show that must age out before another
  // fits. With shows at 0, 100, 200, 300 and 400 seconds and 3 allowed, index 2 gives 200; a
  // timeLimit of 600 then blocks up to and including 800.
  const Instant oldestThatCounts = timesWhenShown[timesWhenShown.Count() - allowed];
  const Instant end = oldestThatCounts + std::chrono::seconds(limit.timeLimit);
  return Now() <= end ? std::optional(end) : std::nullopt;
}

// The first time limit in the list decides the answer. Level limits are skipped, as they have no
// moment at which they end.
Instant AdPlacementSettings::GetNextAvailableTime() const {
  for (const AdLimit& limit : limitConditions) {
    if (limit.limitType != LimitType::MaxNumberInTimeFrame) continue;
    if (limit.numOfImpressions <= 0) Log("LIMIT2: nije dobro podesen limit");
    const std::optional<Instant> end = BlockedUntil(limit);
    if (end) Log("LIMIT2: racuna i vraca vreme");
    return end.value_or(Now());
  }
  return Now();
}

void AdPlacementSettings::DidShowAd() {
  timesWhenShown.Add(Now());
  SaveTimes();
  // Zero rather than -1, so the next ad has to wait for its levels.
  numOfLevelsShown = 0;
}

void AdPlacementSettings::SaveTimes() const {
  List<std::string> dates;
  for (const Instant time : timesWhenShown) dates.Add(EncodeDate(time));
  WriteStringArray(TimesKey(), dates);
}

void AdPlacementSettings::LoadTimes() {
  // With nothing stored, the times already in memory stay.
  if (!Stored().Has(TimesKey())) return;
  timesWhenShown.clear();
  for (const std::string& date : ReadStringArray(TimesKey())) {
    // A date that cannot be decoded is dropped, and the rest still load.
    if (const std::optional<Instant> time = DecodeDate(date)) timesWhenShown.Add(*time);
    if (timesWhenShown.Count() > kShowTimesRemembered) timesWhenShown.RemoveAt(0);
  }
}

bool AdPlacementSettings::IsInterstitial() const {
  return AreAllOf(adUnitIds, {AdType::Interstitial, AdType::NativeInterstitial});
}

bool AdPlacementSettings::IsBanner() const {
  return AreAllOf(adUnitIds, {AdType::Banner, AdType::NativeBanner});
}

bool AdPlacementSettings::IsRewarded() const {
  return AreAllOf(adUnitIds, {AdType::RewardedVideo});
}

bool AdPlacementSettings::IsRewardedInterstitial() const {
  return AreAllOf(adUnitIds, {AdType::RewardedInterstitial});
}

bool AdPlacementSettings::IsAppOpen() const { return AreAllOf(adUnitIds, {AdType::AppOpen}); }

bool AdPlacementSettings::IsFirstUnitReady() const {
  return !adUnitIds.empty() && adUnitIds.front()->HasAdReady();
}

bool AdPlacementSettings::TryAndShowInterstitial() {
  if (adUnitIds.empty()) {
    LogError("Interstitial No Ad Units");
    return false;
  }
  if (adUnitIds.Count() > 1) return ShowOneOfPair("Interstitial", "interstitial");
  LogWarning("Interstitial ADUNIT {}", IsFirstUnitReady() ? "SHOW ADS" : "NOT READY");
  return ShowIfReady(kRegularUnit);
}

void AdPlacementSettings::TryAndShowBanner() {
  adUnitIds.Count() > 1 ? ShowOneOfPair("Banner", "banner") : ShowFirstUnit();
}

void AdPlacementSettings::HideBanner() {
  if (!HasUnits()) return;
  // Either unit of a pair may be the one on screen, so each is told to hide.
  for (const auto& unit : adUnitIds) unit->HideAd();
}

bool AdPlacementSettings::HasUnits() const {
  if (adUnitIds.empty()) LogError("No Ad Units");
  return !adUnitIds.empty();
}

bool AdPlacementSettings::ShowIfReady(int unit) {
  if (!adUnitIds[unit]->HasAdReady()) return false;
  // The unit keeps this placement so that it can report the close to it.
  adUnitIds[unit]->ShowAd(this);
  return true;
}

bool AdPlacementSettings::ShowFirstUnit() { return HasUnits() && ShowIfReady(kRegularUnit); }

// Says whether the regular unit was shown.
bool AdPlacementSettings::ShowOneOfPair(std::string_view format, std::string_view nativeKind) {
  // The pair is used by position, so a wrong order is refused before anything is shown.
  if (adUnitIds[kRegularUnit]->isNative || !adUnitIds[kNativeUnit]->isNative) {
    LogError("{}: first must be regular, second must be native {}", format, nativeKind);
    return false;
  }
  Log("{}: {} goes first", format, nativeIsFirst ? "native" : "regular");
  // A native show makes the left side false and skips the regular unit; the regular one is tried
  // when the native one is not ready.
  if (nativeIsFirst) return !ShowIfReady(kNativeUnit) && ShowIfReady(kRegularUnit);
  if (ShowIfReady(kRegularUnit)) return true;
  ShowIfReady(kNativeUnit);
  return false;
}

}  // namespace game::economy
