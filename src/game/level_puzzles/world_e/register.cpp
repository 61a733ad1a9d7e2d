/*
 * Enters this world's puzzles in the registry, each controller in one Add call together with the
 * component type of its pieces. A new puzzle needs its header included and a call of its own.
 */
#include "game/register.h"

#include "game/level_puzzles/world_e/gamepad.h"
#include "game/level_puzzles/world_e/hexagon_lamps.h"
#include "game/level_puzzles/world_e/hexagons.h"
#include "game/level_puzzles/world_e/mirror_glass.h"
#include "game/level_puzzles/world_e/picture_book.h"

namespace game::world_e {

void Register(Registry& registry) {
  registry.Add<BookController_E_5, BookPart_E_5>();
  registry.Add<GamePad_E_1_Controller, GamePad_E_1_Button>();
  registry.Add<HexagonPuzzleController_1_4, HexagonPart_1_4>();
  registry.Add<HexagonPuzzleController_2_5, HexagonPart_2_5>();
  registry.Add<MirrorGlassMGController_E_4, GlassPart_E_4>();
}

}  // namespace game::world_e
