#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A code lock with one handle dragged along a track of stops: each stop but the first enters its
// symbol, and after as many entries as the code has the code is judged.
class PzSliderCode : public KitPuzzle {
 public:
  struct Slots {
    static void Describe(Type<Slots>& type);
    Ref<Node> location;
    std::string symbol;
  };
  struct AnimationsSlots {
    static void Describe(Type<AnimationsSlots>& type);
    PzEventSystem animation;
    float animationLength = 0;  // seconds
  };

  static void Describe(Type<PzSliderCode>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void PlayAnimation();

 private:
  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &complete; }
  void Enter(const std::string& symbol);
  void Judge();
  static void BlockInput(float seconds);

  Ref<Node> handle;
  Ref<Node> startPos, endPos;
  bool holding = false;
  std::string correctCode;
  std::string currentCode;
  int roundCounter = 0;
  bool canClick = true;
  Vec3 handleStartPos;
  List<Slots> positions;             // from the left end
  List<PzEventSystem> submitEvents;  // one for each entry of the code
  PzEventSystem complete, restart, handleGrab, handleDrop;
  float completeEventDuration = 1;  // seconds
  float restartEventDuration = 1;   // seconds
  List<AnimationsSlots> animationDropEvents;
  int animationCounter = 0;
};

// Linked sliders: a drag moves the dragged one's neighbours by as much, or the opposite, and each
// must stand in its right range, or on its right stop.
class PzSliderMg : public KitPuzzle {
 public:
  struct CorrectRange {
    static void Describe(Type<CorrectRange>& type);
    float max = 1;
    float min = 0;
  };
  struct Neighbor {
    static void Describe(Type<Neighbor>& type);
    Ref<Node> neighbor;
    bool reverseDirection = false;
    int listIndex = -1;
  };
  struct Slider {
    static void Describe(Type<Slider>& type);
    // From 0 at the min end to 1 at the max end.
    float Value() const;
    void PlaceAt(float value) const;
    bool IsCorrect(float value) const;

    bool isInt = false;
    Ref<Node> slider;  // the knob
    float startValue = 0;
    List<Neighbor> neighbor;
    Ref<Node> maxPosition, minPosition;  // siblings of the knob
    CorrectRange correctValue;
    int correctVal = 0;
    PzEventSystem onCorrectEvent, onWrongEvent;
    int currentIntValue = 0;
    float minMaxDist = 0;
    float previousValue = 0;
    int maxVal = 1;
    float StartValue = 0;
  };

  static void Describe(Type<PzSliderMg>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void ResetSliders();

 private:
  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void PlaceAtStartValues();
  void MoveNeighbours(int index);
  void TakeStartValues(int index);
  void Judge();

  bool isInt = false;
  int maxValue = 1;
  int numInt = 0;
  List<Slider> slider;
  PzEventSystem onSliderClick, onValueChange, onFinish;
  bool isDragging = false;
  bool canDrag = true;
  int selectedSliderId = -1;

  bool judgedOnce = false;  // before the first judgement no slider counts as right
};

}  // namespace game::kit
