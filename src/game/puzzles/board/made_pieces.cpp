/*
 * Climbs from the board to the nearest node with a sprite and copies that sprite's layer and
 * material to the made piece's sprites, inactive ones included.
 */
#include "game/puzzles/board/made_pieces.h"

#include "engine/graphics/sprite.h"

namespace game::kit {

void DrawAsPartOf(const Ref<Node>& made, const Ref<Node>& board) {
  Ref<Sprite> like;
  for (Ref<Node> above = board; above && !like; above = above->Parent())
    like = above->Get<Sprite>();
  if (!like || !made) return;
  for (const Ref<Sprite>& sprite : made->GetAllBelow<Sprite>(Inactive::Include)) {
    sprite->sortingLayer = like->sortingLayer;
    sprite->material = like->material;
  }
}

}  // namespace game::kit
