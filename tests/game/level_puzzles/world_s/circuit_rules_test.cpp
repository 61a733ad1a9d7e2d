/*
 * Checks how one wire is judged against the capacitors it meets, and how the flags of the
 * terminals then decide the whole board.
 */
#include "game/level_puzzles/world_s/circuit_rules.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using engine::Convex;
using engine::List;
using game::world_s::CircuitRules;
using Wire = CircuitRules::Wire;

CircuitRules::Capacitor At(engine::Vec2 centre, bool allowed) {
  return {.shape = engine::Shape(Convex::Circle(centre, 0.4f)), .allowed = allowed};
}

// A wire from a terminal at the origin to a post at (4, 0).
TEST(CircuitRulesTest, AWireIsBadAcrossAnyCapacitorThatItMayNotTouch) {
  // It stands on the wire's own start, so the wire meets a permitted capacitor and comes out Good
  // where it would otherwise be Clear.
  const CircuitRules::Capacitor own = At({0, 0}, true);
  // The wire runs along y = 0 and each radius is 0.4, so a centre at y = 0.3 is crossed and one at
  // y = 0.5 is missed by 0.1.
  const struct {
    List<CircuitRules::Capacitor> capacitors;
    Wire wire;
    const char* why;
  } cases[] = {
      {{own, At({2, 0.3f}, true)}, Wire::Good, "across one of its colour"},
      {{own, At({2, 0.3f}, true), At({3, -0.2f}, false)}, Wire::Bad, "and across a foreign one"},
      {{own, At({2, 0.5f}, false)}, Wire::Good, "past a foreign one, clear of it"},
      {{own, At({4.3f, 0}, false)}, Wire::Bad, "a foreign one over its post"},
      {{At({2, 2}, true)}, Wire::Clear, "meeting no capacitor at all"},
  };
  for (const auto& [capacitors, wire, why] : cases) {
    EXPECT_EQ(CircuitRules::Judge({0, 0}, {4, 0}, capacitors), wire) << why;
  }
}

TEST(CircuitRulesTest, TheBoardIsCompleteWithNoTerminalBad) {
  EXPECT_TRUE(CircuitRules::IsSolved({false, false, false}));
  EXPECT_FALSE(CircuitRules::IsSolved({false, true, false})) << "one terminal bad";
}

}  // namespace
}  // namespace tests
