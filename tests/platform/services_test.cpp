#include "engine/host/ads.h"
#include "engine/host/configuration.h"
#include "engine/host/game_services.h"
#include "platform/desktop/analytics_journal.h"
#include "platform/desktop/log_file.h"
#include "platform/headless/scripted_calendar.h"
#include "platform/headless/scripted_device.h"
#include "platform/headless/scripted_services.h"
#include "platform/services/data_folder.h"
#include "platform/services/kept_notifications.h"
#include "support/game_test.h"

namespace tests {
namespace {

using namespace platform;

class HostServicesTest : public GameTest {
 protected:
  HostServicesTest() { player.mainScene = "stage.json"; }
  void SetUp() override { WALK("mount tests/fixtures/platform\npanels\nframes 1"); }

  std::shared_ptr<Ad> LoadAd(AdFormat format) {
    auto ad = Outside<Ads>().Load(format, "unit");
    ad->reported.Add(&player, [this](const AdReport& report) { heard.Add(NameOf(report.event)); });
    return ad;
  }

  template <class T>
  Result<T> Await(const Request<T>& request) {
    player.WaitUntil([&] { return request.IsAnswered(); });
    return request.Answer();
  }

  Host& host = player.host;
  List<std::string> heard;
};

TEST_F(HostServicesTest, ARewardedCardPaysOnlyIfWatchedToTheEnd) {
  LoadAd(AdFormat::Rewarded)->Show();
  WALK("wait 3.5\nexpect text Countdown 2\nexpect tidy\ntap AdCard/Panel/Close\nwait 2");
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Loaded", "Opened", "Paid", "Closed"));

  const auto ad = LoadAd(AdFormat::Rewarded);
  ad->Show();
  WALK("until active Earned\nexpect tidy\nback");
  ad->Show();
  WALK("frames 2\nexpect not active AdCard");
  EXPECT_THAT(heard, ElementsAre("Loaded", "Opened", "Paid", "Rewarded", "Closed", "FailedToShow"));
}

TEST_F(HostServicesTest, TheGameBeneathAPanelGetsNoInput) {
  bool touched = false;
  player.stepped.Add(&player, [&] {
    const Input& input = CurrentInput();
    touched |= !input.Touches().empty() || input.BackWentDown() || input.BackWentUp();
  });
  LoadAd(AdFormat::Interstitial)->Show();
  WALK("tap screen (0.1, 0.1)\ntap AdCard/Panel/Close\nexpect not active AdCard");
  Outside<GameServices>().ShowLeaderboard("best");
  WALK("frames 1\nexpect active Empty\nback\nexpect not active LeaderboardPanel");
  EXPECT_FALSE(touched);
  WALK("tap screen (0.1, 0.1)");
  EXPECT_TRUE(touched);
}

TEST_F(HostServicesTest, BannersAndPostersShowOnlyWhenTheyShould) {
  auto banner = LoadAd(AdFormat::Banner);
  WALK("frames 1\nexpect not active AdBanner\nexpect not active AdPoster");
  banner->Show();
  Outside<InSceneAds>().Start(nullptr);
  WALK("frames 1\nexpect active AdBanner\nexpect active AdPoster\nexpect tidy");
  banner.reset();
  WALK("frames 2\nexpect not active AdBanner");
}

TEST_F(HostServicesTest, ThePanelsShowWhatWasReportedWhileSignedIn) {
  auto& services = Outside<GameServices>();
  EXPECT_FALSE(Await(services.Unlock("USE_SKIP_1_TIME")));
  ASSERT_TRUE(Await(services.SignIn()));
  EXPECT_TRUE(Await(services.Unlock("COMPLETE_10_LEVELS")));
  for (const int score : {900, 400}) services.ReportScore("best", score);
  WALK("skiptime 1 days");
  services.ReportScore("best", 1500);

  WALK("restart\nframes 1");
  services.ShowAchievements();
  WALK(R"(frames 1
          expect active Journeyman/Trophy
          expect active "Side Door/Lock"
          expect tidy)");
  services.ShowLeaderboard("best");
  WALK(R"(frames 1
          expect text Place1/Points 1500
          expect text Place1/Unit points
          expect text Place2/Points 900
          expect not active Place3
          expect tidy
          back)");

  const Request<> review = Outside<ReviewPrompt>().Show();
  WALK(R"(frames 1
          expect text ReviewCard/Panel/Note "Tap a star. Your rating stays on this computer."
          tap Star4
          expect active Star4/Lit
          expect not active Star5/Lit
          expect text ReviewCard/Panel/Note "Thank you! You gave 4 stars. Tap another to change it."
          expect tidy
          tap Star1
          expect text ReviewCard/Panel/Note "Thank you! You gave 1 star. Tap another to change it.")");
  EXPECT_FALSE(review.IsAnswered());
  WALK("back");
  EXPECT_TRUE(review.Answer());
  Outside<ReviewPrompt>().Show();
  WALK(R"(frames 1
          expect active Star1/Lit
          expect text ReviewCard/Panel/Note "Thank you! You gave 1 star. Tap another to change it."
          back)");
}

TEST_F(HostServicesTest, RemoteValuesCountOnceActivatedAndFallBackOnDefaults) {
  auto& remote = Outside<RemoteConfig>();
  remote.SetDefaults({{"price", "1"}, {"name", "plain"}});
  EXPECT_FALSE(Await(remote.Fetch()));

  host.Get<DataFiles>().Write("tuning.json", R"({"price": {"coins": 5}, "churn": true})");
  WALK("configure remoteSettings tuning.json");
  ASSERT_TRUE(Await(remote.Fetch()));
  EXPECT_EQ(remote.GetText("price"), "1");
  host.Get<ScriptedRemoteConfig>().Publish("[1]");
  EXPECT_FALSE(Await(remote.Fetch()));
  remote.Activate();
  EXPECT_EQ(remote.GetText("price"), R"({"coins":5})");
  EXPECT_EQ(remote.GetText("name"), "plain");
  EXPECT_TRUE(remote.GetBool("churn"));
}

TEST_F(HostServicesTest, TheJournalKeepsTypedParametersInOrderAndStaysBounded) {
  constexpr std::size_t kMostBytes = 500;
  auto& folder = host.Get<DataFolder>();
  AnalyticsJournal journal(folder.Root(), host.Get<Calendar>(), kMostBytes);
  for (int i = 0; i < 50; ++i) journal.Send(AnalyticsService::Main, "step", {});
  journal.Send(AnalyticsService::Main, "won", {{"z", 1}, {"a", 0.5}, {"m", "3"}});
  journal.Send(AnalyticsService::Steps, "too early", {});
  const std::string text = *folder.Read("analytics.jsonl");
  EXPECT_THAT(text, testing::EndsWith(R"("won","parameters":{"z":1,"a":0.5,"m":"3"}})"
                                      "\n"));
  EXPECT_LE(text.size(), kMostBytes);
  EXPECT_LE(folder.Read("analytics.previous.jsonl").value().size(), kMostBytes);
}

TEST_F(HostServicesTest, TheLogFileKeepsEveryLinePlainAndStaysBounded) {
  constexpr std::size_t kMostBytes = 400;
  auto& folder = host.Get<DataFolder>();
  {
    const LogFile log(folder.Root(), kMostBytes);
    for (int i = 0; i < 20; ++i) Log("<color=white>LEVEL STARTED LISTENER {}</color>", i);
    LogWarning("the zone is <color=red>Drawer</color>, 1 < 2 > 0");
  }
  Log("after the game has ended");
  const std::string text = *folder.Read(LogFile::kFile);
  EXPECT_THAT(text, testing::EndsWith(" warning: the zone is Drawer, 1 < 2 > 0\n"));
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("ended")));
  EXPECT_LE(text.size(), kMostBytes);
  const std::string previous = folder.Read(LogFile::kPrevious).value();
  EXPECT_THAT(previous, testing::ContainsRegex(" info: LEVEL STARTED LISTENER [0-9]+\n$"));
  EXPECT_THAT(previous, testing::Not(testing::HasSubstr("color")));
  EXPECT_LE(previous.size(), kMostBytes);
}

