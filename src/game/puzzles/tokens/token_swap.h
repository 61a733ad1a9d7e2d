#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/tokens/token_slide_rules.h"

namespace game::shell {
class BezierCurveAnimation;
}

namespace game::kit {

// A graph of slots whose links are paths. A tap on a slot that holds a token sends the token along
// the path to its first empty neighbour; it is won when every slot holds its final token, or
// nothing where none is given. Only the slots that hold a token can be tapped.
class PzTokenSwap : public KitPuzzle {
 public:
  struct TokenNeighbour {
    static void Describe(Type<TokenNeighbour>& type);

    Ref<Node> neighbour;
    Ref<shell::BezierCurveAnimation> pathToNeighbour;  // from this slot to that one
  };

  struct TokenSlot {
    static void Describe(Type<TokenSlot>& type);

    bool isEmpty = false;
    Ref<Node> currentlyHolds;
    Ref<Node> slot;  // what a tap hits
    Ref<Node> startingToken, finalToken;
    List<TokenNeighbour> neighbours;  // in the order they are tried
  };

  static void Describe(Type<PzTokenSwap>& type);
  PzTokenSwap() { canPlay = false; }

  void Pressed(Vec3 position, const Hit& hit) override;
  // The end of any of the puzzle's paths.
  void PzTokenSwap_onAnimationEndEvent();

 private:
  static constexpr float kColliderDelay = 0.06f;  // seconds

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &finishEvent; }
  void WinCheck() override;

  void Listen(bool listening);
  int SlotIndex(const Ref<Node>& slot) const;
  void Tap(int slot);
  void SwitchColliders();

  float inputBlockDuration = 0;  // seconds; -1 blocks until the path ends
  List<TokenSlot> tokens;
  PzEventSystem finishEvent;

  rules::TokenSlideRules board;
  List<std::pair<Ref<Node>, bool>> switches;  // colliders due to change
};

}  // namespace game::kit
