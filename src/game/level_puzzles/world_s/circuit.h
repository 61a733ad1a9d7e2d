#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"
#include "game/level_puzzles/world_s/circuit_rules.h"

namespace engine {
class Collider;
class Label;
class Material;
}  // namespace engine

namespace game::world_s {

using namespace level_puzzles;

ENUM(CollisionState, GOOD, BAD);

class Circuit_MG_Main;

// A part of the circuit board that the finger moves, wired to fixed points by straight wires.
// Its wires are bad while one of them crosses a capacitor that it may not touch.
class Circuit_MG_Ball : public Component {
 public:
  static void Describe(Type<Circuit_MG_Ball>& type);

  // Stretches and turns each wire onto its point, then tests them.
  void Refresh();
  void CheckForCollision();
  void ChangeWireColor(const Ref<Node>& wire);
  bool InvalidCollision() const { return collisionState == CollisionState::BAD; }

  List<Ref<Node>> points;
  // Wire i runs to point i; the first child of its first child draws it, 9 units long at scale 1.
  List<Ref<Node>> wire;
  List<Ref<Collider>> RIGHT_COLLISIONS;  // the capacitors that its wires may touch
  CollisionState collisionState = CollisionState::GOOD;

 private:
  void OnStart() override;
  List<CircuitRules::Capacitor> Capacitors() const;
  static Ref<Sprite> WireSprite(const Ref<Node>& wire);
};

// The circuit board: balls dragged about within their limits, whose wires are checked at every
// step; the board is won at a release when no ball's wires are bad.
class Circuit_MG_Main : public LevelPuzzle {
 public:
  Circuit_MG_Main();
  static void Describe(Type<Circuit_MG_Main>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  void Refresh();
  void CheckIfFinished();
  void FinishCircuit();
  void Keypad_OK();
  void Keypad_Reset();

  // The first made, for as long as it lives.
  static inline Ref<Circuit_MG_Main> instance;

  List<Ref<Circuit_MG_Ball>> balls;
  std::string code;
  std::string CURRENT_CODE;
  int MAX_CODE_LENGHT = 0;
  Ref<Node> ballsGo, circuitOpen, buttons;  // kept for the scene; nothing reads them
  Ref<Label> codeText;
  bool finished = false;
  bool finishedCircuit = false;
  Color OUTLINE_GOOD;
  Color OUTLINE_BAD;
  // A bad wire's outline is this wide, in the wire art's pixels, so that it is told from a good
  // one by more than its colour; 0 keeps the width of OUTLINE_MAT.
  float badOutlineWidth = 0;
  Rect ballLimit;  // in the board's own space, where the balls lie
  Ref<Material> OUTLINE_MAT;

 private:
  void OnCreate() override;
  void SetUp() override;
  Routine Keypad_OK_Corountine();
  void PressButton(const std::string& name);

  List<Ref<Node>> ballList;
  Ref<Node> heldBall;
  DragByOffset drag;
};

}  // namespace game::world_s
