#pragma once

#include "engine/physics/queries.h"
#include "game/prelude.h"

// The moves that many of the rooms' puzzles share.
namespace game::level_puzzles {

inline constexpr float kGlideSeconds = 0.4f;

// Moves a node to a world position, faster and faster. The target stays fixed to the node's parent,
// so it follows a close-up that grows or a tray that scrolls.
Routine Glide(Ref<Node> node, Vec3 target, float seconds = kGlideSeconds);

// A piece that cannot be touched while it glides. If its close-up shuts meanwhile, it goes on when
// that opens again.
class GlidingPiece : public Component {
 public:
  // `arrived` runs at the end, after OnArrived. A new glide replaces one that is under way.
  void GlideTo(Vec3 target, std::function<void()> arrived = {});
  bool IsGliding() const { return destination.has_value(); }

  // A piece without a collider ignores this.
  void SetTouchable(bool touchable);

 protected:
  virtual void OnDeparted() {}
  // The piece is touchable again by now.
  virtual void OnArrived() {}
  void OnEnable() override;

 private:
  Routine Travel();

  std::optional<Vec3> destination;  // in the parent's space
  std::function<void()> onArrival;
  RoutineHandle glide;
};

// A node that follows the finger from wherever it was grabbed, without jumping to it.
class DragByOffset {
 public:
  void Grab(const Ref<Node>& grabbed, Vec3 screenPosition);
  void Follow(Vec3 screenPosition) const;
  // Where it lay when it was grabbed, in the world; that place moves with its parent of the time.
  Vec3 Home() const { return parent->ToWorld(localHome); }

 private:
  Ref<Node> node;
  Ref<Node> parent;
  Vec3 localHome;
  Vec3 blockStartingPosition;
  Vec3 startingMousePosition;
};

// Three flashes in a second; the node ends hidden.
Routine BlinkError(Ref<Node> node);

// A ray from a node along its forward axis, which for a node that is not tilted is the point under
// it. It sees what lies on `layerMask`, from `depthOffset` behind the node on.
Hit ProbeFrom(const Node& node, int layerMask, float depthOffset);

// What lies under the thing that a piece was dropped on.
inline Hit DropProbe(const Node& releasedOn, int layerMask) {
  return ProbeFrom(releasedOn, layerMask, -0.1f);
}

// The name of what was hit; empty for nothing.
std::string HitName(const Hit& hit);
bool HitNameHas(const Hit& hit, std::string_view part);

// Switches a node's collider, if it has one.
void SetTouchable(const Node& node, bool touchable);

}  // namespace game::level_puzzles
