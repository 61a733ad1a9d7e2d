#include "game/register.h"

#include "game/puzzles/kit_drag_code_board/board/hanoi.h"
#include "game/puzzles/kit_drag_code_board/board/picross.h"
#include "game/puzzles/kit_drag_code_board/board/sokoban.h"
#include "game/puzzles/kit_drag_code_board/board/tubes_minigame.h"

namespace game::kit_drag_code_board {

void Register(Registry& registry) {
  registry.Add<PzHanoiMinigame, PzHanoiInputController>();
  registry.Add<PzPicrossMinigame>();
  registry.Add<PzSokoban>();
  registry.Add<PzTubesMinigame>();
}

}  // namespace game::kit_drag_code_board
