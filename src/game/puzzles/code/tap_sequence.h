#pragma once

#include "game/puzzles/code/order_puzzle.h"
#include "game/puzzles/code/sequence_rules.h"

namespace game::kit {

// A member of a tap sequence: the object to tap, and what it does when tapped and when put back.
struct TapMember {
  static void Describe(Type<TapMember>& type);

  Ref<Node> sequenceObj;
  PzEventSystem onTap, onReset;
  bool isActive = false;  // tapped in this attempt
};

// Objects to tap in their order, whose taps content hands over through Tap. Each tap is judged a
// moment later; a wrong one starts the attempt again, from the start or from `lockRestartOn` once
// the attempt has got that far. The last right tap ends the minigame.
class PzTapSequence : public OrderPuzzle {
 public:
  struct EventOnOrder {
    static void Describe(Type<EventOnOrder>& type);

    int tapNumber = 0;
    PzEventSystem onCorrect, onWrong;
  };

  static void Describe(Type<PzTapSequence>& type);

  void Tap(Ref<Node> go);
  void EnableGame() { canPlay = true; }
  void DisableGame() { canPlay = false; }
  void ResetAll();

 private:
  void OnStart() override;
  void WinCheck(const Ref<Node>& go);
  void Mirror();

  bool finishMG = true;  // ends the current minigame; else this node's own
  float winCheckDelay = 0;
  int lockRestartOn = -1;
  List<TapMember> sequence;
  PzEventSystem onReset;
  int currentTap = -1;
  List<EventOnOrder> events;
  PzEventSystem onClick;
  bool canTap = true;

  TapOrderRules rules{0};
};

// Objects to tap in their order, judged a moment after each tap; a wrong tap starts the attempt
// again at once, or only once it is as long as the sequence. Its clickables count as taps and are
// always wrong.
class PzTapSequenceSimple : public OrderPuzzle {
 public:
  struct Clickable {
    static void Describe(Type<Clickable>& type);

    Ref<Node> obj;
    PzEventSystem onTap;
  };

  static void Describe(Type<PzTapSequenceSimple>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void ResetAll();

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void WinCheck(int member);
  void Mirror();

  bool resetOnFirstWrong = false;
  float winCheckDelay = 0;
  List<TapMember> sequence;
  List<Clickable> clickables;
  PzEventSystem onClick, onReset, onFinish;
  int currentTap = -1;
  bool canWin = true;
  bool canTap = true;

  TapOrderRules rules{0};
};

// Objects to tap in their order, each judged at once; a wrong attempt starts again at its
// `resetOn`th tap at the earliest.
class PzTapSequenceExtended : public OrderPuzzle {
 public:
  struct SequenceMember {
    static void Describe(Type<SequenceMember>& type);

    Ref<Node> obj;
    Callbacks onClick;
    PzEvent onClickDelayed;
    Callbacks onReset;
    PzEvent onResetDelayed;
    bool clicked = false;
  };

  static void Describe(Type<PzTapSequenceExtended>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void EnableGame();
  void DisableGame() { enabledGame = false; }
  void ResetSequence();

 private:
  void OnStart() override;
  void Mirror();

  int currentIndex = -1;
  int previousIndex = -1;
  int count = 0;
  bool correct = true;
  bool enabledGame = true;
  int resetOn = 0;
  List<SequenceMember> sequence;
  List<PzEvent> onWrong;

  TapRunRules rules{0, 0};
};

}  // namespace game::kit
