#pragma once

#include "game/level_puzzles/keypads/code_lock.h"

// The keypads whose wheels cannot be dragged: a tap advances one by a symbol.
namespace game::keypads {

// A wheel that counts a tap at once. A subclass shows the new symbol.
class TapWheel : public CodeWheel {
 public:
  static void Describe(Type<TapWheel>& type);

  void Click();

 protected:
  virtual void OnAdvanced(int previousIndex) = 0;
};

// A row of tap wheels, which is checked after every tap.
class TapKeypad : public WheelLock {
 public:
  static void Describe(Type<TapKeypad>& type);
  void Pressed(Vec3 position, const Hit& hitObject) override;
  void Released(Vec3 position, bool isClick, const Hit& releasedObject) override;

 protected:
  SoundItem tapSound = SoundItem::None;  // on top of the wheel's own
  Ref<TapWheel> tempKeypadNumber;        // the one that is held
};

// A tap wheel whose picture follows with a slide, one for each tap.
class SlidingWheel : public TapWheel {
 public:
  static void Describe(Type<SlidingWheel>& type);

 private:
  void OnEnable() override;
  void OnAdvanced(int previousIndex) override;
  Routine MoveNumbers(int shown);
  void PutBetween(int index, const Ref<Node>& from, const Ref<Node>& to, float share);

  Ref<Node> startPos;  // where the next digit comes from
  Ref<Node> endPos;    // the window
  Ref<Node> hidePos;   // where the last one goes
  float time = 0.18f;  // seconds
  int counter = 0;     // slides to play, the running one included
  RoutineHandle tempCor;
};

class Cell_D_2_Keypad_Number_TV : public SlidingWheel {};

// The channel number of a television.
class Cell_D_2_Keypad_TV : public TapKeypad {
 public:
  Cell_D_2_Keypad_TV();
};

class Cell_D_5_Keypad_Number_Watch : public SlidingWheel {};

// The digits of a watch.
class Cell_D_5_Keypad_Watch : public TapKeypad {
 public:
  Cell_D_5_Keypad_Watch();
};

// Cycles through the pictures of one kind of goods, and tells the room which it shows.
class Cell_D_2_Coffe_Keypad_Number : public TapWheel {
 public:
  static void Describe(Type<Cell_D_2_Coffe_Keypad_Number>& type);

  void SetUpField();
  // The goods have arrived: the picture after the empty one shows.
  void ContentPlaced();

 private:
  void OnEnable() override { SetUpField(); }
  void OnAdvanced(int) override { SetUpField(); }
  PerWorld<int>* PublishedIndex() const;

  bool coffe = false;
  bool bananas = false;
  bool chocolate = false;
};

// A choice of coffee, bananas and chocolate. It is dead until the room starts it.
class Cell_D_2_Coffe_Keypad : public TapKeypad {
 public:
  Cell_D_2_Coffe_Keypad();
  static void Describe(Type<Cell_D_2_Coffe_Keypad>& type);

  void Pressed(Vec3 position, const Hit& hitObject) override;
  void Released(Vec3 position, bool isClick, const Hit& releasedObject) override;
  void StartMiniGame() { canStartMG = true; }

  // Raised whenever one of the three below is set.
  static constexpr const char* kChoiceReaction = "RefreshAssetsInMainScene";
  static inline PerWorld<int> finalIndexCoffe{0};
  static inline PerWorld<int> finalIndexBananas{0};
  static inline PerWorld<int> finalIndexChocolate{0};

 private:
  bool canStartMG = false;
};

}  // namespace game::keypads
