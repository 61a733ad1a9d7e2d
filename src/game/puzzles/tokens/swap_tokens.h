#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/tokens/token_slide_rules.h"

namespace game::kit {

// Slots linked to neighbour slots, each holding a token or empty. A tap on a slot slides its token
// into its first empty neighbour; it is won when every slot holds the token named for it, or stays
// empty where none is named. A slot's only child, if inactive, holds its place and leaves it empty;
// before a token, it leaves the token second.
class SwapTokensCore : public KitPuzzle {
 public:
  struct Neighbor {
    static void Describe(Type<Neighbor>& type);

    Ref<Node> neighborSlot;
    Ref<Node> minidisplayNeighborSlot;  // the same neighbour on the small copy of the board
  };

  struct Slot {
    static void Describe(Type<Slot>& type);

    Ref<Node> slot;          // what a tap hits
    Ref<Node> correctToken;  // none: it must end empty
    Ref<Node> minidisplaySlot;
    List<Ref<Node>> startingTokens, minidisplayStartingTokens;
    Vec3 localPos;            // of its first child at first
    List<Neighbor> neighbor;  // in the order they are tried
    PzEventSystem onTokenCorrectEnter, onTokenExit;
  };

  static void Describe(Type<SwapTokensCore>& type);
  SwapTokensCore() { canPlay = false; }

  // Notes where the tokens start, once.
  void InitStart();
  // Puts every token back where it started, at once.
  void ResetTokens();
  int GetSlotIndex(const Ref<Node>& object) const;

 protected:
  void OnEnable() override;
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }

  virtual bool StartsAtOnce() = 0;
  virtual void OnInitialized() {}
  virtual bool HasMinidisplay() const { return false; }
  // When a token has slid into `slot`.
  virtual bool ReportsEntering(const Slot& slot) const = 0;
  virtual void OnSlide() {}
  // Taps that wait to be made.
  virtual void StopTaps() {}
  virtual void WinNow() = 0;
  void TapSlot(int slot);
  static Ref<Node> TokenOf(const Node& slot);

  bool canClick = true;
  float speed = 1;  // local units a second
  List<Slot> slots;
  PzEventSystem onReset, onFinish;
  bool started = false;
  bool canSwitch = true;
  Vec3 localPosition;
  Vec3 minidisplayLocalPosition;
  int slotIndex = -1;

 private:
  void EndMove() override;
  void WinCheck() override;

  void ReadBoard();
  void Put(const Ref<Node>& token, const Ref<Node>& slot, Vec3 local);

  rules::TokenSlideRules board;
  int arrivedIn = -1;
  bool resetting = false;
};

// The first board: a tap slides at once, a button among its own pieces resets them, and a small
// copy of the board may follow every slide.
class PzSwapTokens : public SwapTokensCore {
 public:
  static void Describe(Type<PzSwapTokens>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  bool StartsAtOnce() override { return canPlay; }
  bool HasMinidisplay() const override { return true; }
  bool ReportsEntering(const Slot& slot) const override;
  void WinNow() override { Win(&onFinish, EventOrder::BeforeReport); }

  Ref<Node> resetButton;
};

// The second board: a tap slides a tenth of a second later, with events for the pick and the
// slide; it reports every token that enters a slot that names one.
class PzSwapTokensT5 : public SwapTokensCore {
 public:
  static void Describe(Type<PzSwapTokensT5>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  bool StartsAtOnce() override;
  void OnInitialized() override { Log("Inicijalizovana"); }
  bool ReportsEntering(const Slot& slot) const override { return bool(slot.correctToken); }
  void OnSlide() override { onSlide.InvokeEvents(); }
  void WinNow() override;
  Routine TapSoon(Ref<Node> tapped);
  void StopTaps() override;

  bool canStart = true;
  bool finishMinigame = false;
  PzEventSystem onSelect, onSlide;
  List<RoutineHandle> taps;
};

}  // namespace game::kit
