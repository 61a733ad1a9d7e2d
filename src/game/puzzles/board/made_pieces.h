#pragma once

#include "game/prelude.h"

namespace game::kit {

// A close-up draws what it holds in a layer and a material of its own, which it gives only to the
// sprites that it found when it opened. Gives them to every sprite of `made` too, as the nearest
// sprite at or above `board` has them.
void DrawAsPartOf(const Ref<Node>& made, const Ref<Node>& board);

}  // namespace game::kit
