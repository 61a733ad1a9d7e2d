#pragma once

#include "lab/vocabulary.h"

namespace lab {

// A touch looks for a part of the collider that nothing covers; a drop goes to its middle.
enum class Aim { ToTouch, ToDrop };

// Where a player would put a finger for this node.
Vec2 ScreenPointOf(const Node& node, Aim aim = Aim::ToTouch);

// Takes a place from a script and gives its screen point: a node, a node with a world offset
// (`Dial + (1, 0)`), a world point `(1.5, -2)`, or a fraction of the screen `screen (0.5, 0.1)`.
Vec2 TakePlace(Player& player, Line& line, Aim aim = Aim::ToTouch);

}  // namespace lab
