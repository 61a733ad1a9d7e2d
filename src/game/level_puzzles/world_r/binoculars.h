#pragma once

#include "engine/animation/tween.h"
#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_r {

using namespace level_puzzles;

// Marks the wall that the binoculars look over.
class R_5_Wall : public Component {
 public:
  static void Describe(Type<R_5_Wall>&) {}
};

// A binoculars' view over a far wall: a tap on the wall glides the view there, held inside the
// wall. What is found through it, the room's own things show. It has no win and no skip.
class R_5_MG_Binoculars : public LevelPuzzle {
 public:
  static constexpr float kExitDelaySeconds = 1;

  R_5_MG_Binoculars();
  static void Describe(Type<R_5_MG_Binoculars>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  void EnableExitFromZZ() { EnableExitZZ(); }
  // Where a tap at `point` sends the view, in the view's parent's space.
  Vec2 Clamped(Vec2 point, Vec2 wallCentre) const;

  Ref<Node> binocularsObject;
  float moveTime = 0;  // seconds
  Ref<Node> startPosition;
  Ref<R_5_Wall> wall;
  // Widths and heights of the wall's and the view's colliders, in the view's parent's space, so
  // that a close-up that moves and scales keeps them.
  Vec2 wallSize{};
  Vec2 mySize{};

 private:
  void SetUp() override;
  void OnEnable() override;
  void OnDisable() override;
  // A point of the world in the view's parent's space, where the view moves.
  Vec3 InViewSpace(Vec3 world) const;

  Vec3 target{};
  Tween glide;
};

}  // namespace game::world_r
