/*
 * Feeds the game published settings that are good, malformed, hostile, late or absent, and checks
 * what it accepts. The usual path is to save a wallet, publish a JSON document, walk to the main
 * menu, and compare balances, assets, files or log lines with the expected ones. A refused value
 * leaves the asset or wallet as it was, and the game still reaches its menu. The order of calls
 * matters, because settings take effect during a start and some of them are taken over a single
 * time.
 */
#include "engine/host/data_files.h"
#include "game/economy/items/purchasable_item.h"
#include "game/economy/items/rewardable_item.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/level/progress/level_order.h"
#include "game/services/promotion/cross_promo.h"
#include "game/services/promotion/game_details.h"
#include "game/services/services_test.h"
#include "platform/headless/scripted_network.h"

namespace tests {
namespace {

using namespace game::services;

// Three different numbers, so swapped balances would show. It serves both as a published inventory
// and as a saved one.
constexpr const char* kWallet = R"({"coinsBalance":7,"hintsBalance":8,"skipsBalance":9})";

class RemoteSettingsTest : public ServicesTest {
 protected:
  // Gives coins, hints and skips in this order, so kWallet reads as "7 8 9".
  static std::string Balances() {
    return fmt::format("{} {} {}", Wallet().coinsBalance, Wallet().hintsBalance,
                       Wallet().skipsBalance);
  }
  static Ref<game::economy::RewardableItem> LevelReward() {
    return LoadAsset<game::economy::RewardableItem>("economy/rewards.json:level_finished_reward");
  }
};

TEST_F(RemoteSettingsTest, GoodSettingsSeedTheWalletAndOrderTheLevelsOnce) {
  player.Game();
  // Read before anything is published, since the published order changes this list. The level that
  // was last is the one expected at the front afterwards.
  const std::string last = game::level::LevelOrder::instance->defaultLevels.back()->levelName;
  Publish(fmt::format(R"({{"user_inventory": {}, "levels_order": {{"levelNames": ["{}"]}}}})",
                      kWallet, last));
  WALK("until dialog MainMenu\nexpect stored LevelOrderFetched\nexpect stored CanLoadAds");
  EXPECT_EQ(Balances(), "7 8 9");

  // The second document names other coins and another order, yet neither is taken over after the
  // restart: the first good settings have already been used.
  Publish(R"({"user_inventory": {"coinsBalance": 1}, "levels_order": {"levelNames": ["Other"]}})");
  WALK("restart\nuntil dialog MainMenu");
  EXPECT_EQ(Balances(), "7 8 9");
  EXPECT_EQ(game::level::LevelOrder::instance->defaultLevels.front()->levelName, last);
}

TEST_F(RemoteSettingsTest, WhateverArrivesTheGameStartsWithItsWallet) {
  // Saved before the start, so the expected 7 8 9 comes from the save, and a document that touched
  // the wallet would show.
  Save().SetString("LocalUserInventory", kWallet);
  WALK("until dialog MainMenu");
  // Taken from the untouched asset. The key is needed to aim the last two documents at this
  // reward, and the JSON to prove afterwards that nothing in it has changed.
  const std::string rewardKey = LevelReward()->remoteConfigId, reward = LevelReward()->GetJson();
  // From the outside in: text that is no JSON, an array in place of an object, members of the
  // wrong type, wrong or negative values inside them, a number where an id belongs, and a reward
  // with nothing in it.
  const std::string documents[] = {
      "not json",
      "[1, 2]",
      R"({"levels_order": "{", "user_inventory": "{", "cross_promo": 3, "in_game_ads_settings": "[]"})",
      R"({"levels_order": {"levelNames": [1]}, "churn": {}, "user_inventory": {"coinsBalance": -5}})",
      fmt::format(R"({{"{}": {{"remoteConfigId": 1e99}}}})", rewardKey),
      fmt::format(R"({{"{}": {{"probability": 5, "rewards": []}}}})", rewardKey),
  };
  for (const std::string& document : documents) {
    SCOPED_TRACE(document);
    Publish(document);
    player.Quit();
    player.Wait(0.5f);
    // Errors reported up to this point are taken out and ignored. What counts below is the wallet,
    // the reward and the absence of faults.
    TakeErrors();
    // A bad document must not leave the mark that good settings leave.
    WALK("until dialog MainMenu\nexpect not stored LevelOrderFetched");
    EXPECT_EQ(Balances(), "7 8 9");
    EXPECT_EQ(LevelReward()->GetJson(), reward);
    EXPECT_THAT(player.history["fault"], IsEmpty());
  }
}

TEST_F(RemoteSettingsTest, HostileSettingsLeaveARoomToPlayAndItsRewardToEarn) {
  Save().SetString("LocalUserInventory", kWallet);
  // Neither name is a room that can be played, and one tries to climb out of its folder. The game
  // still has to come up with Test_1, and the empty reward has to be refused at both starts.
  Publish(R"({"levels_order": {"levelNames": ["Nowhere", "../Test_1"]},
              "level_finished_reward": {"rewards": []}})");
  WALK(R"(mount tests/fixtures/level
          until error holds no reward
          until dialog MainMenu
          wait 2
          tap PlayButton
          until playing Test_1
          level Test_2
          tap Door
          until dialog LevelDone
          restart
          until error holds no reward)");
  // 37 is the saved 7 plus 30, the amount that the reward holds when the published one is refused.
  EXPECT_EQ(Balances(), "37 8 9");
}

TEST_F(RemoteSettingsTest, APriceOrAnAmountBelowNothingIsRefused) {
  Save().SetString("LocalUserInventory", kWallet);
  // The keys are the remote ids of hints_1, hints_2 and hints_3. Zero is the limit and is
  // accepted, as the last price shows, while the negative values leave 100, 3 and 30 in place.
  Publish(R"({"hints_pack_1": {"priceInCoins": -1000}, "hints_pack_2": {"amount": -3},
              "level_finished_reward": {"rewards": [{"itemType": 0, "amount": -50}]},
              "hints_pack_3": {"priceInCoins": 0}})");
  WALK(R"(until error "hints_1 keeps its values, as its JSON holds a negative price or amount"
          until error "hints_2 keeps its values, as its JSON holds a negative price or amount"
          until error "level_finished_reward keeps its values, as its JSON holds a negative amount"
          until dialog MainMenu)");
  using game::economy::PurchasableItem;
  const auto pack = LoadAsset<PurchasableItem>("economy/items.json:hints_1");
  EXPECT_EQ(pack->priceInCoins, 100);
  EXPECT_EQ(LoadAsset<PurchasableItem>("economy/items.json:hints_2")->amount, 3);
  EXPECT_EQ(LoadAsset<PurchasableItem>("economy/items.json:hints_3")->priceInCoins, 0);
  EXPECT_EQ(LevelReward()->rewards.front().amount, 30);
  // The price is still 100 and the wallet holds 7 coins, so the purchase fails and the balances
  // stay as they were.
  EXPECT_FALSE(game::economy::EconomyManager::instance->PurchaseItem(pack));
  EXPECT_EQ(Balances(), "7 8 9");
}

TEST_F(RemoteSettingsTest, AFailedFetchSaysWhyOnce) {
  // Counts over the whole log, which runs on through a restart. The second check therefore expects
  // 2, one line for each start.
  const auto reasons = [&] {
    return std::count_if(
        player.history["log"].begin(), player.history["log"].end(),
        [](const std::string& line) { return Contains(line, "Cannot fetch the remote settings"); });
  };
  // The wait of 10 after the menu gives a repeated attempt time to log its failure again, which
  // would raise the count above 1.
  WALK(R"(configure remoteSettings https://remote.test/absent.json
          until dialog MainMenu
          wait 10
          expect log "Cannot fetch the remote settings: no such server")");
  EXPECT_EQ(reasons(), 1);
  WALK(R"(restart
          service RemoteFetch Fails
          until dialog MainMenu
          wait 2)");
  EXPECT_EQ(reasons(), 2);
}

TEST_F(RemoteSettingsTest, ASlowOrUnavailableServiceDoesNotHoldTheGameUp) {
  Save().SetString("LocalUserInventory", kWallet);
  // A stalled service gives no answer at all, so reaching the menu shows that the start does not
  // depend on one.
  WALK("service RemoteFetch Stalls\nuntil dialog MainMenu");
  EXPECT_EQ(Balances(), "7 8 9");
  WALK(R"(restart
          service RemoteCheck Fails
          until error Could not resolve all Firebase dependencies
          until dialog MainMenu
          forget
          pause
          expect not event ltv_total)");
  EXPECT_EQ(Balances(), "7 8 9");
}

TEST_F(RemoteSettingsTest, PromotedGamesCannotReachOutsideTheirFolderOrOpenAnythingButLinks) {
  const std::string icon = R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)";
  auto& pages = player.host.Get<platform::ScriptedNetwork>().pages;
  pages["https://icons.test/good"] = {200, icon};
  pages["https://icons.test/broken"] = {200, "no picture"};
  DataFiles& files = player.host.Get<DataFiles>();
  // A damaged icon already lies under the name owl. The good download has to replace it, since its
  // mere presence is no proof of a picture.
  ASSERT_TRUE(files.Write("IconImages/owl.png", "half a file"));
  Publish(R"({"cross_promo": {"crossDatas": [
      {"iconUrl": "https://icons.test/good", "fileName": "../escape"},
      {"iconUrl": "file:///etc/passwd", "fileName": "local"},
      {"iconUrl": "https://icons.test/broken", "fileName": "broken"},
      {"iconUrl": "https://icons.test/good", "fileName": "owl"}]}})");
  // Two entries name the good address and the game starts twice, yet it is fetched once. So the
  // entry with the climbing file name causes no fetch, and the second start makes do with the icon
  // on disk.
  WALK("wait 5\nrestart\nwait 5\nexpect fetched https://icons.test/good times 1");
  EXPECT_EQ(files.Read("IconImages/owl.png"), icon);
  // escape.png is where "../escape" would land when taken from IconImages.
  for (const char* path : {"escape.png", "IconImages/local.png", "IconImages/broken.png"}) {
    EXPECT_FALSE(files.Exists(path)) << path;
  }

  const auto tile = Build(R"({"components": ["Label", "Picture", "Button",
      {"type": "CrossPromoSingleField", "gameName": ".", "icon": ".", "button": "."}]})")
                        ->Get<CrossPromoSingleField>();
  // The last case leads back to the very icon that the first one shows, and is refused all the
  // same: the name itself has to be plain, wherever it would end up.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"https://games.test/owl", "owl", true},
      {"file:///bin/sh", "owl", false},
      {"", "owl", false},
      {"https://games.test/owl", "../IconImages/owl", false}};
  for (const auto& [link, file, shown] : cases) {
    // The link has to be in place before SetUpFileName, after which the tile is expected to be
    // shown or hidden.
    tile->urlButton = link;
    tile->SetUpFileName(file);
    EXPECT_EQ(tile->node->IsActive(), shown) << link << " " << file;
  }
}

