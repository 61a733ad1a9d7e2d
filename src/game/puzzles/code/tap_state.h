#pragma once

#include "game/puzzles/code/toggle_rules.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A field of switches, each of which flips with its neighbours, solved when every switch is in
// its state; a row of lamps may count the switches that are. With `canBeFinished` clear the
// neighbours are plain objects that flip, and nothing is judged.
class PzTapStateWN : public KitPuzzle {
 public:
  struct Field {
    static void Describe(Type<Field>& type);

    bool activateSelf = false;
    bool cantBeCorrect = false;
    Ref<Node> button;
    Ref<Node> objToActivate;
    List<Ref<Node>> neighbor;
    bool shouldBeActive = false;
    Ref<Sprite> renderer;
    bool startState = false;
  };
  struct LampIndicator {
    static void Describe(Type<LampIndicator>& type);

    Ref<Node> correct;
    Ref<Node> wrong;
  };

  static void Describe(Type<PzTapStateWN>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void OnButtonClick(int id);
  // Also counts the switches again and updates the lamps.
  void ResetStates();

 private:
  void OnCreate() override;
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }

  bool StateOf(const Field& each) const;
  void SetState(Field& each, bool state) const;
  void UpdateLamps() const;
  void WinCheck();

  bool canBeFinished = true;
  bool activateSelf = false;
  bool activateSpriteRenderer = false;
  List<Field> field;
  PzEventSystem onFinish;
  List<std::string> reactionIdOnFinish;
  bool canClick = true;
  bool useLightIndicator = false;
  List<LampIndicator> lampIndicator;
  PzEventSystem onClick;
  int correct = 0;

  ToggleRules rules;
};

}  // namespace game::kit
