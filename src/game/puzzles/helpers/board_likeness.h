#pragma once

#include "game/prelude.h"

namespace game::kit {

// The room's picture of a board that lies in a close-up, so that the room shows the board as the
// player last left it. Each child of this node stands where the board's child of the same name
// lies, its distance from `origin` times `scale`. Until the board is first shown its pieces are
// not yet dealt, so the children stay where the content put them: where the deal will send them.
class PzBoardLikeness : public Component {
 public:
  static void Describe(Type<PzBoardLikeness>& type);

  std::string board;  // the name of the node whose children are followed
  Vec2 origin{0, 0};  // the point of the board's space that falls on this node
  float scale = 1;    // of the board's distances
  bool following = false;

 private:
  void OnLateFrame() override;
  // It only follows what the same frame moved.
  double SecondsToFrameWork() const override { return kNever; }
  void Follow();

  Ref<Node> source;
};

}  // namespace game::kit
