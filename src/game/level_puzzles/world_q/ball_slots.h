#pragma once

#include "engine/core/enums.h"
#include "game/level/interaction/interactable_object.h"
#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_q {

using namespace level_puzzles;

ENUM(BallType, Gray, Green, Pink, Yellow, Red, Blue);

// Coloured balls between a tray and the slots of a board, each slot asking for one colour. A tray
// ball goes only into an empty slot; a board ball goes into an empty slot, or trades places with
// another board ball.
class BallSlots {
 public:
  static constexpr int kTray = -1;

  BallSlots(List<BallType> wanted, List<BallType> balls);

  int SlotOf(int ball) const { return slotOf[ball]; }
  int BallIn(int slot) const;
  bool IsCorrect(int slot) const;
  bool IsSolved() const;

  // Whether the ball moved. A board ball sent to a taken slot trades places with its ball.
  bool Place(int ball, int slot);
  void Reset();

 private:
  List<BallType> wanted;
  List<BallType> balls;
  List<int> slotOf;  // for each ball, its slot, or kTray
};

class Q_4_MG_Slot;

// A ball of the puzzle; its tray place is the parent it starts under.
class Q_4_MG_Ball : public Component {
 public:
  static void Describe(Type<Q_4_MG_Ball>& type);

  // Back under its tray place, if it has one.
  void ResetPosition();

  BallType ballType = BallType::Gray;
  Ref<Q_4_MG_Slot> mySlot;  // the board slot that holds it, none in the tray
  Ref<Node> myMenuSlot;     // its tray place

 private:
  void OnStart() override;
};

// A slot of the board, asking for a ball of its colour.
class Q_4_MG_Slot : public Component {
 public:
  static void Describe(Type<Q_4_MG_Slot>& type);

  void ResetSlot();

  BallType ballType = BallType::Gray;
  bool correct = false;
  Ref<Q_4_MG_Ball> myBall;
};

// Marks the button that puts every ball back into the tray.
class Q_4_MG_Reset : public Component {
 public:
  static void Describe(Type<Q_4_MG_Reset>&) {}
};

// The ball board: a tap selects a ball and a tap on an empty slot puts it there, or a tap on a
// second board ball exchanges the two. It is won when every slot holds a ball of its colour.
class Q_4_MG_BallPuzzle_Controller : public LevelPuzzle {
 public:
  Q_4_MG_BallPuzzle_Controller();
  static void Describe(Type<Q_4_MG_BallPuzzle_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

  void ResetGame();
  void AddBallToSlot(const Ref<Q_4_MG_Slot>& slot);
  void SelectBall(const Ref<Q_4_MG_Ball>& ball);
  void DeselectBall();
  bool PuzzleComplete() const { return rules && rules->IsSolved(); }

  List<Ref<Q_4_MG_Slot>> slots;
  List<Ref<Q_4_MG_Ball>> balls;
  Ref<Node> selectionObject;
  Ref<Q_4_MG_Ball> currentBall;
  Ref<Q_4_MG_Slot> currentSlot;
  Ref<Q_4_MG_Ball> selectedBall;
  bool canClick = true;

 private:
  void SetUp() override;
  void OnWon() override { canClick = false; }
  // Lays every ball where the rules have it, and marks each slot right or not.
  void ShowBoard();

  std::optional<BallSlots> rules;
};

// The room's light switch: each press puts the lights out or on again, with the lamp's hum. It
// finishes nothing.
class Q_4_LightSwitch : public level::InteractableObject {
 public:
  static void Describe(Type<Q_4_LightSwitch>& type);

  void MouseDown(Vec3 position) override;

  Ref<Node> switchOn, switchOff, lightsOff;

 private:
  void OnDisable() override;

  static constexpr float kHumVolume = 0.4f;
};

}  // namespace game::world_q
