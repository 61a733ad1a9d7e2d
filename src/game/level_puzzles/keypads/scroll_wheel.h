#pragma once

#include "game/level_puzzles/keypads/code_lock.h"
#include "game/level_puzzles/keypads/scroll_style.h"

namespace game::keypads {

// A ring of digits behind a window. A drag rolls it, a flick carries it on to the next digit, and
// a tap advances it by one. The digits and the anchors share a parent.
class ScrollWheel : public CodeWheel {
 public:
  static void Describe(Type<ScrollWheel>& type);

  // Positions are on the screen. Says whether the press was accepted.
  bool Pressed(Vec3 position);
  void Holding(Vec3 position);
  void Released(bool isClick);

  // A value of k has digit k in the window.
  void SetNumbersPosition(float value, bool changeIndex);
  void SetRenderOrder();
  // Reports to the hint and to the keypad.
  void CheckFinish();
  // No tap that is waiting will be played.
  void AllFinished();
  // Back to the first digit, at once.
  void Reset();

  ScrollStyle style;
  Callbacks checkFinishEvent;

 private:
  void OnCreate() override { currentScrollValue = static_cast<float>(currentIndex); }
  void OnEnable() override;

  void ShowCurrentDigit();
  const Ref<Node>& ParkingPlace() const;
  bool IsHeldByHint() const;
  void RepeatHint() const;
  float DragDistance(Vec3 position) const;
  void RollTo(float value, bool changeIndex);
  void Tap();
  void StopTaps();
  float SettlingPlace() const;

  Routine AnimateClick();
  Routine ScrollToClosestNumber();
  Routine Slide(float target);

  Ref<Node> startPos;  // where the next digit waits
  Ref<Node> endPos;    // the window
  Ref<Node> hidePos;
  Ref<Node> bottom2Pos;
  Ref<Node> bottomPos;  // not used
  bool safeKeypad = true;
  bool E_2_Level = true;
  bool E_4_Level = false;
  float scrollSpeedFactor = 0.8f;  // digits for each world unit of a drag

  float currentScrollValue = 0;  // in digits, from -0.5 up to half a digit past the last
  float startScrollValue = 0;
  Vec3 startingHoldPosition;
  float yDiff = 0;             // world units from the press to the finger
  float deltaDiff = 0;         // how much of that the last frame added
  bool clickEnabled = true;    // the press may still end as a tap
  bool clickIsActive = false;  // it has ended as one
  RoutineHandle tempCor;       // plays the taps
  int counter = 0;             // taps that wait behind the one that is playing
  bool allFinished = false;
  bool setUpOnStart = true;
};

}  // namespace game::keypads
