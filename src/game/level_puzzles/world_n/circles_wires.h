#pragma once

#include "engine/graphics/sprite.h"
#include "game/level_puzzles/common/level_puzzle.h"

// The two puzzles of the nursery's last room: rings of a picture that turn one another, and wires
// plugged into their sockets.
namespace game::world_n {

using namespace level_puzzles;

// A ring that turns with another, with the finger (+1) or against it (-1).
struct CircleRot {
  static void Describe(Type<CircleRot>& type);

  Ref<Node> circle;
  int rotateMultiplier = 1;
};

// A ring that can be grabbed, and the rings that turn when it is dragged, itself among them.
class Cell_N_Circle : public Component {
 public:
  static void Describe(Type<Cell_N_Circle>& type);

  List<CircleRot> circles;
};

// Rings of a picture, dragged about their middle; won when every ring stands upright within a
// degree and a half.
class Cell_N_RotatingCirclesMG : public LevelPuzzle {
 public:
  Cell_N_RotatingCirclesMG();
  static void Describe(Type<Cell_N_RotatingCirclesMG>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void CheckIfFinished();

  List<Ref<Node>> circles;
  float winningThreshold = 1.5f;
  bool finished = false;

 private:
  float FingerAngle(Vec3 position, Vec3 centre) const;

  Ref<Cell_N_Circle> heldObj;
  List<Vec3> screenPos;  // each turning ring's middle, in the world
  List<float> angleOffset;
};

// A loose wire, which is tapped and then plugged.
class Cell_N_Wire : public Component {
 public:
  static void Describe(Type<Cell_N_Wire>&) {}
};

// A socket, and the wire that belongs in it.
class Cell_N_Connector : public Component {
 public:
  static void Describe(Type<Cell_N_Connector>& type);

  void Connect();

  Ref<Node> disconnectedWire;
  Ref<Node> connectedWire;
};

// Loose wires, each tapped and then its socket; the tapped wire pulses between two colours until
// it is plugged or another is tapped. Won when every socket is plugged.
class Cell_N_WiresMG : public LevelPuzzle {
 public:
  Cell_N_WiresMG();
  static void Describe(Type<Cell_N_WiresMG>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void CheckIfFinished();

  List<Ref<Node>> connectors;  // the sockets not yet plugged
  Color selectedColor{1, 0.85f, 0.3f, 1};
  float colorChangeSpeed = 4;
  Color normalColor;

 protected:
  void OnFrame() override;

 private:
  void SetUp() override { nextColor = selectedColor; }

  Ref<Cell_N_Wire> selectedWire;
  Ref<Sprite> wireSprite;
  Color nextColor;
};

}  // namespace game::world_n
