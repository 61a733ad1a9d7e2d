#pragma once

#include "engine/physics/collider.h"
#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_n {

using namespace level_puzzles;

// A mouse dragged over a board of dots, in stages. It snaps to each free dot that it passes
// straight beside, above or below the head of its path, and a segment joins the two. A stage is
// solved when the path has taken every dot and ends on the last; the puzzle is won after the last
// stage. A reset button starts the stage over.
class Cell_N_PathMG : public LevelPuzzle {
 public:
  Cell_N_PathMG();
  static void Describe(Type<Cell_N_PathMG>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void Init_Level(int index);
  void ResetCurrentLevel() { Init_Level(levelIndex); }
  // The dot that the mouse snaps to now, or none.
  Ref<Node> GetClosestFreePoint(Vec3 holdPosition) const;
  // Whether the dot lies straight right, left, above or below the head of the path.
  bool IsAngleValid(const Node& dot) const;
  void CheckIfFinished();
  void FadeOutLineRenderer();

  Ref<Collider> controller;  // the mouse
  // The stages in play order. A stage's first child holds its dots, from the start to the end.
  List<Ref<Node>> levels;
  Ref<Node> resetButton;
  float mousePointMaxDistance = 0.45f;  // from the mouse to a dot that it may take
  float lastPointMaxDistance = 1.3f;    // from the head of the path to a dot that it may take
  Ref<Node> linePremold;                // one segment, with its LineRenderer; kept hidden
  Color startColor;                     // the segments' colour while the board is open
  Color endColor;                       // and as they fade while it shuts

  List<Ref<Node>> renderers;       // the segments of this stage
  List<Ref<Node>> nodes;           // the dots still free, and the start and the end
  List<Ref<Node>> connectedNodes;  // the dots taken, in order
  Ref<Node> endNode;
  Ref<Node> lastNode;  // the head of the path
  int levelIndex = 0;
  bool finished = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsStageSolved() const;
  void SetUp() override { Init_Level(levelIndex); }
  // A point in the puzzle's own space, so that the reach stays the same however the close-up is
  // scaled.
  Vec3 Here(Vec3 world) const { return node->ToLocal(world); }
  void Connect(const Ref<Node>& dot);
  Routine ResetLineRenderer();
  Routine FadeLines(Color from, Color to, float seconds);
  void PaintLines(Color color);

  DragByOffset drag;
  RoutineHandle fading;
};

}  // namespace game::world_n
