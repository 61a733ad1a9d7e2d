#pragma once

#include "game/puzzles/core/puzzle_core.h"

namespace game::shell {
class BezierCurveTransformAnimation;
}

namespace game::kit {

// Puts `target` at the start of the path's current stretch, from where a move along it then
// drives it. Gives the stretch's seconds.
float PlayOn(shell::BezierCurveTransformAnimation& path, const Ref<Node>& target);
// The way of a move of `seconds` along the path's current stretch, which it may outlast.
core::Way AlongPath(const Ref<shell::BezierCurveTransformAnimation>& path, float seconds);

}  // namespace game::kit
