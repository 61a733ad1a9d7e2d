#pragma once

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// Halves of pairs in two lists, the kth of one belonging with the kth of the other, and chosen in
// either order.
template <class Part>
bool IsPair(const List<Part>& firsts, const List<Part>& seconds, const Part& a, const Part& b) {
  const int bFirst = firsts.IndexOf(b), aFirst = firsts.IndexOf(a);
  return (bFirst != -1 && bFirst == seconds.IndexOf(a)) ||
         (aFirst != -1 && aFirst == seconds.IndexOf(b));
}

// Takes a pair out of both lists.
template <class Part>
void RemovePair(List<Part>& firsts, List<Part>& seconds, const Part& a, const Part& b) {
  if (firsts.Contains(a)) {
    firsts.Remove(a);
    seconds.Remove(b);
  } else {
    seconds.Remove(a);
    firsts.Remove(b);
  }
}

// Pairs joined one at a time, by choosing one half and then the other.
struct PairLinks {
  // A half of a pair.
  struct Half {
    int pair = -1;
    bool first = true;
    bool operator==(const Half&) const = default;
  };

  // Joins the pair when `second` is the other half of `chosen`'s; says whether it did.
  bool Join(Half chosen, Half second);
  bool IsConnected(int pair) const { return connected.HasIndex(pair) && connected[pair]; }
  bool AllConnected() const;

  List<bool> connected;  // by pair
};

}  // namespace game::kit
