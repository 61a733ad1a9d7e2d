#pragma once

#include "game/economy/items/rewardable_item.h"

namespace game::economy {

// The player's wallet. It saves itself after every change, and no balance is ever negative.
class UserInventory : public JsonAsset {
 public:
  static void Describe(Type<UserInventory>& type);

  std::string GetJson() const override;
  void LoadFromJson(std::string_view json) override;

  // Reads the stored wallet. Without one, saving waits for LoadInventory and its remote seed.
  void Open();
  // Ends a first run's wait: takes the seed, with what was earned and spent meanwhile on top.
  void LoadInventory();
  // Ends that wait without the seed, so that quitting loses nothing.
  void Close();
  void SaveInventory();

  void Add(Currency currency, int amount);
  void AddCoins(int amount) { Change(coinsBalance, amount); }
  void AddHints(int amount) { Change(hintsBalance, amount); }
  void AddSkips(int amount) { Change(skipsBalance, amount); }

  bool HasCoins(int amount) const { return coinsBalance >= amount; }
  bool HasHints(int amount) const { return hintsBalance >= amount; }
  bool HasSkips(int amount) const { return skipsBalance >= amount; }

  bool TryToSpendCoins(int amount, const std::string& onWhat);
  bool TryToSpendHints(int amount) { return TryToSpend(hintsBalance, amount); }
  bool TryToSpendSkips(int amount) { return TryToSpend(skipsBalance, amount); }

  int coinsBalance = 100;
  int hintsBalance = 1;
  int skipsBalance = 1;
  bool adsAreRemoved = false;

 private:
  using Balances = std::array<int, 3>;  // by Currency

  int& BalanceOf(Currency currency);
  Balances GetBalances() const { return {coinsBalance, hintsBalance, skipsBalance}; }
  void ApplySeed(std::string_view seed);
  void Change(int& balance, std::int64_t difference);
  bool TryToSpend(int& balance, int amount);

  std::optional<Balances> balancesBeforeSeed;  // set while saving waits
};

}  // namespace game::economy
