/*
 * Adds the component types of this world's bag, lamp and marble puzzles to the registry, including
 * the two that work in the room itself.
 */
#include "game/register.h"

#include "game/level_puzzles/world_h/bags.h"
#include "game/level_puzzles/world_h/lamps.h"
#include "game/level_puzzles/world_h/marbles.h"

namespace game::world_h {

void Register(Registry& registry) {
  registry.Add<Bags_Controller_H_3, Bag_Part_H_3, Scroller_H_3, BagsController>();
  registry.Add<LampMGController_H_2, LampPart_H_2, LightstickSceneController>();
  registry.Add<MarbleMGController_H_5, MarblePart_H_5>();
}

}  // namespace game::world_h
