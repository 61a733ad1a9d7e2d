#pragma once

namespace game::world_f {

// What the market balance weighs: the goods on each pan, and how many lie there. Plain data, so
// that the win can be tested without the beam and its tilts.
struct BalanceRules {
  void Put(int weight, bool left) {
    (left ? leftWeight : rightWeight) += weight;
    ++onPans;
  }
  void TakeBack(int weight, bool left) {
    (left ? leftWeight : rightWeight) -= weight;
    --onPans;
  }
  // With every one of `goods` on a pan and both pans of one weight.
  bool IsSolved(int goods) const { return onPans == goods && leftWeight == rightWeight; }

  int leftWeight = 0, rightWeight = 0;
  int onPans = 0;
};

}  // namespace game::world_f
