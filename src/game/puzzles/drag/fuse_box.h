#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/core/drag_session.h"
#include "game/puzzles/drag/fuse_rules.h"

namespace engine {
class Label;
}

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// Fuses with values in holders that stand in pairs, each showing the sum of its two. A fuse
// dragged onto another holder trades places with the fuse there; every pair at its own sum wins.
class PzFuseBoxConnection : public KitPuzzle {
 public:
  struct FuseValue {
    static void Describe(Type<FuseValue>& type);
    Ref<Node> fuse;  // perhaps with one child, its glow
    int value = 0;
  };
  struct Pair {
    static void Describe(Type<Pair>& type);
    Ref<Node> Fuse1() const;
    Ref<Node> Fuse2() const;
    Ref<Node> fuseHolder1, fuseHolder2;  // each holds its fuse as its first child
    Ref<Label> sum;
    int correctSum = 0;
    PzEventSystem onCorrect, onWrong;
    int currentSum = 0;
  };

  static void Describe(Type<PzFuseBoxConnection>& type);

  // Sums the pairs again when play is allowed.
  void CanPlay(bool state) override;

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void WinCheck() override;

  int ValueOf(const Ref<Node>& fuse) const;
  int HolderHit(const Hit& hit) const;
  void UpdateSums();
  void Slide(const Ref<Node>& fuse, const Ref<Node>& holder, std::function<void()> arrived = {});
  void ShowGlow(bool shown) const;
  void PutBack();

  float placeSpeed = 5;  // local units a second
  int addSortingOrder = 5;
  List<FuseValue> fuse;
  List<Pair> pair;
  PzEventSystem onClick, onFuseSlide, onFinish;
  List<Ref<Node>> fuseHolder;
  Ref<Node> pickedFuse;
  bool canClick = true;
  Ref<Node> pickedFuseParent;

  FuseRules rules;
  core::DragSession drag;
};

}  // namespace game::kit
