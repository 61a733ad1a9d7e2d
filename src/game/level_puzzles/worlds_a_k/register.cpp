/*
 * Hands the types of these rooms' puzzles to the registry, with controllers listed beside the
 * parts they work on.
 */
#include "game/register.h"

#include "game/level_puzzles/worlds_a_k/ant_shooting.h"
#include "game/level_puzzles/worlds_a_k/bags.h"
#include "game/level_puzzles/worlds_a_k/block_slots.h"
#include "game/level_puzzles/worlds_a_k/cards.h"
#include "game/level_puzzles/worlds_a_k/crossbar.h"
#include "game/level_puzzles/worlds_a_k/drag_puzzles.h"
#include "game/level_puzzles/worlds_a_k/fishing.h"
#include "game/level_puzzles/worlds_a_k/gamepad.h"
#include "game/level_puzzles/worlds_a_k/lamp_letters.h"
#include "game/level_puzzles/worlds_a_k/lamps.h"
#include "game/level_puzzles/worlds_a_k/math_box.h"
#include "game/level_puzzles/worlds_a_k/memory.h"
#include "game/level_puzzles/worlds_a_k/picture_board.h"
#include "game/level_puzzles/worlds_a_k/relays.h"
#include "game/level_puzzles/worlds_a_k/sliding_tiles.h"
#include "game/level_puzzles/worlds_a_k/swap_puzzles.h"
#include "game/level_puzzles/worlds_a_k/television.h"
#include "game/level_puzzles/worlds_a_k/vinyls.h"

namespace game::worlds_a_k {

// The types are given as template arguments, so a puzzle added here also needs its header included
// above.
void Register(Registry& registry) {
  registry.Add<AntMGController, WayPoint_F_2>();
  registry
      .Add<B_5_InvokeEvent, Cell_D_2_Controller, RefreshCoffe, RefreshBananas, RefreshChocolate>();
  registry.Add<Bags_Controller_H_3, Bag_Part_H_3, Scroller_H_3, BagsController>();
  registry.Add<BookController_E_5, BookPart_E_5>();
  registry.Add<BookShelfController_D_1, Book_D_1>();
  // A nested type is named in its own right, beside the class that holds it.
  registry.Add<CardsController, CardSlot, CardSlot::ObjData, CardState>();
  registry.Add<CarToyController_1_5, CarToyPart_1_5>();
  registry.Add<Cell_F_4_CrossBar_Controller, Cell_F_4_Crosbar_SingleElement,
               Cell_F_4_CrossBar_TasElement>();
  registry.Add<FishMGController, MovableObject>();
  // The controller casts its parts to FuseSingleState to show which are in place, so the two types
  // belong together.
  registry.Add<FuseMiniGameController, FuseSingleState>();
  registry.Add<GamePad_E_1_Controller, GamePad_E_1_Button>();
  registry.Add<GemsMGController_I_4, Gems_Part_I_4>();
  // Three levels of one board: the controller holds the groups, and each group finds its lamps
  // among its node's children.
  registry.Add<HosController, HosGroup, HosSingleField>();
  // Filling and checking the flag both cast the swap parts to JigsawPart_C_1, so the controller
  // can't work with another kind of part.
  registry.Add<JigsawMGController_C_1, JigsawPart_C_1>();
  registry.Add<LampMGController_H_2, LampPart_H_2, LightstickSceneController>();
  registry.Add<HexagonPuzzleController_1_4, HexagonPart_1_4>();
  registry.Add<HexagonPuzzleController_2_5, HexagonPart_2_5>();
  registry.Add<MarbleMGController_H_5, MarblePart_H_5>();
  registry.Add<MathBoxMGController_F_3, MathBox_SingleField_F_3>();
  registry.Add<MemoryController_D_3, MemoryBlock_D_3>();
  registry.Add<MirrorGlassMGController_E_4, GlassPart_E_4>();
  registry.Add<PuzzleController_G_4, Scroller_G_4>();
  registry.Add<PuzzleController_G_5, PuzzlePart_G_5>();
  // The types through which the picture board handles its tiles and places: its clicks look for a
  // TrayPiece first and then for a TrayPlace.
  registry.Add<TrayPiece, TrayPlace>();
  registry.Add<TV_MG_Controller_D_1, CustomClickController_D_1, CustomSpineClickController_D_1>();
  registry.Add<PuzzleMGController_C_1, PuzzlePart_C_1>();
  registry.Add<VinylsPlayMG, VinylsPlayMG::VinylObject>();
  registry.Add<PuzzleMGController_C_5, PuzzlePart_C_5, PuzzleMGController_C_5::SorterClass>();
}

}  // namespace game::worlds_a_k
