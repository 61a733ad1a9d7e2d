/*
 * Checks when ads may be shown and what they bring. PlacementTest puts questions to one
 * placement's limit rules against a scripted clock. AdsTest plays the game through WALK scripts
 * and calls the running AdsManager in between. Tests that tune the remote settings do so before
 * anything else, and most then wait through kStarted until the ads are set up.
 */
#include "engine/content/assets.h"
#include "engine/ui/label.h"
#include "game/economy/ads/ad_unit_id.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/ads/in_game/in_game_ads_manager.h"
#include "game/economy/economy_test.h"
#include "game/economy/storage/stored_values.h"
#include "game/shell/localization/localize_me.h"
#include "game/shell/localization/scriptable_text.h"
#include "platform/headless/scripted_calendar.h"
#include "support/engine_test.h"

namespace tests {
namespace {

using namespace game::economy;
using namespace std::chrono_literals;
using Location = AdsManager::Location;
using enum AdPlacementSettings::LimitType;

class PlacementTest : public EngineTest {
 protected:
  PlacementTest() { placement->uniqueId = "door"; }

  void Skip(double seconds) { host.Get<platform::ScriptedCalendar>().Skip(seconds); }
  // The answers to that many questions in a row, as "yn...".
  std::string Answers(int count) {
    // CanShowAd is not a pure question: a level rule counts it, so the number of calls matters.
    std::string answers;
    while (count-- > 0) answers += placement->CanShowAd() ? 'y' : 'n';
    return answers;
  }

  std::unique_ptr<AdPlacementSettings> placement = New<AdPlacementSettings>();
};

TEST_F(PlacementTest, ATimeRuleWaitsUntilItsOldestShowIsPastTheWindow) {
  placement->limitConditions = {{MaxNumberInTimeFrame, 3, 600}};
  for (int show = 0; show < 3; ++show) {
    EXPECT_TRUE(placement->CanShowAd());
    placement->DidShowAd();
    Skip(100);
  }
  // The shows were at 0, 100 and 200 seconds and it is now 300; the oldest reaches the window's
  // edge at 600. At exactly 600 the answer is still no.
  EXPECT_EQ(placement->GetNextAvailableTime(), Now() + 300s);
  Skip(300);
  EXPECT_FALSE(placement->CanShowAd());
  Skip(1);
  EXPECT_TRUE(placement->CanShowAd());

  // A negative maximum sets no limit, even with two shows still inside the window.
  placement->limitConditions = {{MaxNumberInTimeFrame, -2, 600}};
  EXPECT_TRUE(placement->CanShowAd());
  EXPECT_EQ(placement->GetNextAvailableTime(), Now());
}

TEST_F(PlacementTest, ALevelRuleCountsEveryQuestion) {
  placement->limitConditions = {{MaxNumberInLevelFrame, 0, 0, 3}, {MaxNumberInTimeFrame, 1, 60}};
  // The third question is the first to pass, and passing lasts until a show starts the count
  // again.
  EXPECT_EQ(Answers(4), "nnyy");
  placement->DidShowAd();
  // The clock stands still, so the one show allowed in 60 seconds is used up and blocks these
  // answers while all limits must hold.
  EXPECT_EQ(Answers(4), "nnnn");
  placement->allLimitsMustBeOk = false;
  placement->DidShowAd();
  EXPECT_EQ(Answers(4), "nnyy");
}

TEST_F(PlacementTest, TheElevenNewestReadableShowTimesComeBack) {
  List<std::string> dates;
  for (int i = 13; i > 0; --i) dates.Add(i == 5 ? "damaged" : EncodeDate(Now() - i * 1min));
  WriteStringArray("door_times", dates);
  placement->LoadTimes();
  ASSERT_EQ(placement->timesWhenShown.Count(), 11);
  // One of the 13 times can't be read. Dropping it before the cut to eleven leaves the one of 12
  // minutes ago in front; cutting first would leave ten.
  EXPECT_EQ(placement->timesWhenShown.front(), Now() - 12min);
}

class AdsTest : public EconomyTest {
 protected:
  static constexpr char kSample[] = "remote content/economy/remote_settings.sample.json";
  static constexpr char kStarted[] = "until field Ads AdsManager.adsIntialized true\nframes 3";

