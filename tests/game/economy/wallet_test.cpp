/*
 * Runs the economy through scripted play and checks the balances in memory, the inventory JSON in
 * the save and the events that were reported. A test usually prepares the published seed or the
 * save, lets WALK start or advance the game, then calls the wallet directly. The order matters: a
 * seed or save is read during a start, so it has to be in place before the script runs. Balances
 * are compared as coins, hints, skips, and 150, 3, 2 is what a player gets when nothing usable is
 * stored or published.
 */
#include "engine/content/assets.h"
#include "engine/ui/label.h"
#include "game/economy/economy_test.h"

namespace tests {
namespace {

using namespace game::economy;

using WalletTest = EconomyTest;

TEST_F(WalletTest, AChangeBeforeTheRemoteAnswerKeepsTheStoredBalances) {
  // The save leaves out skips and the ads flag. The expected text shows them filled in as 2 and
  // false, while the published 5 coins never replace the stored 900.
  Save().SetString("LocalUserInventory", R"({"coinsBalance":900,"hintsBalance":7})");
  Publish(R"({"user_inventory": {"coinsBalance": 5}})");
  WALK("service RemoteFetch Stalls\nwait 0.2");
  Wallet().AddCoins(1);
  WALK("service RemoteFetch Works\nwait 0.2");
  EXPECT_EQ(Save().GetString("LocalUserInventory"),
            R"({"coinsBalance":901,"hintsBalance":7,"skipsBalance":2,"adsAreRemoved":false})");
}

TEST_F(WalletTest, AFirstRunsEarlyChangesGoOnTopOfTheSeed) {
  // The seed gives 250 coins and 0 hints. Coins end at 250 + 30 = 280, and the early hint spend
  // stops at 0 instead of going to -1.
  Publish(R"({"user_inventory": {"coinsBalance": 250, "hintsBalance": 0}})");
  WALK("service RemoteFetch Stalls\nwait 0.2");
  Wallet().AddCoins(30);
  Economy().SpendHint();
  // Nothing may be written while the answer is pending, or the next start would take the half-made
  // wallet for a real save and skip the seed.
  WALK("expect not stored LocalUserInventory\nservice RemoteFetch Works\nwait 0.2");
  EXPECT_THAT(Balances(), ElementsAre(280, 0, 2));
  WALK("expect stored LocalUserInventory contains 280");
}

TEST_F(WalletTest, QuittingBeforeTheSeedLosesNothing) {
  WALK("service RemoteFetch Stalls\nwait 0.2");
  Wallet().AddCoins(30);
  WALK("restart\nwait 0.2");
  EXPECT_THAT(Balances(), ElementsAre(180, 3, 2));
}

TEST_F(WalletTest, ADamagedSeedOrSaveDoesNotStopTheStart) {
  Publish(R"({"user_inventory": "{coins"})");
  // Waiting for the ads manager shows that the start goes on past the error instead of ending at
  // it.
  WALK("until error invalid\nuntil field Ads AdsManager.adsIntialized true");
  EXPECT_THAT(Balances(), ElementsAre(150, 3, 2));

  WALK(
      "store LocalUserInventory {oops\nrestart\nuntil error invalid\n"
      "until field Ads AdsManager.adsIntialized true");
  EXPECT_THAT(Balances(), ElementsAre(150, 3, 2));
}

// Each field is judged alone. Numbers outside the range are clamped (3000000000 becomes the
// largest int, -5000000000 becomes 0), 2.5 is cut to 2, and text falls back to the default 150
// with an error naming the field.
TEST_F(WalletTest, AStoredValueThatCannotBeReadCostsNoOtherField) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const struct {
    const char* stored;
    List<int> balances;
    const char* start = "restart\nwait 0.2";
  } cases[] = {
      {R"({"coinsBalance":3000000000,"hintsBalance":40,"skipsBalance":9,"adsAreRemoved":true})",
       {kMost, 40, 9}},
      {R"({"coinsBalance":-5000000000,"hintsBalance":2.5,"skipsBalance":9,"adsAreRemoved":true})",
       {0, 2, 9}},
      {R"({"coinsBalance":"many","hintsBalance":40,"skipsBalance":9,"adsAreRemoved":true})",
       {150, 40, 9},
       "restart\nuntil error coinsBalance"},
  };
  for (const auto& wallet : cases) {
    SCOPED_TRACE(wallet.stored);
    Save().SetString("LocalUserInventory", wallet.stored);
    WALK(wallet.start);
    EXPECT_EQ(Balances(), wallet.balances);
    EXPECT_TRUE(Wallet().adsAreRemoved);
  }
  // The last row left 40 hints and the fallback 150 coins. One change writes the whole wallet, so
  // the unreadable "many" is replaced in the save too.
  Wallet().AddHints(1);
  EXPECT_EQ(Save().GetString("LocalUserInventory"),
            R"({"coinsBalance":150,"hintsBalance":41,"skipsBalance":9,"adsAreRemoved":true})");
}

TEST_F(WalletTest, BalancesStayBetweenZeroAndTheLargestInteger) {
  constexpr int kMost = std::numeric_limits<int>::max();
  WALK("wait 0.2");
  // 150 plus the largest int would overflow, so the sum has to saturate. Likewise 3 - 10 hints
  // stops at 0, and a spend of 3 skips from 2 is refused without taking any.
  Wallet().AddCoins(kMost);
  Wallet().AddHints(-10);
  EXPECT_FALSE(Wallet().TryToSpendSkips(3));
  EXPECT_THAT(Balances(), ElementsAre(kMost, 0, 2));
}

TEST_F(WalletTest, ARewardsCoinsAreReportedWithTheirOwnAmount) {
  WALK("until dialog MainMenu");
  const auto reward = LoadAsset<RewardableItem>("economy/rewards.json:level_skipped_reward");
  // Hints come first so that a report using the wrong entry's amount would show value 1 instead of
  // 30. Exactly one event is expected, so the hint reward must not raise one.
  reward->rewards = {{Currency::Hints, 1}, {Currency::Coins, 30}};
  Economy().RewardItem(reward);
  EXPECT_THAT(Balances(), ElementsAre(180, 4, 2));
  EXPECT_THAT(TakeEvents("earn_virtual_currency"),
              ElementsAre(HasSubstr(R"("previous_coins_balance":150,"value":30)")));
}

TEST_F(WalletTest, RunningOutIsReportedTwiceInALifetime) {
  Save().SetString("LocalUserInventory", R"({"hintsBalance":0})");
  WALK("until dialog MainMenu");
  // Each round goes from 0 to 1 and back to 0, so hints run out three times. The first two are
  // reported under different names and the third adds to neither.
  for (int i = 0; i < 3; ++i) {
    Wallet().AddHints(1);
    Economy().SpendHint();
  }
  WALK("expect event Main:hint_zero times 1\nexpect event Main:hint_zero_2 times 1");
  WALK("expect not event zero_all");
}

TEST_F(WalletTest, MoneyBuysNothingButAPaidItemIsGrantedOnceByTheRewardDialog) {
  WALK("until dialog MainMenu");
  const auto item = LoadAsset<PurchasableItem>("economy/items.json:coins_video");
  item->purchaseType = PurchasableItem::PurchaseType::Consumable;
  item->removeAds = true;
  EXPECT_FALSE(Economy().PurchaseItem(item));
  WALK("expect not dialog RewardDialog");

  // The purchase only queues the grant: coins are still 150 right afterwards.
  Economy().ItemPurchased(item);
  EXPECT_EQ(Wallet().coinsBalance, 150);
  // Closing the dialog and asking for it again must not open it a second time, and the restart
  // checks that the grant was kept. A double grant would give 250 instead of 200.
  WALK("back\ncall UIManager ShowDialog RewardDialog\nexpect not dialog RewardDialog\nrestart");
  WALK("frames 1");
  EXPECT_EQ(Wallet().coinsBalance, 200);
  EXPECT_TRUE(Economy().DidUserRemoveAds(AdPlacementSettings::Location::GameScreen));
  EXPECT_FALSE(Economy().DidUserRemoveAds(AdPlacementSettings::Location::LevelEnd));
}

TEST_F(WalletTest, ABalanceLabelCountsInShrinkingSteps) {
  WALK("wait 0.2");
  const Ref<Label> label =
      Build(R"({"components": ["Label", "TrackInventoryBalance"]})")->Get<Label>();
  // Writing the field directly bypasses AddCoins, so the refresh has to be raised by hand before
  // the label can notice.
  Wallet().coinsBalance = 0;
  EconomyManager::refreshInventory();
  List<std::string> shown;
  // The text is read before each frame, so the first entry is the old 150. Steps of 10 down to
  // 100, 5 down to 10 and then 1 give 6 + 18 + 10 = 34 values; the 35th repeats 0 and shows that
  // the count has stopped.
  for (int i = 0; i < 35; ++i) {
    shown.Add(label->Text());
    WALK("frames 1");
  }
  EXPECT_THAT(Join(shown, " "), testing::StartsWith("150 140 130 120 110 100 95 90 "));
  EXPECT_THAT(Join(shown, " "), testing::EndsWith(" 15 10 9 8 7 6 5 4 3 2 1 0 0"));
}

}  // namespace
}  // namespace tests
