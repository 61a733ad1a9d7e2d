/*
 * Starts the game on a player's save and checks that the stored progress makes sense: levels,
 * score and wallet must agree with simple rules. CheckSave stops at the first rule that is broken
 * and otherwise gives the totals, which Describe puts in one line.
 */
#include "lab/save_check.h"

#include "engine/host/stored_settings.h"
#include "game/level/progress/single_level.h"
#include "lab/walk.h"

namespace lab {

// The values are sorted by key, and "LevelStatf" is the first text after everything that begins
// with "LevelState". The two bounds therefore enclose exactly the keys with that beginning.
int CountLevels(const StoredSettings::Values& save, const std::string& state) {
  const StoredSettings::Value wanted = state;
  return static_cast<int>(std::count_if(save.lower_bound("LevelState"),
                                        save.lower_bound("LevelStatf"),
                                        [&](const auto& entry) { return entry.second == wanted; }));
}

std::string SaveProgress::Describe() const {
  std::string balances;
  for (const auto& [name, balance] : wallet) balances += fmt::format(" {} {}", name, balance);
  return fmt::format("completed {} score {}{}", completedLevels, score, balances);
}

Result<SaveProgress> CheckSave(Player& player) {
  // The game has to run for a moment first, so the check sees the values as they stand after the
  // game has started on them.
  if (Result<> started = RunWalk(player, "wait 2", "the save's check"); !started) {
    return Failure{started.Error()};
  }
  const StoredSettings& stored = player.host.Get<StoredSettings>();
  const StoredSettings::Values& save = stored.All();
  SaveProgress progress{.completedLevels = CountLevels(save, "Completed"),
                        .score = stored.GetInt(game::level::SingleLevel::kScoreKey)};
  if (CountLevels(save, "Active") > 1) return Failure{"more than one level is under way"};
  // Score and finished levels must both be zero or both be above zero: 0 with 0 passes, 120 with 0
  // fails.
  if ((progress.score > 0) != (progress.completedLevels > 0)) {
    return Failure{fmt::format("a score of {} with {} finished levels", progress.score,
                               progress.completedLevels)};
  }
  // A save without a wallet counts as an empty one and passes; text that is no JSON fails.
  const Result<Json> wallet = Json::Parse(stored.GetString("LocalUserInventory", "{}"));
  if (!wallet) return Failure{"the wallet cannot be read: " + wallet.Error()};
  for (const auto& [name, balance] : wallet->Members()) {
    // Entries that are not whole numbers are no balances and are passed over. A balance of 0 is
    // kept, and only one below it fails.
    if (!balance.IsInteger()) continue;
    if (balance.Integer() < 0) return Failure{fmt::format("{} is {}", name, balance.Integer())};
    progress.wallet[name] = balance.Integer();
  }
  return progress;
}

}  // namespace lab
