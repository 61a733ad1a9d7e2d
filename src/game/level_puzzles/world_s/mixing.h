#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_s {

using namespace level_puzzles;

// Two bottles of acid beside a glass. A bottle held over the glass tilts and pours fifty at a
// time; the mixture is right at three parts hydrochloric to one of nitric, and at 550 the glass
// overflows and is emptied before anything more is poured.
class Cell_S_MixingMG : public LevelPuzzle {
 public:
  Cell_S_MixingMG();
  static void Describe(Type<Cell_S_MixingMG>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  // Called by the emptying's animation once the glass is empty.
  void ResetMix();

  // The fill levels of the glass, each named with the total that it stands for.
  List<Ref<Node>> liquid;
  float nitricCount = 0;
  float hydroCount = 0;
  float fillCooldown = 0.65f;  // seconds between pour steps
  Ref<Node> nitric;
  Ref<Node> hydro;
  Ref<Node> rotationPos;  // the pouring point over the glass
  Ref<Node> nitricPos;    // where each bottle rests, and how it stands there
  Ref<Node> hydroPos;
  bool finished = false;
  bool started = false;
  float COOLDOWN = 0;  // game time before which no pour step happens
  bool FIRST_SIP = true;
  bool RESETING = false;

  static constexpr float kPourStep = 50;
  static constexpr int kOverflow = 550;

 protected:
  void OnDisable() override;

 private:
  void OnWon() override;
  void OnSkipped() override;
  void OnFrame() override;
  void CheckIfStarted();
  void Liquid();
  void CheckIfFinished();
  bool OverTheGlass(const Node& bottle) const;
  float BoardScale() const;

  Ref<Node> heldObj;
  DragByOffset drag;
};

}  // namespace game::world_s
