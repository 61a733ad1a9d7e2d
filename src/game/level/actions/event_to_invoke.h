#pragma once

#include "game/prelude.h"

namespace game::level {

// Reactions and scene calls that follow something after a delay.
struct EventToInvoke {
  static void Describe(Type<EventToInvoke>& type);

  // Everything but the delay.
  void Fire() const;

  float delayTime = 0;  // seconds
  Callbacks eventToTrigger;
  List<std::string> reactionId;
};

}  // namespace game::level
