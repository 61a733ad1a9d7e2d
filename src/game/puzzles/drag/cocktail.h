#pragma once

#include "engine/physics/collider.h"
#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/core/drag_session.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// A recipe poured by dragging ingredients onto a bottle, one pour at a time. After as many pours as
// there are ingredients the recipe is judged: each pour must be of an ingredient that may go in at
// that step. The scene shows each pour and then calls WinCheck, so input waits for it.
class PzCocktail : public KitPuzzle {
 public:
  struct Obj {
    static void Describe(Type<Obj>& type);
    Ref<Collider> obj;
    List<int> order;  // the steps, from 0, at which it may be poured
    PzEventSystem onSelect, onDeselect, onFillBottle;
    Vec3 startLocalPosition;
    int startLayerOrder = 0;
  };

  static void Describe(Type<PzCocktail>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  // Counts the pour that the scene has shown, and judges the recipe after the last.
  void WinCheck() override;

 private:
  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &onCorrect; }
  void Drop(const Ref<Node>& target);
  void PutAllBack();
  void Forget();

  int onDragLayerOrder = 10;
  List<Obj> obj;
  Ref<Node> bottle;
  float winCheckDelay = 0;
  PzEventSystem onClick, onCorrect, onWrong;
  int selectedID = -1;
  Ref<Node> selectedObj;
  int clickAmount = 0;
  bool canClick = true;
  bool canWin = true;

  core::DragSession drag;
};

}  // namespace game::kit
