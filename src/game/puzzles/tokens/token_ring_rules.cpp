/*
 * Finds moves and routes on a closed ring by index arithmetic, with no state of its own.
 */
#include "game/puzzles/tokens/token_ring_rules.h"

#include <cstdlib>

namespace game::kit {

int RingTarget(const List<bool>& empty, int from) {
  const int n = empty.Count();
  for (int entry = 0; entry < n; ++entry) {
    const bool beside = entry == from - 1 || entry == from + 1 || (from == 0 && entry == n - 1) ||
                        (from == n - 1 && entry == 0);
    if (beside && empty[entry]) return entry;
  }
  return -1;
}

RingRoute RouteBetween(int b, int a, int n) {
  RingRoute route;
  if (n <= 0 || b < 0 || a < 0) return route;
  // Steps forward from b to a. With n = 6, b = 0, a = 4 that is 4 against 2 backward, so the route
  // goes back: 5, 4. Equal ways go forward.
  const int d = a - b + (b >= a ? n : 0);
  const bool forward = route.forward = d <= n - d;
  int index = forward ? (b == n ? 0 : b) : (std::abs(b - a) > 1 ? b - 1 : b);
  if (index < 0) index = n - 1;
  // No more than once round, whatever the segments say.
  for (int step = 0; step <= n; ++step) {
    route.segments.Add(index);
    if (index == a) break;
    index = forward ? (index + 1) % n : (index + n - 1) % n;
  }
  return route;
}

}  // namespace game::kit
