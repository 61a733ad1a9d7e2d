#pragma once

#include "game/prelude.h"

namespace game::kit {

// How a line is stretched to span its way: along its own length only, or evenly; or drawn longer
// along its length, unscaled, so that a sliced sprite keeps its ends as they are.
enum class Stretch { Along, All, Drawn };

// Lays a line from `from` to `to`, points in its parent's space: in the middle of the two, turned
// from `resting`, the way it points unturned, onto the way, and stretched so that `length`, its
// length at scale 1, spans the way. A drawn line needs no `length`.
void LayLineBetween(Node& line, Vec2 from, Vec2 to, Vec2 resting, float length, Stretch stretch);

}  // namespace game::kit
