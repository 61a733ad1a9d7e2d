#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;

// Circles of two colours, dealt anew every second, and a sign of the colour wanted now: a tap on a
// circle of that colour takes it, a tap on the other puts every taken circle back. Content's
// handlers of the taps decide when the puzzle is done.
class PzRandomClicks : public KitPuzzle {
 public:
  NESTED_ENUM(ColorState, sBLUE, sRED);

  struct ControlObject {
    static void Describe(Type<ControlObject>& type);
    Ref<Node> stateBlue;
    Ref<Node> stateRed;
  };

  static void Describe(Type<PzRandomClicks>& type);

  // The colour wanted after `current`, which has been wanted `repeats` ticks in a row, when the
  // draw gave `drawn` (1 or 2). A drawn colour stays for at most three ticks in a row.
  static ColorState NextWanted(ColorState current, int& repeats, int drawn);

  // Called by the circles' own taps.
  void CircleClick(Ref<Node> go);
  void CorrectClick() { correctClickEvent(); }
  void ChangeState();
  void SetColor(int colSt);
  void SetClickables(int cs);
  void ResetOnWrongClick();

 private:
  // Behind the camera, where a taken circle is neither drawn nor touched.
  static constexpr float kTakenDepth = -50;
  static constexpr float kRestingDepth = 0.01f;

  void OnStart() override;
  static void SetDepth(const Ref<Node>& circle, float z);

  bool allowWrongClicks = false;
  ControlObject controlObject;
  List<Ref<Node>> blueCircles;  // by position
  Ref<Node> pressedBlues;       // child k marks blue circle k as taken
  List<Ref<Node>> redCircles;   // red circle k is the twin of blue circle k
  Ref<Node> pressedReds;
  float switchTime = 1;  // seconds
  int currentState = 0;
  int repeateNumber = 0;
  List<int> IDs;
  Callbacks correctClickEvent, wrongClickEvent;
};

}  // namespace game::kit
