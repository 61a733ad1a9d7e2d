#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEvent;
using kit::PzEventSystem;

// What the puzzles of objects tapped in order share: finding the object's member, and playing
// their lists of events. They judge and start again each in a way of its own.
class OrderPuzzle : public KitPuzzle {
 protected:
  // Side by side, each whole, ending with the puzzle.
  void PlayEvents(const List<PzEvent>& events) { StartEvents(events); }
  void PlayEvent(const PzEvent& event) { Start(event.InvokeDelayed()); }
  // Side by side, each only its calls after its delay, ending with the puzzle.
  void PlayCalls(const List<PzEvent>& events);
};

// The first member whose object is `object` and that `taken` does not rule out, or -1.
template <class Member, class ObjectOf, class Taken>
int FindMember(const List<Member>& members, const Ref<Node>& object, ObjectOf objectOf,
               Taken taken) {
  for (int index = 0; object && index < members.Count(); ++index) {
    if (Ref<Node>(objectOf(members[index])) == object && !taken(members[index])) return index;
  }
  return -1;
}

template <class Member, class ObjectOf>
int FindMember(const List<Member>& members, const Ref<Node>& object, ObjectOf objectOf) {
  return FindMember(members, object, objectOf, [](const Member&) { return false; });
}

}  // namespace game::kit
