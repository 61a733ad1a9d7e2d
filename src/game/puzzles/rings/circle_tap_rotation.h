#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/rings/ring_rules.h"

namespace game::kit {

// Circles that a tap turns by their own steps, each turning some others with it by amounts of
// their own. Every circle tells at the end of each of its turns whether it stands right; once all
// do, the puzzle is won and takes no more turns.
class PzCircleTapRotationWN : public KitPuzzle {
 public:
  struct Neighbour {
    static void Describe(Type<Neighbour>& type);

    float neighbourRotation = 0;  // degrees
    Ref<Node> neighbour;          // one of the circles
  };

  struct CircleAngle {
    static void Describe(Type<CircleAngle>& type);

    Ref<Node> circle;
    float tapRotation = 0;   // degrees
    float correctAngle = 0;  // in [0, 360)
    float currentAngle = 0;  // in [0, 360) after each of its turns
    float degreePerSec = 90;
    List<Neighbour> neighbour;
    PzEventSystem onCorrect, onWrong;
    float originalAngle = 0;
  };

  static void Describe(Type<PzCircleTapRotationWN>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  // Turns that circle and its neighbours, unless a turn is under way or the puzzle is won.
  void RotateCircle(Ref<Node> circleToRotate);

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onCompleted; }
  void EndMove() override;
  void WinCheck() override;
  int IndexOf(const Ref<Node>& object) const;
  void Turned(int index);

  bool isUsingSelfController = false;  // else only content's calls turn circles
  List<CircleAngle> circle;
  PzEventSystem onCompleted, onClick, onRotate;

  CircleTurnRules turns;
  bool canRotate = true;
  bool turning = false;
  int parentCircleId = 0;
};

}  // namespace game::kit
