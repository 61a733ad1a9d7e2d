/*
 * Inspects the running game at each step of the player and throws a Fault for a state that lasts
 * too long or a figure that goes wrong. Progress is judged against what the previous look kept. A
 * throw ends that look, so the checks after it wait for the next one.
 */
#include "lab/watch.h"

#include "engine/host/stored_settings.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/economy/wallet/user_inventory.h"
#include "game/level/input/input_manager.h"
#include "game/level/progress/level_manager.h"
#include "game/shell/hub/ui_manager.h"
#include "lab/save_check.h"

namespace lab {
namespace {

using game::shell::DialogIDs;
using game::shell::UIManager;

constexpr float kLongestBlock = 20;      // seconds
constexpr float kLongestScreenless = 8;  // seconds

}  // namespace

Watch::Watch(Player& player) : player(player) { player.stepped.Add(this, &Watch::Look); }

void Watch::Look() {
  const UIManager& hub = *UIManager::instance;
  // Loading and the intro set both timers back to zero, not just on hold.
  const bool busy = game::level::LevelManager::instance->IsLoading() || hub.IsIntroActive();
  Limit(blockedFor, !busy && game::level::InputManager::instance->isBlockerActive(), kLongestBlock,
        "input stays blocked");
  Limit(screenlessFor, !busy && hub.openedDialogs.empty(), kLongestScreenless, "no screen is open");

  const auto& wallet = *game::economy::EconomyManager::instance->inventory;
  if (std::min({wallet.coinsBalance, wallet.hintsBalance, wallet.skipsBalance}) < 0) {
    throw Fault("a balance is negative");
  }
  LookAtProgress();
}

void Watch::LookAtProgress() {
  const int newScore = Stored().GetInt(game::level::SingleLevel::kScoreKey);
  const int newCompleted = CountLevels(Stored().All(), "Completed");
  const bool lost = newScore < score || newCompleted < completedLevels;
  // Kept before the throw, so that one loss is reported once and not on every later frame.
  score = newScore;
  completedLevels = newCompleted;
  const bool offered = UIManager::instance->IsOpen(DialogIDs::ResetProgressDialog);
  // A reset is excused if its dialog was open at the previous look, as it may close in the same
  // frame that clears the save. The exchange stands first because && would skip it whenever
  // nothing was lost.
  if (!std::exchange(resetWasOffered, offered) && lost) throw Fault("progress has gone backwards");
}

void Watch::Limit(float& lasted, bool holds, float patience, std::string_view what) const {
  lasted = holds ? lasted + player.frameSeconds : 0;
  if (lasted <= patience) return;
  // Starting over spaces the reports: a lasting state faults once per `patience`, not on every
  // frame.
  lasted = 0;
  throw Fault(std::string(what));
}

}  // namespace lab
