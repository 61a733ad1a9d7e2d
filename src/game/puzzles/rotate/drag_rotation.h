#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/common/pointer_grip.h"
#include "game/puzzles/rotate/rotation_rules.h"

namespace game::kit {

// A circle that each drag turns one step, left or right by the way the finger went about its
// centre, until the secret order of turns is entered. A wrong turn starts the entry over.
class PzDragRotation : public KitPuzzle {
 public:
  NESTED_ENUM(Direction, Left, Right);
  static constexpr float DRAG_TRESHOLD = 0.5f;  // world units

  static void Describe(Type<PzDragRotation>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  // Turns the circle a step without entering it; the first argument is not used.
  void RotateCircle(Ref<Node> circleToRotate, bool left);

 private:
  void OnStart() override;
  void EndMove() override;
  void WinCheck() override;
  void TurnBy(float degrees, rules::TurnSequenceRules::Outcome outcome);
  float TurnSeconds() const;

  Ref<Node> circle;
  float tapRotation = 90;
  float currentAngle = 0;
  float degreePerSec = 180;
  float originalAngle = 0;
  List<Direction> sequence;

  rules::TurnSequenceRules entry;
  rules::TurnSequenceRules::Outcome turning = rules::TurnSequenceRules::Outcome::Ignored;
  Vec2 pressed;
  bool armed = false;  // by a press, for one turn
};

// Objects that turn after the finger about their centres, to orientations set in stages: each
// release may complete the current stage, and the last completes the puzzle.
class PzDragRotationSequence : public KitPuzzle {
 public:
  NESTED_ENUM(RotationSide, CW, CCW);

  struct Rotations {
    static void Describe(Type<Rotations>& type);

    float correctRotation = 0;
    float correctAngleOffset = 0;
    bool isPlaced = false;
    Ref<Node> correctObject;
  };

  struct RotationSequences {
    static void Describe(Type<RotationSequences>& type);

    List<Rotations> rotations;
    bool isComplete = false;
    PzEventSystem completedEvent;
  };

  static void Describe(Type<PzDragRotationSequence>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void SetToMouseRotation(Vec3 mousePos);
  void RotatateOnDrag(Vec3 mousePos);
  void CheckWin() { Check(false); }
  void CheckWinEachObject() { Check(true); }
  void CurrentNotPlaced(int index);
  bool IsSequenceCorrect(int index) const;
  void FinishGame();
  // Fires the current stage's events before the puzzle's own.
  void FinishMinigame(bool includeEvents);

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &completedMinigame; }
  void Check(bool eachObject);
  rules::OrientationStagesRules Stages(bool eachObject, List<float>& angles) const;

  bool isWon = false;
  bool eachObjectOneCorrectRotation = false;
  List<Ref<Node>> rotationObjects;
  List<RotationSequences> rotationSequences;
  PzEventSystem completedMinigame, OnDragStart, onDragFinish;

  int currentSequence = 0;
  bool objectHolding = false;
  Ref<Node> selectedObject;
  PointerGrip grip;
};

}  // namespace game::kit
