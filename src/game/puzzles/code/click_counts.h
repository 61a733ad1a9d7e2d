#pragma once

#include "game/puzzles/code/count_rules.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// Buttons that must each be tapped so many times, judged by a submit button or after a total of
// taps. Content switches it on with CanPlay.
class PzClickSequence : public KitPuzzle {
 public:
  struct ClickObjects {
    static void Describe(Type<ClickObjects>& type);

    Ref<Node> button;
    int correctClickAmount = 0;
    int currentClickAmount = 0;
    PzEventSystem onClickEvenet;
    float onClickEventDuration = 0;
  };

  PzClickSequence() { canPlay = false; }
  static void Describe(Type<PzClickSequence>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  const PzEventSystem* FinishEvents() const override { return &completed; }
  void BlockClickFor(float seconds);
  void SubmitCheckWin();
  ClickCountRules Rules() const;
  void Mirror(const ClickCountRules& rules);
  void Complete();

  bool canClick = true;
  bool checkWinAfterClick = false;
  int resetClickAmmount = 0;
  PzEventSystem onResetEvent;
  int currentAmmountOfClicks = 0;
  List<ClickObjects> clickObjects;
  Ref<Node> submitButton;
  PzEventSystem submitButtonClickEvent;
  float submitButtonClickEventDuration = 0;
  Ref<Node> clickObjectsParentFolder;
  PzEventSystem completed;
};

// Lamps that content switches through ToggleLamp, to light word by word exactly the lamps of each
// word; the last word ends the minigame. Content switches it on with CanPlay.
class PzLampLetterSequence : public KitPuzzle {
 public:
  struct Lamp {
    static void Describe(Type<Lamp>& type);

    Ref<Node> lamp;
    bool active = false;
    PzEventSystem onActivate, onDeactivate;
  };
  struct LampSequence {
    static void Describe(Type<LampSequence>& type);

    List<int> correctLampId;
    PzEventSystem onCorrect;
  };

  PzLampLetterSequence() { canPlay = false; }
  static void Describe(Type<PzLampLetterSequence>& type);

  // Something that is no lamp changes nothing.
  void ToggleLamp(Ref<Node> go);

 private:
  void OnStart() override;
  void WinCheck();
  void LateDeactivateAllLamps();

  List<LampSequence> sequence;
  List<Lamp> lamp;
  PzEventSystem onClick, onLampToggle;
  int currentSequnce = 0;
  bool canClick = true;
  int clickNumber = 0;

  LampWordRules rules;
};

}  // namespace game::kit
