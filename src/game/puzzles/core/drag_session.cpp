/*
 * Holds one piece at a time for a dragging finger: Grab notes the offset, can switch off the
 * collider and sets the sprite order, Follow moves the piece, and LetGo undoes this. LetGo works
 * from the options that Grab stored, so both treat the same sprites by the same rule.
 */
#include "game/puzzles/core/drag_session.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"

namespace game::core {

List<Ref<Sprite>> DragSession::Sprites(const Node& of) const {
  return options.childSprites ? of.GetAllBelow<Sprite>(Inactive::Include) : of.GetAll<Sprite>();
}

void DragSession::SetOrder(int value, bool add) const {
  for (const Ref<Sprite>& sprite : Sprites(*piece)) {
    sprite->order = add ? sprite->order + value : value;
  }
}

void DragSession::Grab(const Ref<Node>& grabbed, Vec3 finger, Options with) {
  if (piece) LetGo();
  piece = grabbed;
  options = with;
  const Vec3 at = piece->Position();
  offset = options.keepGrabOffset ? Vec3(Vec2(at) - Vec2(finger), 0) : Vec3();
  if (options.hideCollider) {
    if (const auto collider = piece->Get<Collider>()) collider->SetEnabled(false);
  }
  SetOrder(options.sortingOrder, options.order == Order::Added);
}

void DragSession::Follow(Vec3 finger) const {
  if (!piece) return;
  piece->SetPosition(WithZ(Vec2(finger) + Vec2(offset), piece->Position().z));
}

Ref<Node> DragSession::LetGo(int releasedOrder) {
  const Ref<Node> held = std::exchange(piece, nullptr);
  if (!held) return nullptr;
  if (options.hideCollider) {
    if (const auto collider = held->Get<Collider>()) collider->SetEnabled(true);
  }
  for (const Ref<Sprite>& sprite : Sprites(*held)) {
    // With an added order of 10, a sprite at 3 is held at 13 and returns to 3, so sprites keep
    // their order among themselves.
    sprite->order =
        options.order == Order::Added ? sprite->order - options.sortingOrder : releasedOrder;
  }
  return held;
}

}  // namespace game::core