TEST_F(HostServicesTest, NotificationsAreKeptAcrossRunsAndATapIsHandedOverOnce) {
  Notification reminder;
  for (const int id : {1, 2, 1}) {
    reminder.id = id;
    KeptNotifications(host, "").Schedule(reminder);
  }
  const auto kept = [&] { return *Json::Parse(*host.Get<DataFiles>().Read("notifications.json")); };
  EXPECT_EQ(kept().Items().Count(), 2);
  KeptNotifications next(host, "coins");
  next.CancelAll();
  EXPECT_EQ(kept().Items().Count(), 0);
  EXPECT_EQ(next.TakeTappedPayload(), "coins");
  EXPECT_EQ(next.TakeTappedPayload(), "");
}

TEST_F(HostServicesTest, TheDeviceMapsLocalesAndOpensOnlyWebLinks) {
  const Table<std::string> languages = {{"pt_BR", "Portuguese"},
                                        {"nb_NO.UTF-8", "Norwegian"},
                                        {"sr@latin", "SerboCroatian"},
                                        {"zh_TW", "ChineseTraditional"},
                                        {"zh-Hans-HK", "ChineseSimplified"},
                                        {"vi", "Vietnamese"},
                                        {"C", "Unknown"},
                                        {"", "Unknown"}};
  auto& device = host.Get<ScriptedDevice>();
  for (const auto& [locale, language] : languages) {
    device.locale = locale;
    EXPECT_EQ(NameOf(device.Language()), language) << locale;
  }
  for (const char* link :
       {"file:///etc/passwd", "--help", "https://a.test/\n", "https://a.test/"}) {
    device.OpenLink(link);
  }
  EXPECT_THAT(player.history["link"], ElementsAre("https://a.test/"));
}

}  // namespace
}  // namespace tests
