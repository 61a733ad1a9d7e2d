#pragma once

#include "game/puzzles/code/position_rules.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// An object that the left and right buttons slide between places, and a submit button that accepts
// the right place. Content switches it on with CanPlay.
class PzMoveSubmit : public KitPuzzle {
 public:
  PzMoveSubmit() { canPlay = false; }
  static void Describe(Type<PzMoveSubmit>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  void EndMove() override { canClick = true; }
  void MoveObjectToPosition(int start, int end);

  Ref<Node> leftButton, rightButton, submitButton;
  Ref<Node> moveObject;
  List<Vec3> positions;
  int correctPositionIndex = 0;
  int currentPosition = 0;
  float moveTime = 0;
  bool canClick = true;
  PzEventSystem correctSubmit, incorectSubmit, leftButtonClick, rightButtonClick;
};

// Objects that climb a segment at each tap of their tap area and drop back to the start after the
// top one; solved when each stands at its final segment. A tap during a move climbs from where the
// object should be, and every move is followed by the check. Each puzzle is finished on its own.
class PzTapPosition : public KitPuzzle {
 public:
  struct TapObject {
    static void Describe(Type<TapObject>& type);

    Ref<Collider> coll;
    Ref<Node> obj;
    Vec3 startPos, endPos;
    int finalSegment = 0;
    int segments = 1;
    float animationDuration = 0;
    int currSegment = 0;
    float moveSeg = 0;
  };

  static void Describe(Type<PzTapPosition>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void OnTap(Ref<Node> obj);

 private:
  void OnStart() override;
  void MoveObj(int index);
  void WinCheck() override;

  bool finished = false;
  List<TapObject> tapObjects;
  PzEventSystem onTap;

  ClimbRules rules;
};

}  // namespace game::kit
