/*
 * Tests a wire against the capacitors in turn; the first forbidden one it meets makes it bad,
 * whatever allowed ones came before.
 */
#include "game/level_puzzles/world_s/circuit_rules.h"

namespace game::world_s {

CircuitRules::Wire CircuitRules::Judge(Vec2 from, Vec2 to, const List<Capacitor>& capacitors) {
  Wire wire = Wire::Clear;
  for (const Capacitor& capacitor : capacitors) {
    if (!capacitor.shape.Meets(from, to)) continue;
    if (!capacitor.allowed) return Wire::Bad;
    wire = Wire::Good;
  }
  return wire;
}

}  // namespace game::world_s
