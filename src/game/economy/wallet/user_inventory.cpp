/*
 * Holds the balances within 0 and the largest int, and writes the wallet as JSON to the stored
 * settings after each change. On a first run Open finds nothing stored and notes the starting
 * balances; while that note exists, SaveInventory does nothing and changes live in memory only.
 * LoadInventory ends the wait by applying the remote seed, and Close ends it without one.
 */
#include "game/economy/wallet/user_inventory.h"

#include <limits>

#include "engine/host/stored_settings.h"
#include "game/services/analytics/event_logging_controller.h"
#include "game/services/remote/firebase_custom_controller.h"

namespace game::economy {
namespace {

constexpr char kStoredKey[] = "LocalUserInventory";

// NaN is the one number unequal to itself, and becomes 0. The limit lies just inside the 64-bit
// range, as casting a double beyond it is undefined.
std::int64_t ClampToInt64(double number) {
  constexpr double kWidest = 9.0e18;
  return number != number ? 0 : static_cast<std::int64_t>(std::clamp(number, -kWidest, kWidest));
}

int AsBalance(std::int64_t amount) {
  return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void UserInventory::Describe(Type<UserInventory>& type) {
  type.Fields(FIELD(coinsBalance), FIELD(hintsBalance), FIELD(skipsBalance), FIELD(adsAreRemoved))
      .Operations(OPERATION(AddCoins), OPERATION(AddHints), OPERATION(AddSkips));
}

std::string UserInventory::GetJson() const {
  std::string json = JsonAsset::GetJson();
  Log("UserInventory: {}", json);
  return json;
}

// Each field is read on its own, so that a balance that cannot be read never costs the player the
// others, or the removal of ads that they bought. A balance out of range is taken as the nearest.
void UserInventory::LoadFromJson(std::string_view json) {
  const Result<Json> parsed = Json::Parse(json);
  if (!parsed || !parsed->IsObject()) return JsonAsset::LoadFromJson(json);
  for (const Json::Member& member : parsed->Members()) {
    Json field = Json::Object();
    // Numbers are clamped before merging, so 3000000000 becomes 2147483647, -5 becomes 0 and 12.7
    // becomes 12.
    const bool isBalance = member.key != "adsAreRemoved" && member.value.IsNumber();
    field.Set(member.key,
              isBalance ? Json(AsBalance(ClampToInt64(member.value.Number()))) : member.value);
    if (const Result<> merged = GetType().Merge(AsOwner(*this), field); !merged) {
      LogError("{} keeps its {}, as it cannot be read: {}", Where(), member.key, merged.Error());
    }
  }
  // Values that were not numbers were merged as they stood, so the balances are clamped once more.
  for (const Currency currency : AllValues<Currency>()) {
    BalanceOf(currency) = AsBalance(BalanceOf(currency));
  }
}

void UserInventory::Open() {
  if (Stored().Has(kStoredKey)) {
    LoadFromJson(Stored().GetString(kStoredKey));
  } else {
    balancesBeforeSeed = GetBalances();
  }
}

// Does nothing after the first call or when a wallet was loaded. Without remote defaults the
// current balances are kept and saved.
void UserInventory::LoadInventory() {
  if (!balancesBeforeSeed) return;
  Log("LoadInventory");
  const auto& remote = services::FirebaseCustomController::instance;
  if (remote && !remote->userInventoryDefaultsJson.empty()) {
    ApplySeed(remote->userInventoryDefaultsJson);
  }
  // Must come before SaveInventory, which stores nothing while this is set.
  balancesBeforeSeed.reset();
  SaveInventory();
}

// Start at 100, earn 50 and spend 30, and the change is +20; a seed of 200 then gives 220. Each
// balance first returns to its starting value, so one that the seed leaves out ends at 120 and
// does not count the change twice.
void UserInventory::ApplySeed(std::string_view seed) {
  Balances changes = GetBalances();
  for (const Currency currency : AllValues<Currency>()) {
    const int index = static_cast<int>(currency);
    changes[index] -= (*balancesBeforeSeed)[index];
    BalanceOf(currency) = (*balancesBeforeSeed)[index];
  }
  const bool removedAds = adsAreRemoved;

  LoadFromJson(seed);

  for (const Currency currency : AllValues<Currency>()) {
    Add(currency, changes[static_cast<int>(currency)]);
  }
  adsAreRemoved |= removedAds;
}

void UserInventory::Close() {
  // Cleared first so that the save can go through. Unchanged balances are not stored, which leaves
  // the next run free to take the seed.
  const std::optional<Balances> untouched = std::exchange(balancesBeforeSeed, std::nullopt);
  if (untouched && *untouched != GetBalances()) SaveInventory();
}

void UserInventory::SaveInventory() {
  if (!balancesBeforeSeed) Stored().SetString(kStoredKey, GetJson());
}

void UserInventory::Add(Currency currency, int amount) { Change(BalanceOf(currency), amount); }

bool UserInventory::TryToSpendCoins(int amount, const std::string& onWhat) {
  if (!HasCoins(amount)) return false;
  // Reported only once the coins are known to suffice, with the balance before they are taken.
  if (const auto& logger = services::EventLoggingController::instance) {
    logger->CoinsSpent(onWhat, amount, coinsBalance);
  }
  return TryToSpend(coinsBalance, amount);
}

bool UserInventory::TryToSpend(int& balance, int amount) {
  if (balance < amount) return false;
  // Widened before negating, as the lowest int has no positive counterpart.
  Change(balance, -static_cast<std::int64_t>(amount));
  return true;
}

// The sum is made in 64 bits and then clamped, so adding to a full balance leaves it full instead
// of overflowing.
void UserInventory::Change(int& balance, std::int64_t difference) {
  balance = AsBalance(balance + difference);
  SaveInventory();
}

int& UserInventory::BalanceOf(Currency currency) {
  switch (currency) {
    case Currency::Coins:
      return coinsBalance;
    case Currency::Hints:
      return hintsBalance;
    case Currency::Skips:
      return skipsBalance;
  }
  throw Fault("a reward's itemType is out of range");
}

}  // namespace game::economy
