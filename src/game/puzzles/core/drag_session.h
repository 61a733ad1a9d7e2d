#pragma once

#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game::core {

// A piece held by the finger: it follows the finger, from where it was grabbed or with its middle
// under it, keeps its own depth, cannot be hit while held, so that a release sees what lies under
// it, and is drawn above the rest until it is let go.
class DragSession {
 public:
  enum class Order { Added, Absolute };
  struct Options {
    bool keepGrabOffset = true;
    bool hideCollider = true;
    Order order = Order::Added;
    int sortingOrder = 0;       // added while held, or set for the hold
    bool childSprites = false;  // those of its children too, shown or hidden
  };

  // `finger` is the finger's point in the world.
  void Grab(const Ref<Node>& piece, Vec3 finger, Options options);
  void Follow(Vec3 finger) const;
  // Ends the hold; an absolute order is set to `releasedOrder`. Gives the piece, if any.
  Ref<Node> LetGo(int releasedOrder = 0);

  bool IsHolding() const { return bool(piece); }
  const Ref<Node>& Piece() const { return piece; }

 private:
  void SetOrder(int value, bool add) const;
  List<Ref<Sprite>> Sprites(const Node& of) const;

  Ref<Node> piece;
  Options options;
  Vec3 offset;  // from the finger to the piece, in the world
};

}  // namespace game::core
