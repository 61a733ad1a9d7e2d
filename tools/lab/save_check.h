#pragma once

#include "engine/host/stored_settings.h"
#include "lab/player.h"

namespace lab {

// How far a save has come, as the game reads it back.
struct SaveProgress {
  int completedLevels = 0;
  int score = 0;
  Table<std::int64_t> wallet;  // each balance by name

  std::string Describe() const;
};

// How many levels of the save are in this state, such as "Completed".
int CountLevels(const StoredSettings::Values& save, const std::string& state);

// Starts the game on the player's save, lets it settle, and reads what it stored. Fails if the save
// is not whole: the game does not start cleanly on it, more than one level is under way, the score
// disagrees with the finished levels, or the wallet is unreadable or has a negative balance.
Result<SaveProgress> CheckSave(Player& player);

}  // namespace lab
