#include "game/register.h"

#include "game/level_puzzles/world_t/button_grid.h"
#include "game/level_puzzles/world_t/emblem_slide.h"
#include "game/level_puzzles/world_t/line_maze.h"
#include "game/level_puzzles/world_t/peg_solitaire.h"

namespace game::world_t {

// The puzzles written for the rooms of world T.
void Register(Registry& registry) {
  registry.Add<Cell_T_1_Balls, Cell_T_1_BallObject>();
  registry.Add<Cell_T_2_Button_MG, Cell_T_2_Button, Cell_T_2_Utility, SpriteSettings>();
  registry.Add<T_3_Puzzle, T_3_Maze>();
  registry.Add<Cell_T_4_MG, Cell_T_4_Piece>();
}

}  // namespace game::world_t
