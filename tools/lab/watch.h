#pragma once

#include "lab/player.h"

namespace lab {

// Looks after every frame for what no play may ever lead to, and logs it as a fault: input that
// stays blocked, no screen open, a negative balance, or progress lost other than by the reset.
class Watch : public Object {
 public:
  explicit Watch(Player& player);

 private:
  void Look();
  void LookAtProgress();
  // Faults once a state has lasted for `patience` seconds.
  void Limit(float& lasted, bool holds, float patience, std::string_view what) const;

  Player& player;
  float blockedFor = 0;
  float screenlessFor = 0;
  int score = 0;
  int completedLevels = 0;
  bool resetWasOffered = false;
};

}  // namespace lab
