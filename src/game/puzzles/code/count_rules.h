#pragma once

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// Buttons that must each be tapped a number of times, judged by a submit or, after a total of
// taps, by themselves.
struct ClickCountRules {
  struct Button {
    int correct = 0;
    int current = 0;
  };
  enum class Result { Counted, Complete, Reset };

  Result Tap(int button);
  // Complete, or else every count back to 0 with the total kept.
  bool Submit();
  bool AllRight() const;

  List<Button> buttons;
  int resetAfter = 0;         // the total of taps that judges by itself; 0 for never
  bool resetOnWrong = false;  // when judging by itself
  int total = 0;
};

// Lamps to light word by word: a word is solved when exactly its lamps are lit.
struct LampWordRules {
  // Says whether the lamp is lit now.
  bool Toggle(int lamp);
  // Whether the current word is solved; then the next one is current.
  bool Judge();
  bool IsLastWord() const { return word >= words.Count(); }
  void PutOut();

  List<bool> lit;
  List<List<int>> words;
  int word = 0;
  int clickNumber = 0;  // lamps lit for the current word
};

}  // namespace game::kit
