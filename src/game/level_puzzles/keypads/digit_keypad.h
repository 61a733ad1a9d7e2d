#pragma once

#include "game/level_puzzles/keypads/code_lock.h"

namespace game::keypads {

// A digit button, or a field of the display, or both at once.
class Cell_S_4_Keypad_Number_Box : public Component {
 public:
  static void Describe(Type<Cell_S_4_Keypad_Number_Box>& type);

  // Shows the picture of that digit.
  void EnableFiled(int index);
  void Reset();

  int finishIndex = 0;       // the digit that a press on it enters
  bool finalFields = false;  // it can still be pressed while the hint plays

 private:
  List<Ref<Node>> numbers;  // the pictures, each named "A.2.MI-Broj-" and its digit
};

// Digit buttons that fill a display, with a "ResetButton" and a "ConfirmButton".
class Cell_S_4_Keypad_Box : public CodeLock {
 public:
  Cell_S_4_Keypad_Box() { traits.logs.win = {}; }
  static void Describe(Type<Cell_S_4_Keypad_Box>& type);

  void Pressed(Vec3 position, const Hit& hitObject) override;
  void Released(Vec3 position, bool isClick, const Hit& releasedObject) override;
  void ResetFields();

 private:
  using Box = Cell_S_4_Keypad_Number_Box;

  void SetUp() override { ResetFields(); }
  void Enter(const Box& pressed);
  void Confirm();
  void Refuse();
  void CheckGameFinished();
  void CheckForHint(const Box& pressed);

  List<Ref<Box>> numbers;  // the display
  List<int> finalCode;
  List<int> listOfClicked;
  Ref<Box> tempKeypadNumber;  // the one that is held
  bool enableField_1 = true;
};

}  // namespace game::keypads
