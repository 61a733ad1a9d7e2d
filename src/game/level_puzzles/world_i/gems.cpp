/*
 * Adapts the swapping puzzle to gems, where a slot asks for a colour and not for one particular
 * gem. The controller tells the base class which slots suit each gem, and logs the state of the
 * board before the base class tests it.
 */
#include "game/level_puzzles/world_i/gems.h"

#include <numeric>

#include "engine/graphics/sprite.h"

namespace game::world_i {

GemsMGController_I_4::GemsMGController_I_4() {
  traits.id = "Cell_I4_diamonds";
  traits.logs.win = {};
}

void GemsMGController_I_4::Describe(Type<GemsMGController_I_4>& type) {
  type.Base<SwapPuzzle>().Fields(FIELD(finalGemsOrder));
}

void GemsMGController_I_4::CheckGameFinished() {
  Log("Check GAME FINISHED : {}", BoolText(board.IsSolved()));
  SwapPuzzle::CheckGameFinished();
}

// Two gems of one colour are interchangeable.
List<List<int>> GemsMGController_I_4::AcceptedSlots() const {
  // With a final order of Red, Blue, Red, either red gem may lie in slot 0 or 2.
  return SlotsOfKind(allBlocks, &Gems_Part_I_4::gemsType, finalGemsOrder);
}

Gems_Part_I_4::Gems_Part_I_4() {
  highlight = "state";
  logsMoves = false;
}

void Gems_Part_I_4::Describe(Type<Gems_Part_I_4>& type) {
  type.Base<SwapPart>().Fields(FIELD(gemsType));
}

void Gems_Part_I_4::SetSpriteRenderer() { DrawAboveTheRestWhileMoving(*this); }

}  // namespace game::world_i
