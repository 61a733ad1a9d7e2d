#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_i {

using namespace level_puzzles;

ENUM(CircleState, None, Red, Green, Blue);
ENUM(RodPosition, None, Left, Center, Right);

// Rings stacked on rods, of which only the top one of each rod moves, onto the top of another rod
// that has room for it. Rings and rods are counted from 0.
class RingStacks {
 public:
  explicit RingStacks(List<int> capacities = {});

  void Stack(int ring, int rod);
  // Says whether the ring moved; only a top ring moves, to another rod with room for it.
  bool Move(int ring, int rod);
  int RodOf(int ring) const;
  int Height(int rod) const { return static_cast<int>(stacks[rod].size()); }
  bool IsTop(int ring) const;
  // Whether every ring on each rod has the colour that the rod wants.
  bool IsSolved(const List<CircleState>& colours, const List<CircleState>& wanted) const;

 private:
  std::vector<std::vector<int>> stacks;  // from the bottom up
  List<int> capacities;
};

// A ring: child 0 is its picture, child 1 its highlight, shown while it is held.
class CircleState_I_1 : public Component {
 public:
  static void Describe(Type<CircleState_I_1>& type);

  void ShowHighlight(bool shown) const { node->Child(1)->SetActive(shown); }
  void SetOrder(int order) const;
  int Order() const;

  CircleState circleState = CircleState::None;
  RodPosition rodPosition = RodPosition::None;
};

// A rod, whose children are the places of its rings from the bottom up; `target` is what a ring is
// dropped on.
class Rod_Holder_I_1 : public Component {
 public:
  static void Describe(Type<Rod_Holder_I_1>& type);

  // The place of the ring that lies `height` rings up.
  Ref<Node> Place(int height) const { return node->Child(height); }
  int Places() const { return node->ChildCount(); }
  // Only the top ring may be picked up, and the higher a ring, the nearer it is drawn.
  void RefreshRod() const;

  Ref<Node> target;
};

// Rings of three colours on three rods. A ring dragged onto another rod lands on top of its stack;
// the board is won when the red rings are on the left rod, the green in the centre and the blue
// on the right.
class Rod_MG_Controller_I_1 : public LevelPuzzle {
 public:
  Rod_MG_Controller_I_1();
  static void Describe(Type<Rod_MG_Controller_I_1>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void MG_Finished() { mg_finished = true; }
  void CheckGameFinished();

  Ref<Rod_Holder_I_1> left_Holder, center_Holder, right_Holder;
  List<Ref<CircleState_I_1>> rings;
  Ref<Collider> border;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnSkipped() override;

 private:
  void SetUp() override;
  void WinCheck() override;
  int IndexOfRing(const Ref<Node>& ringNode) const;
  List<Ref<Rod_Holder_I_1>> Rods() const { return {left_Holder, center_Holder, right_Holder}; }
  // The rod that lies under the place where a ring was let go, or -1.
  int RodUnder(const Hit& releasedOn) const;
  void Land(int ring, int rod);
  void SendBack(int ring);
  void Glide(int ring, Vec3 target, bool holdingZoomZones);
  void PutBack();

  RingStacks board;
  int held = -1;
  int currentSortId = 0;
  DragByOffset drag;
  bool mg_finished = false;
};

}  // namespace game::world_i
