#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace engine {
class BoxCollider;
class Label;
}  // namespace engine

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// Whack-a-mole: after the start button, moles pop up one at a time in random holes. A hit scores,
// any other tap costs as much, and the score must reach the goal.
class PzWhacMole : public KitPuzzle {
 public:
  struct WhackSlot {
    static void Describe(Type<WhackSlot>& type);
    Ref<Node> moleObject;  // rises along its local y
    PzEventSystem moleClicked;
  };

  PzWhacMole() { canPlay = false; }
  static void Describe(Type<PzWhacMole>& type);

  void EnableGameplay();
  void StartGame();
  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }

  int RandomNumber();
  // Puts the mole that is up down again, and sends up one from another hole.
  void ChooseActiveMole();
  Routine MoveUpDown();
  void MoleObjectClicked();
  void MoleObjectMissClick();
  void UpdateScore();
  void CheckIfWon();
  void ShowScoreText(const std::string& text) const;
  void PutActiveMoleDown() const;

  Ref<Node> startButton;
  Ref<BoxCollider> startButtonCol;
  float moveTime = 0.5f;  // seconds for one rise and one fall
  float moveLength = 1;
  int hitPoints = 100;
  int maxPoints = 500;
  int pointsCounter = 0;
  bool won = false;
  Ref<Label> scoreTextBox;
  PzEventSystem completed, startClicked, missedClick;
  int lastActiveNum = -1;
  int randomNum = 0;
  Vec3 activeMoleStartPosition;
  List<WhackSlot> whackSlot;
  WhackSlot activeMoleSlot;
  RoutineHandle moveRoutine;
  List<Ref<Node>> numbersFont;              // the digit displays, most significant first
  float blockClickAfterHitDuration = 0.3f;  // seconds

  bool started = false;  // the start sign was tapped
};

}  // namespace game::kit
