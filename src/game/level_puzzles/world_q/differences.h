#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace engine {
class Label;
}

namespace game::world_q {

using namespace level_puzzles;

// A difference between two pictures, found by a tap on it. Its first child is the ring that marks
// it once found; it is switched off then, so that it counts once.
class Q_3_CorrectSpot : public Component {
 public:
  static void Describe(Type<Q_3_CorrectSpot>& type) {
    type.Expects([](const Q_3_CorrectSpot&, Expectations& expect) { expect.Children(1); });
  }
};

// The rest of the pictures, where a tap is a miss.
class Q_3_WrongArea : public Component {
 public:
  static void Describe(Type<Q_3_WrongArea>&) {}
};

// Two pictures with five differences between them, won when all five are found.
class Q_3_Puzzle_Controller : public LevelPuzzle {
 public:
  static constexpr int kDifferences = 5;

  Q_3_Puzzle_Controller();
  static void Describe(Type<Q_3_Puzzle_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void UpdateRatioText();

  Ref<Label> ratioText;
  int foundDifferences = 0;
  bool canClick = true;

 private:
  void OnWon() override { canClick = false; }
  void OnSkipped() override { canClick = false; }
};

// A place of the noughts and crosses board; one of them wins.
class Q_3_TicTacToeSpot : public Component {
 public:
  static void Describe(Type<Q_3_TicTacToeSpot>& type) { type.Fields(FIELD(correct)); }
  bool correct = false;
};

// A game of noughts and crosses, one move from its end: once it is started, each tap puts the
// cross on the tapped place, and the winning place wins.
class Q_3_TicTacToe_Controller : public LevelPuzzle {
 public:
  Q_3_TicTacToe_Controller();
  static void Describe(Type<Q_3_TicTacToe_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void StartGame();
  void PlaceXSymbol();
  void SetMiniGame();

  List<Ref<Node>> xObjects;
  Ref<Node> currentXObject;
  Ref<Q_3_TicTacToeSpot> currentSpot;
  bool canClick = false;

 private:
  void OnWon() override { canClick = false; }
};

}  // namespace game::world_q
