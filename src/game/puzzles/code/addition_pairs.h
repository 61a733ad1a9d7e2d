#pragma once

#include "game/puzzles/code/amount_rules.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// Number buttons to be split into pairs that each add up to the target: two taps make a pair, and
// light both buttons in that pair's glow. Once the last pair is made the sums are judged; when one
// is wrong, the glows fade a moment later and the player starts again.
class PzAdditionPairs : public KitPuzzle {
 public:
  // A button, whose first child holds a glow for each pair, and fades them.
  struct NumberButtons {
    static void Describe(Type<NumberButtons>& type);

    Ref<Node> button;
    float number = 0;
    bool isSelected = false;
  };

  static void Describe(Type<PzAdditionPairs>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }

  void ButtonCheck(const Ref<Node>& tapped);
  void BlockClickFor(float seconds);
  void CheckWin();
  void ResetGane();
  void DisableGlows();
  void Mirror();

  bool canClick = true;
  int additionResultNumber = 0;
  List<float> results;
  int currentPairRound = 0;
  int currentPair = 0;
  int pairsAmount = 0;
  List<NumberButtons> numberButtons;
  PzEventSystem onClick, incorrect, completed;
  float clickBlockDuration = 0;      // seconds
  float incorrectBlockDuration = 0;  // seconds

  PairSumRules rules{{}, 0, 0};
};

}  // namespace game::kit