TEST_F(RemoteSettingsTest, TheLastDialogPromotesOnlyTheGamesItCanSafelyLinkTo) {
  // The icon is written beforehand, so the entries need no icon address and differ only in their
  // names and links.
  ASSERT_TRUE(player.host.Get<DataFiles>().Write(
      "IconImages/owl.png", R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)"));
  Publish(R"({"cross_promo": {"crossDatas": [
      {"gameName": "Shell", "linkUrl_gplay": "file:///bin/sh", "fileName": "owl"},
      {"gameName": "The Owl's Attic", "linkUrl_gplay": "https://games.test/owl", "fileName": "owl"}]}})");
  // The entry with the file link is dropped, so a single game remains. It appears in Game2, with
  // Game1 and Game3 hidden.
  WALK(R"(store introShown yes
          store TutorialCompleted yes
          wait 3
          call UIManager ShowDialog AllLevelsCompletedDialog
          wait 0.3
          expect not active Game1
          expect not active Game3
          expect text Game2 "The Owl's Attic"
          expect tidy
          tap Game2
          expect link https://games.test/owl)");
}

TEST_F(RemoteSettingsTest, OnlyAPlayerWhoAskedToRateIsSentToTheStoreWhenNoCardShows) {
  player.Wait(0.5f);
  const auto details = LoadAsset<GameDetails>("services/game_details.json");
  details->RateTheGame(false);
  WALK("until event rate_dialog_impr\nservice Review Stalls");
  // Asked while the review service stalls, this call must not leave the log line, not even once
  // the service works again.
  details->RateTheGame(true);
  WALK("wait 2\nservice Review Works\nwait 0.5\nexpect not log EXCEPTION IN RATE");
  // The next request does leave the line and adds no second rate_dialog_impr, so the single event
  // belongs to the first call.
  details->RateTheGame(true);
  WALK("until log EXCEPTION IN RATE\nexpect event rate_dialog_impr times 1");
}

}  // namespace
}  // namespace tests
