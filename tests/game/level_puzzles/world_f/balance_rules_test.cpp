/*
 * Puts goods on the two pans of a BalanceRules object and asks IsSolved whether the stall's full
 * number of goods is placed and the pans are level. Weighed builds each object from a list, so a
 * case is a plain table of weights and sides.
 */
#include "game/level_puzzles/world_f/balance_rules.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using game::world_f::BalanceRules;

struct Good {
  int weight;
  bool left;
};

// Puts the goods one by one in list order; an empty list gives back pans that were never touched.
BalanceRules Weighed(std::initializer_list<Good> goods) {
  BalanceRules pans;
  for (const Good& good : goods) pans.Put(good.weight, good.left);
  return pans;
}

// The stall's eight goods: 50, 60 and 20 balance 30, 40, 10, 20 and 30.
TEST(BalanceRulesTest, IsSolvedWithEveryGoodOnAPanAndThePansEvenAndNotOtherwise) {
  constexpr int kGoods = 8;
  // Left 50 + 60 + 20 = 130, right 30 + 40 + 10 + 20 + 30 = 130, with eight goods placed.
  const BalanceRules even = Weighed({{50, true},
                                     {60, true},
                                     {20, true},
                                     {30, false},
                                     {40, false},
                                     {10, false},
                                     {20, false},
                                     {30, false}});
  EXPECT_TRUE(even.IsSolved(kGoods));

  const struct {
    BalanceRules pans;
    const char* why;
  } nearMisses[] = {
      {Weighed({{50, true},
                {60, true},
                {20, false},
                {30, false},
                {40, false},
                {10, false},
                {20, false},
                {30, false}}),
       "every good on a pan, 110 against 150"},
      {Weighed({{50, true},
                {60, true},
                {30, false},
                {40, false},
                {10, false},
                {20, false},
                {30, false}}),
       "even at 110, with a good of 20 still on the table"},
      {Weighed({}), "nothing weighed"},
  };
  // Two empty pans are level at 0 against 0, so the last case has to fail on the number of goods.
  for (const auto& [pans, why] : nearMisses) EXPECT_FALSE(pans.IsSolved(kGoods)) << why;
}

}  // namespace
}  // namespace tests
