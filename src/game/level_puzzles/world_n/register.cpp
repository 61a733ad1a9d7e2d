/*
 * Hands the registry the puzzle classes of world N, along with the components those puzzles are
 * built from, in one call.
 */
#include "game/register.h"

#include "game/level_puzzles/world_n/circles_wires.h"
#include "game/level_puzzles/world_n/mouse_path.h"
#include "game/level_puzzles/world_n/piano.h"
#include "game/level_puzzles/world_n/playroom.h"
#include "game/level_puzzles/world_n/sequence.h"
#include "game/level_puzzles/world_n/sliders.h"
#include "game/level_puzzles/world_n/tile_rotation.h"
#include "game/level_puzzles/world_n/triangles.h"

namespace game::world_n {

// The puzzles written for the rooms of world N.
void Register(Registry& registry) {
  registry.Add<Cell_N_PathMG>();
  registry.Add<Cell_N_PianoMG, Cell_N_PianoKey>();
  registry.Add<Cell_N_PuzzleRotateMG, Cell_N_PuzzleRotate>();
  registry.Add<Cell_N_3_MG1, Cell_N_3_MG2, Cell_N_MG3, Cell_N_3_Triangle>();
  // Cell_N_4_Hourglass is a component and not a puzzle; it goes in beside Cell_N_4_MG3, which
  // holds a list of them.
  registry.Add<Cell_N_4_MG1, Cell_N_4_MG2, Cell_N_4_MG3, Cell_N_4_Hourglass>();
  registry.Add<CircleRot, Cell_N_Circle, Cell_N_RotatingCirclesMG>();
  registry.Add<Cell_N_Wire, Cell_N_Connector, Cell_N_WiresMG>();
}

}  // namespace game::world_n
