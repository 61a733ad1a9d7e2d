#pragma once

#include "game/services/services_test.h"

namespace tests {

// A returning player's game in the three test rooms.
class EconomyTest : public ServicesTest {
 protected:
  void SetUp() override { WALK("include tests/fixtures/economy/player.steps"); }

  static game::economy::EconomyManager& Economy() {
    return *game::economy::EconomyManager::instance;
  }
  static List<int> Balances() {
    return {Wallet().coinsBalance, Wallet().hintsBalance, Wallet().skipsBalance};
  }
};

}  // namespace tests
