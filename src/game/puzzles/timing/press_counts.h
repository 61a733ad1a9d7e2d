#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {
class PzSpriteFader;
}

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;
using kit::PzSpriteFader;

// A pressure gauge: holding the button fills a segment at a time, letting go drains it, and a
// release just as the last segment fills wins. Holding on past it empties the gauge at once.
class PzExtinguisherSlider : public KitPuzzle {
 public:
  struct Ext {
    static void Describe(Type<Ext>& type);
    Ref<PzSpriteFader> meter;  // faded out while the segment is filled
    bool nextPowerSprite = false;
    List<std::string> soundId;  // raised when the segment fills
  };

  static void Describe(Type<PzExtinguisherSlider>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }

  Routine CountHold();
  Routine ReducePresureCo();
  void ShowPower(int index);
  void Finish();

  Ref<Node> extinguisherButton;
  float timeToHold = 0.8f;       // seconds a segment
  float timeToReduceBar = 0.4f;  // seconds a segment
  List<Ext> meter;               // bottom first
  List<Ref<PzSpriteFader>> power;
  PzEventSystem onClick, onReducePressure, onFinish;
  int currentPower = 0;
  int currentMeter = 0;
  bool canCount = false;
  bool finished = false;
};

// Targets that each want a number of taps: every tap marks one more of a target's lamps, and a tap
// past the last lamp clears them. The puzzle is won when every target shows its number at once.
class PzHoldTap : public KitPuzzle {
 public:
  NESTED_ENUM(OnTapType, FadeIn, FadeOut);

  struct Hold {
    static void Describe(Type<Hold>& type);
    Ref<Node> obj;
    int correctTapAmount = 0;
    List<Ref<PzSpriteFader>> lampToFade;  // in tap order
    PzEventSystem onWrong, onCorrect;
    int pressedNum = 0;
  };

  static void Describe(Type<PzHoldTap>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  const PzEventSystem* FinishEvents() const override { return &onFinish; }

  // Marks or unmarks a lamp, as taps do.
  void Mark(const Ref<PzSpriteFader>& lamp, bool marked, bool fromCurrentAlpha) const;
  void CheckWin();

  OnTapType onTap = OnTapType::FadeIn;
  bool fadeAllOnFinish = true;
  List<Hold> objToHold;
  PzEventSystem onClick, onFinish;
  bool canClick = true;
};

}  // namespace game::kit
