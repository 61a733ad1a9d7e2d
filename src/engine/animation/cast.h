#pragma once

#include <limits>

#include "engine/prelude.h"

namespace engine {

// The running components of one kind, which one phase of the frame advances. They are kept in the
// order in which they were switched on, and leave by themselves. Each says by IsStill whether its
// Advance would change nothing until it is told to play.
template <class T, Phase phase>
class Cast {
 public:
  explicit Cast(World& world) {
    world.During(phase, [this] { Advance(); });
    world.Awaits([this] {
      const bool still = members.All([](const Ref<T>& member) {
        return !member || !member->IsRunning() || member->IsStill();
      });
      return still ? std::numeric_limits<double>::infinity() : 0.0;
    });
  }

  static void Join(T& member) {
    List<Ref<T>>& members = World::Current().Get<Cast>().members;
    if (!members.Contains(&member)) members.Add(&member);
  }

 private:
  // By index: one that is switched on along the way has its turn before it is drawn.
  void Advance() {
    const float seconds = DeltaTime();
    for (int i = 0; i < members.Count(); ++i) {
      T* member = members[i].Get();
      if (member && member->IsRunning()) Guarded(member, [&] { member->Advance(seconds); });
    }
    members.RemoveIf([](const Ref<T>& member) { return !member || !member->IsRunning(); });
  }

  List<Ref<T>> members;
};

}  // namespace engine
