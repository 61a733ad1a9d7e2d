/*
 * Moves this node's children, late in the frame, to the scaled positions of their namesakes on the
 * board.
 */
#include "game/puzzles/helpers/board_likeness.h"

namespace game::kit {

void PzBoardLikeness::Describe(Type<PzBoardLikeness>& type) {
  type.Fields(FIELD(board), FIELD(origin), FIELD(scale), FIELD(following));
}

void PzBoardLikeness::OnLateFrame() {
  if (!source && !board.empty()) source = node->Find("/@" + board);
  if (!source) return;
  // Stays true once set, so hiding the board later doesn't stop the copying.
  following = following || source->IsActiveInHierarchy();
  if (following) Follow();
}

void PzBoardLikeness::Follow() {
  for (const Ref<Node>& copy : node->Children()) {
    const Ref<Node> piece = source->Find(copy->name);
    if (!piece) continue;
    // With origin (1, 0) and scale 0.5, a piece at (5, 2) puts its copy at (2, 1).
    const Vec2 at = (Vec2(piece->LocalPosition()) - origin) * scale;
    copy->SetLocalPosition(WithZ(at, copy->LocalPosition().z));
  }
}

}  // namespace game::kit
