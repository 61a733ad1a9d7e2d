/*
 * Keeps each tube as a stack whose back is the top object, so a move is one push and one pop.
 */
#include "game/puzzles/board/colour_tubes.h"

namespace game::kit {

ColourTubes ColourTubes::FromPlaces(const List<List<std::string>>& places) {
  ColourTubes tubes;
  tubes.capacity = places.empty() ? 0 : places[0].Count();
  for (const List<std::string>& tube : places) {
    List<std::string>& stack = tubes.stacks.emplace_back();
    // Read from the bottom up, without the gaps: "", a, b becomes b, a.
    for (auto kind = tube.rbegin(); kind != tube.rend(); ++kind) {
      if (!kind->empty()) stack.Add(*kind);
    }
  }
  return tubes;
}

// Checks nothing: `from` must hold an object and `to` must have room, as CanLift and CanDrop tell.
void ColourTubes::Move(int from, int to) {
  stacks[to].Add(stacks[from].back());
  stacks[from].pop_back();
}

// Exactly four, whatever the capacity.
bool ColourTubes::Won() const {
  return stacks.All([](const List<std::string>& stack) {
    return stack.empty() || (stack.Count() == kFull &&
                             std::all_of(stack.begin(), stack.end(), [&](const std::string& kind) {
                               return kind == stack[0];
                             }));
  });
}

}  // namespace game::kit
