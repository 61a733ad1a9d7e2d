#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_o {

using namespace level_puzzles;

// Two different places among `cups`, drawn by `draw(n)`, which gives one of n; the second is drawn
// again while it is the first.
std::pair<int, int> DrawCupPair(int cups, const std::function<int(int)>& draw);

// A cup of the shuffle: its own picture is the cup put down, its first child the cup lifted.
class O_1_ZZ_Cup : public Component {
 public:
  static void Describe(Type<O_1_ZZ_Cup>& type);

  void Close();
  void Open();

  bool buttonCup = false;  // it hides the button
  bool closed = true;

 private:
  void OnCreate() override;
  void Show();

  Ref<Sprite> spriteRenderer;
  Ref<Node> openChild;
};

// Marks the lever that starts a shuffle.
class O_1_ZZ_Button : public Component {
 public:
  static void Describe(Type<O_1_ZZ_Button>&) {}
};

// The shell game: one cup hides a button; the lever puts every cup down and swaps pairs of them,
// and the player lifts the one that the button is under. A wrong cup lifts them all after half a
// second, so that the player sees where the button was and starts again.
class O_1_ZZ_CupController : public LevelPuzzle {
 public:
  O_1_ZZ_CupController();
  static void Describe(Type<O_1_ZZ_CupController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void ResetGame();

  List<Ref<O_1_ZZ_Cup>> cups;
  int shuffleCount = 5;       // swaps in a shuffle
  float cupMoveDelay = 0.3f;  // seconds for each
  bool canClick = true;

 private:
  void OnDisable() override;
  void OnSkipped() override;
  Routine Shuffle();
  void LiftEveryCup();

  Ref<O_1_ZZ_Cup> currentCup;
  RoutineHandle shuffleRoutine;
  bool shuffling = false;
};

}  // namespace game::world_o
