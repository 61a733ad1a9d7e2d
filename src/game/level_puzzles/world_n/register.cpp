#include "game/register.h"

#include "game/level_puzzles/world_n/mouse_path.h"
#include "game/level_puzzles/world_n/piano.h"
#include "game/level_puzzles/world_n/tile_rotation.h"

namespace game::world_n {

// The puzzles written for the rooms of world N.
void Register(Registry& registry) {
  registry.Add<Cell_N_PathMG>();
  registry.Add<Cell_N_PianoMG, Cell_N_PianoKey>();
  registry.Add<Cell_N_PuzzleRotateMG, Cell_N_PuzzleRotate>();
}

}  // namespace game::world_n
