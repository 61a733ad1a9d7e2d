#pragma once

#include "game/puzzles/code/value_wheel.h"
#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/helpers/sprite_fader.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;
using kit::PzSpriteFader;

// A chain of mirrors, each turned to its next state by a tap. Light runs from the first down the
// chain, one element a fade-in after the other, for as long as each lit one stands right; solved
// when the last is lit and right. Content lights the first with LightFirst.
class PzLightState : public KitPuzzle {
 public:
  struct State {
    static void Describe(Type<State>& type);

    Ref<PzSpriteFader> mirror;
    Ref<PzSpriteFader> light;
  };
  struct Light {
    static void Describe(Type<Light>& type);

    void ActivateLight(bool activate);
    void ActivateMirror(bool fadeIn) const;
    bool IsCorrect() const { return currentState == correctState; }

    Ref<Collider> lightButton;
    int correctState = 0;
    int currentState = 0;
    bool isActive = false;
    List<State> state;
  };

  static void Describe(Type<PzLightState>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void LightFirst();

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void NextLightState(int id);
  void Propagate(int mirror, int lastLit);
  void End();

  List<Light> light;
  PzEventSystem onFinish, onMirrorClick;
  bool canClick = true;

  LightChain rules;
};

}  // namespace game::kit
