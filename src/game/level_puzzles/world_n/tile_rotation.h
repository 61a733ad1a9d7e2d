#pragma once

#include <cmath>

#include "engine/animation/tween.h"
#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_n {

using namespace level_puzzles;

// A tile that turns itself, every frame, towards the angle that it is given.
class Cell_N_PuzzleRotate : public Component {
 public:
  static void Describe(Type<Cell_N_PuzzleRotate>& type);

  // Aims it at `zRot` whole degrees, a whole turn being none, at `speed` degrees a second.
  void SetRotation(float zRot, float speed);
  void SetRenderOrder(int order);
  // Lays it on its angle at once.
  void Settle();
  void ScaleTo(Vec3 scale, float seconds);

  Vec3 nextRotation;
  float rotSpeed = 0;

 protected:
  // From the angle that it is laid at, so that its first tap turns it a quarter like any other.
  void OnStart() override { nextRotation = Vec3(0, 0, std::round(node->LocalAngle())); }
  void OnFrame() override;

 private:
  Tween swell;
};

// Tiles of lines that a tap turns a quarter clockwise, each with a short swell; won when every tile
// stands as its partner in the pattern does.
class Cell_N_PuzzleRotateMG : public LevelPuzzle {
 public:
  Cell_N_PuzzleRotateMG();
  static void Describe(Type<Cell_N_PuzzleRotateMG>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void CheckIfFinished();

  List<Ref<Cell_N_PuzzleRotate>> tiles;
  List<Ref<Node>> pattern;   // what angle each tile wants, by its own
  float useDelay = 0.35f;    // seconds from a tap until the next is taken, and the tiles judged
  float rotationSpeed = 36;  // a tenth of the tiles' turn, in degrees a second
  float scaleTime = 1;
  Vec2 scaleSize{1.1f, 1.1f};
  int renderId = 3;
  bool finished = false;
  bool use = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnWon() override { finished = true; }
  Routine ReleasePiece(Ref<Cell_N_PuzzleRotate> tile);

  Ref<Cell_N_PuzzleRotate> releasing;  // the tile tapped last, until the tiles are judged
};

}  // namespace game::world_n
