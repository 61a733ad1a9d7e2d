#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/slide/switcher_rules.h"

namespace game::kit {

// A row of levers, shutters or bars, each moved a step up or down its track by a tap. It is
// solved when every one stands on its own step, which finishes the minigame on this node.
class PzSwitcher : public KitPuzzle {
 public:
  struct Switcher {
    static void Describe(Type<Switcher>& type);

    // Best on the track rather than on `obj`: a moving piece takes no taps, and this one takes
    // them all the way.
    Ref<Collider> coll;
    Ref<Node> obj;
    Vec3 startPos, endPos;  // only the height between them counts, as the track's length
    int finalSegment = 0;
    int segments = 1;
    float animationDuration = 0.3f;   // seconds a step
    List<Callbacks> eventsOnSegment;  // the one for a step is called as the slider sets off to it
    int currSegment = 0;
    float moveSeg = 0;  // not read
  };

  static void Describe(Type<PzSwitcher>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void OnTap(int index);
  void CallReactionOnClick();
  void CheckWin();
  // Finishes the minigame on this node.
  void CompleteMinigame() { Win(); }

 private:
  void OnStart() override;
  void WinCheck() override { CheckWin(); }
  void MoveObj(int index);

  List<Switcher> switchers;
  PzEventSystem onClick;  // only its reaction ids are raised, at once
  bool direction = true;  // up; one for all the sliders

  SliderRules sliders;
  List<Vec3> targets;  // where each slider is going, or last went, in its parent's space
};

// A dial of symbols, turned on by one at each tap, and a button that enters the symbol shown.
// Once as many are entered as the code is long they are compared with it: the right code wins,
// a wrong one is forgotten.
class PzTapRotateSubmit : public KitPuzzle {
 public:
  struct SymbolsAndRotation {
    static void Describe(Type<SymbolsAndRotation>& type);

    std::string symbol;           // one character
    float symbolRotationPos = 0;  // the dial's own angle that shows it
  };

  static void Describe(Type<PzTapRotateSubmit>& type);
  PzTapRotateSubmit() { canPlay = false; }

  void Pressed(Vec3 position, const Hit& hit) override;
  void SubmitSymbol();

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }
  void EndMove() override { canClick = true; }
  void RotateTo(float symbolRotationPos);
  void CheckWin(bool complete);

  Ref<Node> rotateObject, submitButton;
  int positionCounter = 0;
  float rotationMoveTime = 0.3f;
  bool canClick = true;
  float submitBlockClickDuration = 0.2f, incorrectBlockClickDuration = 0.5f;  // seconds
  List<SymbolsAndRotation> symbolsAndRotation;
  std::string correctSymbolCode, currentCode;
  List<PzEventSystem> submitEvent;  // one for each entry, so as many as the code is long
  int submitCounter = 0;
  PzEventSystem completed, incorrect, onClick, onSubmit;

  SymbolEntryRules entry;
};

}  // namespace game::kit
