#include "game/puzzles/swap/gem_ring_rules.h"

namespace game::kit {

using namespace engine;

List<int> GemRingRules::Ring(int centre) const {
  List<int> ring;
  for (int slot = 0; slot < slots.Count() && ring.Count() < 6; ++slot) {
    if (slot != centre && Distance(slots[slot], slots[centre]) <= neighborDistance) ring.Add(slot);
  }
  return ring;
}

// Where a gem lands: the ring slot nearest to its place turned a sixth about the centre, at its
// own distance; the first in ring order of two as near.
int GemRingRules::TargetOf(int centre, int from, const List<int>& ring) const {
  const Vec2 c = slots[centre], offset = slots[from] - c;
  const Vec2 turned = DirectionOf(AngleOf(offset) + 60) * Length(offset);
  int nearest = ring.front();
  for (const int slot : ring) {
    if (Distance(slots[slot], c + turned) < Distance(slots[nearest], c + turned)) nearest = slot;
  }
  return nearest;
}

List<std::pair<int, int>> GemRingRules::Turn(int centre) {
  const List<int> ring = Ring(centre);
  if (ring.Count() < 6) return {};
  List<std::pair<int, int>> steps;
  const List<int> before = held;
  for (const int from : ring) {
    const int to = TargetOf(centre, from, ring);
    steps.Add({from, to});
    held[to] = before[from];
  }
  if (!history.empty() && history.back().centre == centre) {
    if (++history.back().count == 6) history.RemoveAt(history.Count() - 1);
  } else {
    history.Add({centre, 1});
  }
  return steps;
}

int GemRingRules::TurnsToUndo() const {
  int turns = 0;
  for (const Run& run : history) turns += 6 - run.count;
  return turns;
}

}  // namespace game::kit
