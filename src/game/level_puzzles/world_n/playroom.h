#pragma once

#include "engine/graphics/sprite.h"
#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"

// The three small puzzles of the playroom: a jar and a glass of sand, dials with arrows, and
// hourglasses.
namespace game::world_n {

using namespace level_puzzles;

// A jar and a glass, dragged freely, that glide back to their places when let go. The jar let go
// beside the bowl fills it; the glass dragged over the filled bowl scoops its sand, and wins.
// Reaches are measured in the puzzle's own space, however the close-up is scaled.
class Cell_N_4_MG1 : public LevelPuzzle {
 public:
  Cell_N_4_MG1();
  static void Describe(Type<Cell_N_4_MG1>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  Ref<Node> aquarium;  // whose collider's node is named with "Pickup", as the glass's
  Ref<Node> glass;
  Ref<Sprite> glassSand;  // has the picture of the glass filled
  Ref<Node> mainObj;      // its first child is what fills it
  Ref<Node> aquariumPos;
  Ref<Node> glassPos;
  bool finished = false;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  float Reach(const Node& from, const Node& to) const;
  bool GlassIsFull() const;

  DragByOffset drag;
};

// Dials with arrows, turned by their grips; won when each stands within a degree and a half of its
// angle, with no wrapping round at 0.
class Cell_N_4_MG2 : public LevelPuzzle {
 public:
  Cell_N_4_MG2();
  static void Describe(Type<Cell_N_4_MG2>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void CheckIfFinished();

  List<Ref<Node>> circles;
  List<float> winValue;  // each dial's angle, from 0 to 360
  float winningThreshold = 1.5f;
  bool finished = false;

 private:
  void SetUp() override;
  // The finger's angle about the held dial, in degrees.
  float FingerAngle(Vec3 position) const;

  List<Ref<Node>> circlesChild;
  Ref<Node> heldObj;
  float angleOffset = 0;
};

class Cell_N_4_MG3;

// An hourglass that a tap turns over and back, after which it shows its sand run through.
class Cell_N_4_Hourglass : public Component {
 public:
  static void Describe(Type<Cell_N_4_Hourglass>& type);

  void Rotate();

  List<Ref<Node>> top;     // the upper bulb's pictures of sand
  List<Ref<Node>> bottom;  // and the lower's
  int winTopIndex = 0;
  int winBottomIndex = 0;
  float rotationSpeed = 20;  // a twentieth of its turn, in degrees a second
  bool clicked = false;
  bool finished = false;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Routine ResetRot();
  void ShowRunThrough();

  float startRotation = 0;
  float nextRotation = 0;
  Ref<Cell_N_4_MG3> mg;
};

// Hourglasses, each to be turned once.
class Cell_N_4_MG3 : public LevelPuzzle {
 public:
  Cell_N_4_MG3();
  static void Describe(Type<Cell_N_4_MG3>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void CheckIfFinished();

  List<Ref<Cell_N_4_Hourglass>> hourglass;
  bool finished = false;

 protected:
  void OnEnable() override;

 private:
  void OnWon() override { finished = true; }
};

}  // namespace game::world_n
