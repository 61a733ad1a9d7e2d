#pragma once

#include "engine/physics/collider.h"
#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/world_s/marble_pen_rules.h"

namespace engine {
class Body;
}  // namespace engine

namespace game::world_s {

using namespace level_puzzles;

// A marble of the rolling board. After its first touch of a box collider other than the plate's,
// it passes through that collider, so only the plate, the other marbles and the walls stop it.
class Cell_S_Marble : public Component, public ContactListener {
 public:
  static void Describe(Type<Cell_S_Marble>&) {}

 private:
  void OnContactEnter(const Contact& contact) override;
};

// A board of green and beige marbles that a held finger sends rolling towards where it points, and
// a plate that a tap slides from one end to the other. It is won when, at one of its checks two
// seconds apart, twelve green marbles and no beige one lie in the target area.
class Cell_S_Marbles : public LevelPuzzle {
 public:
  Cell_S_Marbles();
  static void Describe(Type<Cell_S_Marbles>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  // The green marbles in the target area, or 0 if a beige one lies there too.
  int CheckMarbles() const;
  void CheckIfFinished();

  float marbleSpeed = 6;  // world units a second, on a board at its full size
  List<Ref<Node>> marbles;
  Ref<Node> mobile;
  Ref<Node> castPos;  // the middle of the target area
  List<Ref<Node>> mobileLimits;
  int mobileIndex = 0;  // the end that the plate goes to
  bool finished = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetUp() override;
  void OnWon() override;
  void OnSkipped() override;
  void OnFrame() override;
  void Init();
  // The pen and the marbles on the board, where they lie now.
  Shape Pen() const;
  List<MarblePenRules::Marble> MarblesOnBoard() const;
  // The board's own scale, by which the close-up shrinks it on a squarish screen.
  float BoardScale() const;

  Ref<Body> heldRb;
  Vec3 startMousePos{0, 0, 0};
};

}  // namespace game::world_s
