/*
 * Checks the winning condition of the marble pen: exactly twelve greens inside and no beige one
 * reaching in. Each case starts from the same twelve greens and adds or removes a marble near the
 * limit. A beige marble in the pen brings the count of greens to 0, so the near misses check the
 * count as well as the verdict.
 */
#include "game/level_puzzles/world_s/marble_pen_rules.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using engine::Convex;
using engine::Rect;
using engine::Vec2;
using game::world_s::MarblePenRules;
using Colour = MarblePenRules::Colour;

MarblePenRules::Marble At(Vec2 centre, Colour colour) {
  return {.shape = engine::Shape(Convex::Circle(centre, 0.3f)), .colour = colour};
}

// A pen of four by seven about the origin; marbles at x = 10 lie far outside it.
class MarblePenRulesTest : public testing::Test {
 protected:
  // Twelve greens in the pen, three by four, beside whatever else the case adds.
  static engine::List<MarblePenRules::Marble> Twelve(engine::List<MarblePenRules::Marble> more) {
    // The remainder picks x from -1, 0 and 1, the quotient y from -2.4, -0.8, 0.8 and 2.4. With a
    // radius of 0.3 all stay inside sides at x = 2 and y = 3.5.
    for (int index = 0; index < 12; ++index) {
      more.Insert(0, At({-1.0f + static_cast<float>(index % 3),
                         -2.4f + 1.6f * static_cast<float>(index / 3)},
                        Colour::Green));
    }
    return more;
  }

  const engine::Shape pen{Convex::Box(Rect::Around({0, 0}, {4, 7}))};
};

TEST_F(MarblePenRulesTest, TwelveGreensAndNoBeigeInThePenWinAndNothingElseDoes) {
  EXPECT_TRUE(MarblePenRules::IsSolved(pen, Twelve({At({10, 0}, Colour::Beige)})))
      << "a beige one outside the pen";
  EXPECT_TRUE(MarblePenRules::IsSolved(pen, Twelve({At({2.3f, 0}, Colour::Beige)})))
      << "a beige one that touches the pen's side from outside";
  // The corner case reaches in to x = 1.9, whereas the beige marble at x = 2.3 above only comes up
  // to the side at x = 2.
  const struct {
    engine::List<MarblePenRules::Marble> marbles;
    int greens;
    const char* why;
  } nearMisses[] = {
      {Twelve({At({0, 3}, Colour::Beige)}), 0, "a beige one in the pen"},
      {Twelve({At({2.2f, -3.5f}, Colour::Beige)}), 0, "a beige one over the pen's corner"},
      {Twelve({At({1, 3}, Colour::Green)}), 13, "a thirteenth green in the pen"},
      {[] {
         auto eleven = Twelve({});
         // With no extras every marble in the list is a green in the pen, so dropping the last
         // leaves eleven.
         eleven.pop_back();
         return eleven;
       }(),
       11, "one green short"},
  };
  for (const auto& [marbles, greens, why] : nearMisses) {
    EXPECT_EQ(MarblePenRules::GreensIn(pen, marbles), greens) << why;
    EXPECT_FALSE(MarblePenRules::IsSolved(pen, marbles)) << why;
  }
}

}  // namespace
}  // namespace tests
