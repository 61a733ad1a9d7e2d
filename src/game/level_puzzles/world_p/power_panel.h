#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_p {

using namespace level_puzzles;

// A switch of the power panel. Turned on and fed by a neighbour, or a source of its own, it is
// powered and lights its pipes. Power spreads one link a frame, and dies back as fast.
class P_4_MG_Switch : public Component {
 public:
  static void Describe(Type<P_4_MG_Switch>& type);

  void ChangeState();
  void PowerOn();
  void PowerOff();

  List<Ref<Node>> pipes;
  List<Ref<P_4_MG_Switch>> neighbours;
  bool currentState = false;
  bool powered = false;
  bool mainSwitch = false;
  List<Ref<P_4_MG_Switch>> powerSources;  // a main switch's own are set in the scene, and stay
  List<Ref<Node>> myPipes;

 private:
  void OnStart() override;
  void OnFrame() override;
  void ShowState();
  bool FedOnlyBy(const Ref<P_4_MG_Switch>& neighbour) const;
};

// The power panel: switches joined by pipes, fed from the main switches, with a battery of eleven
// units. Each switch that takes power takes a unit and gives it back when it loses it; one more
// than the battery holds shocks the player and turns every switch off. Power reaching the final
// pipe wins.
class P_4_MG_PowerPanelController : public LevelPuzzle {
 public:
  P_4_MG_PowerPanelController();
  static void Describe(Type<P_4_MG_PowerPanelController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void UseMove();
  void AddMove();
  bool HasPower() const;
  void UpdateBattery(float sign);
  void ResetBattery();
  void ResetGame();

  static constexpr int moves = 11;

  List<Ref<P_4_MG_Switch>> switches;
  Ref<Node> finalPipe;
  Ref<Node> battery;
  Ref<Node> batteryStartPosition;
  Ref<P_4_MG_Switch> currentSwitch;
  bool canClick = true;
  int movesLeft = moves;
  List<Ref<P_4_MG_Switch>> poweredSwitches;

 private:
  void OnFrame() override;
  void OnDisable() override;
  void OnWon() override;
  void Hum();
  bool IsFinalPipeCharged() const;

  bool humming = false;
};

}  // namespace game::world_p
