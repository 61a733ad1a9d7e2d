#pragma once

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"

namespace engine {
class Body;
class CircleCollider;
class Sprite;
}  // namespace engine

namespace game::world_o {

using namespace level_puzzles;

class O_3_MG_Controller;

// A disc of the throwing game, which a flick sends flying in an arc towards the pole.
class O_3_MG_Disc : public Component {
 public:
  static void Describe(Type<O_3_MG_Disc>& type);

  // The drag's direction and the factors that make it the landing offset; `generalForce` is the
  // height of the arc.
  void Throw(float directionX, float directionY, float forceX, float forceY, float generalForce);
  void ResetDisc();
  void ResetDiscSmoothly();
  void ResetOther();
  void EnableCollider();
  void Select();
  void Deselect();

  int ID = 0;  // its place in the stack, from the bottom
  Ref<Node> startPosition;
  Ref<Node> animationObject;  // shown while it flies

 private:
  void OnCreate() override;

  Ref<Node> selectedObject;
  Ref<Body> myBody;
  Ref<CircleCollider> collider;
  Ref<Sprite> spriteRenderer;
  float startRadius = 0.5f;
  List<Tween> flight;  // the jump, the slide back and the scalings, which a reset stops
};

// The pole that the discs are thrown onto; those that land on it are stacked in their pictures.
class O_3_MG_Pole : public Component, public ContactListener {
 public:
  static void Describe(Type<O_3_MG_Pole>& type);

  // Slides the picture of a landed disc down to `y`, on the pole, and then looks for the win.
  void PlaceDisc(Ref<Node> picture, float y);
  void CheckGameCompleted();
  // Every disc landed, and in the order of their IDs.
  bool GameCompleted() const;
  void ResetPole();

  List<Ref<Node>> discObjects;  // by disc ID

 private:
  void OnStart() override;
  void OnContactEnter(const Contact& contact) override;

  List<Ref<O_3_MG_Disc>> discs;  // in the order they landed
  Ref<Node> lastDisc;
  Ref<O_3_MG_Controller> controller;
  List<Tween> drops;  // the pictures on their way down the pole
};

// Discs flicked at a pole, to be stacked on it in their order; the reset button starts again.
class O_3_MG_Controller : public LevelPuzzle {
 public:
  O_3_MG_Controller();
  static void Describe(Type<O_3_MG_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void ResetGame();
  void Finish();

  List<Ref<O_3_MG_Disc>> discs;
  Vec2 throwForce{1, 1};
  float generalThrowForce = 9;
  bool canClick = true;

 private:
  void SetUp() override;
  void OnWon() override { canClick = false; }

  Ref<O_3_MG_Pole> pole;
  Ref<O_3_MG_Disc> currentDisc;
  Vec3 startPosition, endPosition;
};

// A clock that shows its time pictures in turn, one for `time` seconds each.
class O_3_ClockTimeLooper : public Component {
 public:
  static void Describe(Type<O_3_ClockTimeLooper>& type);

  List<Ref<Node>> timeObjects;
  float time = 1;  // seconds for each
  float counter = 0;
  int currentTime = 0;

 private:
  void OnStart() override { counter = time; }
  void OnFrame() override;
};

// A number of the clock, lit while its time picture is shown.
class O_3_ClockNumber : public Component {
 public:
  static void Describe(Type<O_3_ClockNumber>& type);

  Ref<Node> targetTimeObject;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Sprite> spriteRenderer;
};

}  // namespace game::world_o
