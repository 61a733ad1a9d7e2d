#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/rings/ring_rules.h"

namespace game::kit {

// Letter circles in a ring about a middle circle, which points at one of them and holds one of
// its own, at first an empty one. Two arrows turn the pointer a place either way; the switch
// exchanges the held circle with the one it points at. It is won when the ring spells the word.
class PzCircleSwitchPlace : public KitPuzzle {
 public:
  struct Circles {
    static void Describe(Type<Circles>& type);

    Ref<Node> circleTransform;
    std::string circleLetter;
  };

  static void Describe(Type<PzCircleSwitchPlace>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  // Exchanges the held circle with the one pointed at. The first parent takes the held one at
  // once; the second and third take the circles as they then lie, held and in the ring.
  void SwitchWithHolder(Ref<Node> par1, Ref<Node> par2, Ref<Node> par3);
  void GameWon();

 private:
  enum class Moving { Nothing, Pointer, Circles };

  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }
  void EndMove() override;
  void WinCheck() override;
  void TurnPointer();

  bool canClick = true;
  float moveTime = 0.4f;
  std::string finalWord;
  Ref<Node> mainParentObject, emptyCircleObject, middleCircle, switcher, moveLeft, moveRight;
  List<Circles> circles;
  PzEventSystem completed, rotateLeft, rotateRight, onSwap;

  Circles emptyCircle;  // the one held
  LetterRingRules ring;
  Moving moving = Moving::Nothing;
};

}  // namespace game::kit
