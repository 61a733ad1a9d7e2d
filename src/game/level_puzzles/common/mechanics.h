#pragma once

#include "engine/physics/queries.h"
#include "game/prelude.h"
#include "game/puzzles/core/puzzle_core.h"

// The moves that many of the rooms' puzzles share.
namespace game::level_puzzles {

// A node that follows the finger from wherever it was grabbed, without jumping to it.
class DragByOffset {
 public:
  void Grab(const Ref<Node>& grabbed, Vec3 screenPosition);
  void Follow(Vec3 screenPosition) const;
  const Ref<Node>& Held() const { return node; }
  // Where it lay when it was grabbed, in the world; that place moves with its parent of the time.
  Vec3 Home() const { return parent->ToWorld(localHome); }

 private:
  Ref<Node> node;
  Ref<Node> parent;
  Vec3 localHome;
  Vec3 blockStartingPosition;
  Vec3 startingMousePosition;
};

// A brush that paints a little away from the finger, so that the finger hides nothing of the
// stroke, is drawn where it paints: with its child `kBrushTip`, the point of its bristles, on the
// point that the finger paints. The brush keeps its depth.
inline constexpr std::string_view kBrushTip = "Tip";
void ShowBrushAt(Node& brush, Vec3 point);

// Turns a node about z towards `target` degrees the shorter way, by `step` degrees at most.
void TurnTowards(Node& node, float target, float step);

// Three flashes in a second; the node ends hidden.
Routine BlinkError(Ref<Node> node);

// A ray from a node along its forward axis, which for a node that is not tilted is the point under
// it. It sees what lies on `layerMask`, from `depthOffset` behind the node on.
Hit ProbeFrom(const Node& node, int layerMask, float depthOffset);

// What lies under the thing that a piece was dropped on.
inline Hit DropProbe(const Node& releasedOn, int layerMask) {
  return ProbeFrom(releasedOn, layerMask, -0.1f);
}

// What a press at this point of the screen would hit, as the input sees it.
Hit HitAtScreen(Vec3 screenPosition);

// The name of what was hit; empty for nothing.
std::string HitName(const Hit& hit);
bool HitNameHas(const Hit& hit, std::string_view part);

using core::SetTouchable;

// A button that starts a board again; the puzzle that holds it looks for it under the finger.
class O_3_MG_ResetButton : public Component {
 public:
  static void Describe(Type<O_3_MG_ResetButton>&) {}
};

}  // namespace game::level_puzzles
