#pragma once

#include "engine/ui/box.h"
#include "game/prelude.h"

namespace game::shell {

// How far the interface keeps from the left and right edges of a screen, which like its safe area
// is given in pixels. Nothing for a screen that needs no insets.
std::optional<Edges> NotchInsets(Vec2 screen, Rect safeArea, int systemLevel);

}  // namespace game::shell
