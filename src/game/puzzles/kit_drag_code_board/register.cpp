#include "game/register.h"

#include "game/puzzles/kit_drag_code_board/match3/match3.h"

namespace game::kit_drag_code_board {

void Register(Registry& registry) { registry.Add<PzMatch3>(); }

}  // namespace game::kit_drag_code_board
