/*
 * Adds the shared component classes to the registry that it is given; the abstract `Tray` is not
 * among them.
 */
#include "game/register.h"

#include "game/level_puzzles/common/car_toy.h"
#include "game/level_puzzles/common/mechanics.h"
#include "game/level_puzzles/common/tray_board.h"

namespace game::level_puzzles {

void Register(Registry& registry) {
  registry.Add<CarToyController_1_5, CarToyPart_1_5>();
  registry.Add<O_3_MG_ResetButton>();
  registry.Add<TrayPiece, TrayPlace>();
}

}  // namespace game::level_puzzles
