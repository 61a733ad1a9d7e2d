#pragma once

#include "game/puzzles/code/value_wheel.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// Objects that each show one of their states, the next at every tap, at once or in a cross-fade;
// solved when every object shows its right state. Content switches it on with CanPlay.
class PzTapMultiState : public KitPuzzle {
 public:
  struct AdditionalObj {
    static void Describe(Type<AdditionalObj>& type);

    List<Ref<Node>> objOfState;
  };
  struct State {
    static void Describe(Type<State>& type);

    Ref<Collider> button;
    List<Ref<Node>> state;
    List<AdditionalObj> additionalState;
    int correctState = 0;
    int currentState = 0;
  };

  PzTapMultiState() { canPlay = false; }
  static void Describe(Type<PzTapMultiState>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  List<Ref<Node>> Shown(const State& each, int state) const;
  void Check(bool tappedIsRight);

  bool fadeBetweenStates = false;
  float fadeDuration = 0.5f;
  List<State> obj;
  PzEventSystem onClick, onFinish;
  bool canClick = true;

  StateWheels rules;
};

}  // namespace game::kit
