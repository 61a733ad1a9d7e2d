#pragma once

#include "engine/animation/tween.h"
#include "game/level_puzzles/common/level_puzzle.h"

namespace engine {
class Sprite;
}

namespace game::world_r {

using namespace level_puzzles;

// The ball of the compass panel, which steps a grid pitch at a time or goes back to its start.
class R_4_Ball : public Component {
 public:
  static constexpr float kPitch = 1.5f;
  static constexpr float kStepSeconds = 0.1f;

  static void Describe(Type<R_4_Ball>& type);

  // 0 home at once; 1 up, 2 down, 3 left, 4 right a pitch. Anything else leaves it.
  void Move(int direction);

  Ref<Node> startPosition;

 private:
  void OnCreate() override;
  void OnDisable() override;
  Vec3 Home() const;

  Vec3 target;  // in the parent's space: where the last step ends
  Tween step;
};

// An arrow key of the compass panel, whose lit picture flashes at a press.
class R_4_Taster : public Component {
 public:
  static constexpr float kLitSeconds = 0.1f;

  static void Describe(Type<R_4_Taster>& type);

  void Press();

  int ID = 0;  // the direction it sends the ball
  Ref<Sprite> spriteRenderer;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Unlight();
};

// A panel of four arrow keys that steps a ball along a fixed route of fourteen moves; a wrong key
// flashes the warning and sends the ball home to start the route over.
class R_4_MG_Ball_Controller : public LevelPuzzle {
 public:
  R_4_MG_Ball_Controller();
  static void Describe(Type<R_4_MG_Ball_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void PlayWrongMoveAnimation();

  Ref<R_4_Ball> ball;
  Ref<Sprite> wrongMoveIndicator;
  Ref<R_4_Taster> currentTaster;
  List<int> order = {4, 2, 4, 1, 1, 3, 1, 3, 2, 3, 2, 2, 4, 1};
  int moveCount = 0;  // moves matched so far
  bool canClick = true;

 private:
  void OnWon() override { canClick = false; }
  void OnSkipped() override { canClick = false; }
  void OnDisable() override;

  Tween warning;
};

}  // namespace game::world_r
