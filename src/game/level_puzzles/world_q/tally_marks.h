#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace engine {
class Label;
}

namespace game::world_q {

using namespace level_puzzles;

// Marks of several values shared between two drawers; a mark moves to the other drawer, and the
// drawers are even when each holds the same given sum.
class TallyDrawers {
 public:
  TallyDrawers(List<int> values, int startingOnTop);

  void Move(int mark);
  bool OnTop(int mark) const { return onTop[mark]; }
  int Sum(bool top) const { return top ? topSum : bottomSum; }
  bool IsSolved(int each) const { return topSum == each && bottomSum == each; }

 private:
  List<int> values;
  List<bool> onTop;
  int topSum = 0, bottomSum = 0;
};

// A tally of strokes, worth its value.
class Q_2_MG_TallyMark : public Component {
 public:
  static void Describe(Type<Q_2_MG_TallyMark>& type);
  int value = 1;
};

// A drawer with a row of slots under its first child, and the label of the sum that it holds.
class Q_2_MG_Drawer : public Component {
 public:
  static void Describe(Type<Q_2_MG_Drawer>& type);

  void AddTallyMark(const Ref<Q_2_MG_TallyMark>& mark);
  // Into the drawer's last empty slot, so that a drawer fills from its end; with none empty, the
  // mark stays where it lies.
  void AddToSlot(const Ref<Q_2_MG_TallyMark>& mark);
  void RemoveTallyMark(const Ref<Q_2_MG_TallyMark>& mark);
  void UpdateSumText();
  bool Holds(const Ref<Q_2_MG_TallyMark>& mark) const { return tallyMarks.Contains(mark); }

  List<Ref<Q_2_MG_TallyMark>> tallyMarks;
  int sum = 0;
  Ref<Label> sumText;
};

// Two drawers of tally marks, won when each holds 27: a tap moves a mark to the other drawer. The
// first eleven marks start in the top one, the rest in the bottom one.
class Q_2_MG_TallyMark_Controller : public LevelPuzzle {
 public:
  static constexpr int kStartingOnTop = 11;
  static constexpr int kEachSum = 27;

  Q_2_MG_TallyMark_Controller();
  static void Describe(Type<Q_2_MG_TallyMark_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void InitTallyMarks();

  List<Ref<Q_2_MG_TallyMark>> tallyMarks;
  Ref<Q_2_MG_Drawer> topDrawer;
  Ref<Q_2_MG_Drawer> bottomDrawer;
  bool canClick = true;

 private:
  void SetUp() override;
  void OnWon() override { canClick = false; }

  std::optional<TallyDrawers> drawers;
};

}  // namespace game::world_q
