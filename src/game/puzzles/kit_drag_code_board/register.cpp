#include "game/register.h"

#include "game/puzzles/kit_drag_code_board/board/picross.h"
#include "game/puzzles/kit_drag_code_board/board/sokoban.h"

namespace game::kit_drag_code_board {

void Register(Registry& registry) {
  registry.Add<PzPicrossMinigame>();
  registry.Add<PzSokoban>();
}

}  // namespace game::kit_drag_code_board
