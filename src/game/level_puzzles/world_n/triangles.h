#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_n {

using namespace level_puzzles;

// A triangle of four colours, its children, of which the one left showing in the scene is its
// right one. It starts on a colour at random.
class Cell_N_3_Triangle : public Component {
 public:
  static void Describe(Type<Cell_N_3_Triangle>& type);

  void NextIndex();
  void UpdateColors();
  bool IsFinished() const { return currentIndex == winIndex; }

  List<Ref<Node>> colors;
  int currentIndex = 0;
  int winIndex = 0;

 protected:
  void OnCreate() override;
};

// Triangles that a tap steps on to their next colour; won when each shows its own.
class Cell_N_MG3 : public LevelPuzzle {
 public:
  Cell_N_MG3();
  static void Describe(Type<Cell_N_MG3>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void CheckIfFinished();
  // For a scripted player: puts the node "Next" on the triangle to tap, with `tapsLeft` taps to
  // go, or on the spare place where a tap changes nothing, so that the last of them wins.
  void MarkNextTap(int tapsLeft);

  List<Ref<Node>> triangles;
  bool finished = false;

 private:
  void OnWon() override { finished = true; }
};

}  // namespace game::world_n
