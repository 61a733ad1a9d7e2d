/*
 * Sets up a swapping puzzle of marbles whose win is tested when the exit is freed, since its
 * WinCheck does nothing. MGSolved sets the flag that makes TakesTaps refuse further taps.
 */
#include "game/level_puzzles/world_h/marbles.h"

#include <numeric>

#include "engine/graphics/sprite.h"

namespace game::world_h {

void MarblePart_H_5::SetSpriteRenderer() {
  node->Child(0)->Get<Sprite>()->order = OrderBySlot(3, 4);
}

void MarbleMGController_H_5::Describe(Type<MarbleMGController_H_5>& type) {
  type.Base<SwapPuzzle>()
      .Fields(FIELD(mgFinished))
      .Operations(OPERATION(MGSolved))
      .Expects([](const MarbleMGController_H_5&, Expectations& expect) {
        const Node* own = expect.GetNode();
        for (const auto& part : own ? own->GetAllBelow<MarblePart_H_5>(Inactive::Include)
                                    : List<Ref<MarblePart_H_5>>()) {
          // SetSpriteRenderer draws through the first child, so a marble without one could not be
          // ordered.
          expect.Children(part->node, 1);
        }
      });
}

void MarbleMGController_H_5::Deal() {
  // The marbles stay where they are; only their drawing order is set.
  for (const auto& marble : allBlocks) marble->SetSpriteRenderer();
}

void MarbleMGController_H_5::OnExitFreed() {
  SwapPuzzle::OnExitFreed();
  CheckGameFinished();
}

}  // namespace game::world_h
