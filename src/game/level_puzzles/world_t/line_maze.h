#pragma once

#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"
#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/maze_helper.h"
#include "game/level_puzzles/common/mechanics.h"
#include "game/level_puzzles/world_t/line_maze_rules.h"

namespace game::world_t {

using namespace level_puzzles;

// A board with no play of its own, which content may name.
class T_3_Puzzle : public LevelPuzzle {
 public:
  T_3_Puzzle() : LevelPuzzle({.logs = kLogSkipLoudly}) {}
  static void Describe(Type<T_3_Puzzle>& type) { type.Base<LevelPuzzle>(); }
};

// A one-stroke maze. Every two nodes near enough make an edge, and a pen dragged from node to node
// along the diagonals draws each edge the first time it travels it. Won, at a release, when every
// edge is drawn. A drawn edge travelled again draws nothing, and if the drawing's end then has no
// edge left to draw, it is wiped half a second later; the reset button wipes it at once.
class T_3_Maze : public LevelPuzzle {
 public:
  T_3_Maze();
  static void Describe(Type<T_3_Maze>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void CalculateAllEdges();
  void Reset_Game(float delay);
  // Whether the way from the end of the drawing to the node is a diagonal, within a few degrees.
  static bool IsAngleValid(Vec2 from, Vec2 to);
  int OpenEdges() const { return rules.OpenLines(); }

  Ref<Collider> controller;  // the pen
  Ref<Node> nodesParent;
  Ref<LineRenderer> line;
  float lineWidth = 0.15f;
  List<Ref<Node>> nodes;
  bool finished = false;
  bool started = false;
  bool resetting = false;
  int count = -1;  // the last point of the line; -1 while it is empty

 protected:
  void OnDisable() override;

 private:
  void SetUp() override;
  Vec3 Here(Vec3 world) const { return node->ToLocal(world); }
  void Grab_Controller(Vec3 screenPosition);
  Ref<Node> GetClosestFreePoint(Vec3 screenPosition) const;
  Ref<Node> GetClosestPointByVector(Vec3 local) const;
  void Draw(const Ref<Node>& from, const Ref<Node>& to);
  void CheckIfFinished();
  void Wipe();

  LineMazeRules rules;
  DragByOffset drag;
  Vec3 lastPoint{0};  // the end of the drawing, in the puzzle's space
};

}  // namespace game::world_t
