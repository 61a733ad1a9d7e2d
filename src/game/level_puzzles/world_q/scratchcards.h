#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace engine {
class Label;
}

namespace game::world_q {

using namespace level_puzzles;

// Four strips of numbers, each showing one at a time, and three sums over the four numbers shown,
// met one after another. A strip shows its numbers from the last to the first, and then its last
// again.
class ScratchcardSums {
 public:
  static constexpr int kPhases = 3;
  static constexpr int kStrips = 4;

  explicit ScratchcardSums(std::array<List<int>, kStrips> strips, std::array<int, kPhases> targets);

  // Shows the strip's next number; says whether it wrapped back to its last.
  bool Tap(int strip);
  int Shown(int strip) const { return strips[strip][shown[strip]]; }
  // How many numbers the strip has moved on from its start.
  int Steps(int strip) const { return strips[strip].Count() - 1 - shown[strip]; }
  int Value() const;
  int Phase() const { return phase; }
  int Target() const { return targets[phase]; }
  bool OnTarget() const { return Value() == Target(); }
  // To the next phase, every strip back at its start. False after the last.
  bool NextPhase();
  void ResetStrip(int strip);

 private:
  std::array<List<int>, kStrips> strips;
  std::array<int, kStrips> shown{};
  std::array<int, kPhases> targets;
  int phase = 0;
};

class Q_1_MG_Scratchcard_Controller;

// A strip of numbers that a tap slides one place to the right, under a window.
class Q_1_MG_Scratchcard : public Component {
 public:
  static constexpr float kSpacing = 0.96f;
  static constexpr float kSlideSeconds = 0.1f;

  static void Describe(Type<Q_1_MG_Scratchcard>& type);

  void MovePlace();
  void ResetValues();
  void ResetPosition();
  void ResetCard();

  List<int> numbers;
  Ref<Node> startPosition;  // where it returns
  int currentNumber = 0;
  int currentIndex = 0;

 private:
  void OnCreate() override;
  Ref<Q_1_MG_Scratchcard_Controller> controller;
};

// Won by the third sum: each is met by the numbers that the strips show, and then the strips go
// back to their starts for the next.
class Q_1_MG_Scratchcard_Controller : public LevelPuzzle {
 public:
  Q_1_MG_Scratchcard_Controller();
  static void Describe(Type<Q_1_MG_Scratchcard_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

  void LoadPhase(int phase);
  void CalculateEquation();
  void UpdateCurrentNumberText();
  void CalculateAndUpdateUI();
  void UpdatePhaseUI();

  // What the strips' own operations ask of the sums.
  void Slide(Q_1_MG_Scratchcard& strip);
  void Return(Q_1_MG_Scratchcard& strip, bool later);

  List<Ref<Q_1_MG_Scratchcard>> scratchcards;
  List<Ref<Node>> solutionObjects;
  List<Ref<Node>> symbolObjects;
  Ref<Label> currentNumberText;
  List<int> solutions = {394, 50, 49};
  int currentSolution = 0;
  int currentSolutionCounter = 0;
  int currentPhase = 0;
  bool canClick = true;

 private:
  void SetUp() override;
  void OnWon() override { canClick = false; }
  void OnSkipped() override { canClick = false; }
  void ShowStrip(int index, bool glide);
  void SwitchUI(const List<Ref<Node>>& objects, int phase);
  int IndexOf(const Q_1_MG_Scratchcard& strip) const;

  std::optional<ScratchcardSums> sums;
  List<Vec3> starts;  // of the strips, in their parents' space
};

}  // namespace game::world_q
