#pragma once

#include <functional>
#include <optional>

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_f {

using namespace level_puzzles;

// A card's count of quarter turns, from 0 to 3, after `step` more (1 or 2) have been added.
int NextCardState(int state, int step);

// How far a card has been turned, and how far it must be.
class CardState : public Component {
 public:
  static void Describe(Type<CardState>& type);

  bool CheckFinish() const { return cardState == finalState; }

  int cardState = 0;
  int finalState = 0;
};

// A tappable slot that turns a few cards at once.
class CardSlot : public Component {
 public:
  struct ObjData {
    static void Describe(Type<ObjData>& type);

    Ref<Node> objTransform;
    Ref<CardState> objCardState;
    int objRotation = 0;  // degrees, a tap
    int stepAngle = 0;    // quarter turns, a tap
  };

  static void Describe(Type<CardSlot>& type);

  void RotateCard();

  List<ObjData> objsList;
};

// Cards that slots turn, each slot a few of them by its own step; won when every card is turned as
// it must be.
class CardsController : public LevelPuzzle {
 public:
  CardsController();
  static void Describe(Type<CardsController>& type);

  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void CheckFinish();
  void SolvePuzzle() {}

  List<Ref<CardState>> numbers;        // the cards that the win looks at
  std::string slotName = "MatchSlot";  // a part of the name of every slot

 private:
  bool finished = false;
  Ref<CardSlot> cardClicked;
};

}  // namespace game::world_f
