#include "game/register.h"

#include "game/level_puzzles/world_p/arcade_books.h"
#include "game/level_puzzles/world_p/power_panel.h"
#include "game/level_puzzles/world_p/spiders.h"

namespace game::world_p {

// The puzzles written for the rooms of world P.
void Register(Registry& registry) {
  registry.Add<P_1_MG_Spider, P_1_MG_Spider_Controller>();
  registry.Add<P_3_MG_ArcadeController, P_3_MG_Figure>();
  registry.Add<P_3_MG_BookshelfController, P_3_MG_Book>();
  registry.Add<P_4_MG_PowerPanelController, P_4_MG_Switch>();
}

}  // namespace game::world_p