  static AdsManager& Manager() { return *AdsManager::instance; }
};

TEST_F(AdsTest, AsShippedOnlyVideosShow) {
  WALK(kStarted);
  for (const Location location : AllValues<Location>()) {
    Manager().ShowInterstitial(location);
    Manager().ShowRewardedInterstitial(location);
  }
  WALK("level Test_1\nwait 2\nexpect not banner");
  WALK("expect not ad Interstitial\nexpect not ad RewardedInterstitial");
  EXPECT_TRUE(Manager().IsRewardedVideoReady(Location::LevelEnd));
}

TEST_F(AdsTest, TheStartHappensOnceAndPassesOverANativeUnit) {
  Publish(R"({"ad_unit_interstitial": {"isEnabled": true, "adType": 1}})");
  WALK("wait 0.2\ncall Ads InitializeAds true\nuntil error \"not supported\"");
  WALK(kStarted);
  WALK("wait 0.5");
  // The extra InitializeAds call must not create a second wrapper, and the error about the
  // interstitial must not stop the start.
  int wrappers = 0;
  for (const Ref<Node>& node : player.Game().Root().Children()) {
    wrappers += node->name == "adInstanceObjectRewardedVideo";
  }
  EXPECT_EQ(wrappers, 1);
}

TEST_F(AdsTest, TheSampleShowsAnInterstitialAfterEverySecondRoom) {
  WALK(kSample);
  WALK(kStarted);
  // No room is played; a request at LevelComplete stands in for each.
  const auto finishRooms = [](int count) {
    while (count-- > 0) Manager().ShowInterstitial(Location::LevelComplete);
  };
  WALK("forget");
  finishRooms(1);
  WALK("wait 2\nexpect not ad Interstitial");
  finishRooms(1);
  WALK("wait 2\nexpect ad Interstitial times 1\nexpect event int_level_end_imp");

  WALK("restart");
  WALK(kStarted);
  WALK("forget");
  finishRooms(2);
  // Two rooms brought an ad before the restart but don't now; here it takes three more minutes and
  // another room.
  WALK("wait 2\nexpect not ad Interstitial\nskiptime 3 minutes");
  finishRooms(1);
  WALK("until ad Interstitial");
}

TEST_F(AdsTest, ARewardedInterstitialIsReadyOnlyWhileOneIsLoaded) {
  WALK(kSample);
  WALK(kStarted);
  ASSERT_TRUE(Manager().IsRewardedInterstitialReady(Location::LevelComplete));
  Manager().ShowRewardedInterstitial(Location::LevelComplete);
  WALK("wait 2\nexpect event rw_int_done");
  EXPECT_FALSE(Manager().IsRewardedInterstitialReady(Location::LevelComplete));
  EXPECT_THAT(Balances(), ElementsAre(150, 3, 2));
}

TEST_F(AdsTest, APosterShowsOnlyWhatItsNetworksAllow) {
  WALK(kSample);
  WALK("level Test_1");
  Build(R"({"use": "economy/poster.json", "with": {"at": [0, 0]}, "labels": null})");
  WALK("frames 3\nexpect not active PosterFrame");
  WALK("call RoomAds InGameAdsCheckMethod\nexpect active PosterFrame\nexpect active PosterAd");

  // The networks are removed from the live settings, and the next check applies the change to
  // frame and ad alike.
  InGameAdsManager::instance->inGameAdsSettings->Placements[0].PlacementDefaultNetworks.clear();
  WALK("call RoomAds InGameAdsCheckMethod");
  WALK("expect not active PosterFrame\nexpect not active PosterAd");
}

TEST_F(AdsTest, TheBannerOfferNamesAndGrantsTheTunedHours) {
  Publish(R"({"remove_banner": {"durationOfTurnOff": 0.5}})");
  WALK(kStarted);
  WALK("level Test_1\ncall Ads ActivateRemoveBannerForXOffer\nwait 0.4");
  const Ref<Node> text = player.Require("OfferRemoveBanner/Frame/Visuals/Panel/Text");
  EXPECT_THAT(text->Get<Label>()->Text(), HasSubstr("for 0.5 hours"));

  const auto localized = text->Get<game::shell::LocalizeMe>();
  localized->textContainer->textData = "For [x]24 hours";
  // The refreshed text is shown as it stands, with [x] left in.
  localized->RefreshMe();
  EXPECT_EQ(text->Get<Label>()->Text(), "For [x]24 hours");

  WALK("tap Watch\nuntil not dialog OfferRemoveBanner");
  // The stored times are in seconds: 0.5 hours * 3600 = 1800.
  EXPECT_EQ(ReadLong("disableBannerTimeEnd") - ReadLong("disableBannerTimeStart"), 1800);
}

}  // namespace
}  // namespace tests
