#pragma once

#include "game/level/reactions/reaction_controller.h"
#include "game/prelude.h"

// A scene component that passes a reaction on, for a room that needs a step of code between two.
namespace game::world_b {

// Opens the door when the scene calls it.
class B_5_InvokeEvent : public Component {
 public:
  static void Describe(Type<B_5_InvokeEvent>& type);
  void InvokeEvent();
};

}  // namespace game::world_b
