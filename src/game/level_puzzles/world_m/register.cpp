/*
 * Hands the registry the types of five puzzles, one Add call for each puzzle, with the type that
 * runs the puzzle named first and its smaller pieces, where there are some, listed after it.
 */
#include "game/register.h"

#include "game/level_puzzles/world_m/animal_cards.h"
#include "game/level_puzzles/world_m/chopping.h"
#include "game/level_puzzles/world_m/guitar_sink.h"
#include "game/level_puzzles/world_m/radio.h"

namespace game::world_m {

// The puzzles written for the rooms of world M.
void Register(Registry& registry) {
  registry.Add<M_2_MG_BoardController, M_2_MG_Card, M_2_MG_Slot, M_2_MG_SlotPair>();
  registry.Add<M_3_MG_GuitarController, M_3_MG_String>();
  registry.Add<M_3_MG_SinkController, M_3_MG_SinkButton>();
  registry.Add<Level_5_RadioMG>();
  registry
      .Add<M_1_MG_Controller, M_1_MG_Axe, M_1_MG_ChopButton, M_1_MG_GreenArea, M_1_MG_Pointer>();
}

}  // namespace game::world_m
