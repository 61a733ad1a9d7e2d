#pragma once

#include "game/puzzles/code/amount_rules.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// Bars of energy segments, and arrow buttons that each pour one bar into another as far as the
// other can take. It is solved when the chosen bars hold their amounts; the restart button puts
// every bar back. Content switches it on with CanPlay.
class PzEnergyBarDivision : public KitPuzzle {
 public:
  // A bar, whose first children are its segments from the bottom.
  struct EnergyBar {
    static void Describe(Type<EnergyBar>& type);

    Ref<Node> bar;
    int maxCapacity = 0;
    int currentCapacity = 0;
    int startCapacity = 0;
  };
  // A button, whose first child, if it fades, is its glow as it is pressed.
  struct ArrowKeys {
    static void Describe(Type<ArrowKeys>& type);

    Ref<Node> button;
    Ref<Node> fromBar, toBar;
  };
  struct WinConditions {
    static void Describe(Type<WinConditions>& type);

    Ref<Node> conditionBar;
    int conditionAmount = 0;
  };

  PzEnergyBarDivision() { canPlay = false; }
  static void Describe(Type<PzEnergyBarDivision>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &complete; }

  int BarIndex(const Ref<Node>& bar) const;
  void GlowButton(const Ref<Node>& button);
  void DistributeEnergy();
  void BlockClickFor(float seconds);
  void RestartGame();
  void CheckWin();
  void Draw(int bar, bool fade);
  void Mirror();

  List<EnergyBar> energyBar;
  List<ArrowKeys> arrowKeys;
  List<WinConditions> winConditions;
  Ref<Node> restartButton;
  PzEventSystem arrowKeyClick, complete, restartClick;
  float BlockClickDurationOnChange = 0;  // seconds
  bool canClick = true;
  int arrowIndex = -1, fromBarIndex = -1, toBarIndex = -1;
  int canAcceptAmount = 0, acceptAmount = 0;

  PourRules rules;
};

}  // namespace game::kit
