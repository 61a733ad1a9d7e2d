#pragma once

#include <array>

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/world_t/emblem_rules.h"

namespace game::world_t {

using namespace level_puzzles;

// A piece of the emblem, which slides to where a turn sends it.
class Cell_T_4_Piece : public Component {
 public:
  static void Describe(Type<Cell_T_4_Piece>& type);

  // In its parent's space. Fast: it is there at once.
  void SetDestination(Vec2 to, bool fast);
  // Where it lies, or is on its way to.
  Vec2 Place() const { return moving ? destination : Vec2(node->LocalPosition()); }

  Vec2 destination{0, 0};
  float pieceSpeed = 10;  // units a second

 private:
  void OnFrame() override;
  void OnDisable() override;
  double SecondsToFrameWork() const override { return moving ? 0 : kNever; }
  void Arrive();

  bool moving = false;
};

// The pieces of an emblem about buttons, each with a piece at each of its four corners. A press on
// a button turns those four a place round it, a quarter turn anticlockwise. Once every piece is
// shown the board scrambles itself with ten quick turns, or with the turns that the room deals when
// its picture shows the scramble; it is won when a turn of the player's leaves every piece on its
// own point.
class Cell_T_4_MG : public LevelPuzzle {
 public:
  Cell_T_4_MG();
  static void Describe(Type<Cell_T_4_MG>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

  bool CheckIfStarted() const;
  void Shuffle();
  void CheckIfFinished();
  // For scripted play: names "Next" the button whose press undoes the last turn, or something
  // that a press leaves as it is while the presses left to `count` are more than are needed.
  void MarkNextTurn(int count);

  List<Ref<Collider>> buttons;
  List<Ref<Cell_T_4_Piece>> pieces;
  List<Ref<Node>> piecePoints;
  List<int> deal;  // the buttons, from 0, of the scramble's turns; none: ten, mostly at random
  EmblemRules::Corners checkDirections{Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1)};
  bool use = true;
  bool finished = false;
  bool started = false;
  bool shuffling = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr float kResetSeconds = 0.25f;
  static constexpr float kStartSeconds = 0.1f;
  static constexpr float kScrambleTurnSeconds = 0.08f;
  static constexpr int kScrambleTurns = 10;

  void OnFrame() override;
  double SecondsToFrameWork() const override { return started ? kNever : 0; }
  void Use_Button(int button, bool fast);
  void Turn(int button, bool fast);
  void TurnEnded();
  Routine Shuffle_Corountine();
  void FinishScramble();
  Vec2 Here(const Node& of) const { return Vec2(node->ToLocal(of.Position())); }
  // Where a piece lies or is going, in the puzzle's space.
  Vec2 PlaceOf(const Cell_T_4_Piece& piece) const;
  List<Vec2> Places() const;

  List<int> scramble;  // the buttons of the turns still to come
  List<int> turns;     // every turn so far, with each four of one button in a row taken out
  int marks = 0;
  List<std::string> buttonNames;
};

}  // namespace game::world_t
