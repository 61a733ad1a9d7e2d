#pragma once

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// Where a token of a ring of slots may go: the first entry, in list order, that is empty and next
// to `from` on the ring, the first and the last entries being neighbours; -1 for none.
int RingTarget(const List<bool>& empty, int from);

struct RingRoute {
  List<int> segments;   // whose end points a token passes, in order
  bool forward = true;  // to rising segments
};

// From segment `b` toward segment `a` of a ring of `n` segments, the shorter way round.
RingRoute RouteBetween(int b, int a, int n);

}  // namespace game::kit
