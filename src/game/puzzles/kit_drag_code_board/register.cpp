#include "game/register.h"

#include "game/puzzles/kit_drag_code_board/board/hanoi.h"
#include "game/puzzles/kit_drag_code_board/board/picross.h"
#include "game/puzzles/kit_drag_code_board/board/sokoban.h"
#include "game/puzzles/kit_drag_code_board/board/sudoku.h"
#include "game/puzzles/kit_drag_code_board/board/tubes_minigame.h"
#include "game/puzzles/kit_drag_code_board/board/tubes_puzzle.h"

namespace game::kit_drag_code_board {

void Register(Registry& registry) {
  registry.Add<PzHanoiMinigame, PzHanoiInputController>();
  registry.Add<PzPicrossMinigame>();
  registry.Add<PzSokoban, PzSudoku>();
  registry.Add<PzTubesMinigame, PzTubesPuzzle>();
}

}  // namespace game::kit_drag_code_board
