#pragma once

#include "game/level_puzzles/common/tray_board.h"

namespace game::world_h {

using namespace level_puzzles;

// Bags with symbols, which are dragged from a short tray onto their hooks.
class Bags_Controller_H_3 : public TrayPuzzle {
 public:
  Bags_Controller_H_3() { traits.id = "Cell_H3_bags"; }
  static void Describe(Type<Bags_Controller_H_3>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MG_Finished();

 private:
  void OnSkipped() override { MG_Finished(); }

  bool mg_finished = false;
};

// The bag is its own sprite and the symbol its first child's.
class Bag_Part_H_3 : public TrayPiece {
 public:
  static void Describe(Type<Bag_Part_H_3>& type);

  void SetUpColliderState(bool on) override;
  void SetUpScaleAndRotation();

 private:
  List<Ref<Sprite>> MaskedSprites() const override;
};

// Keeps the bags that are left in the middle.
class Scroller_H_3 : public Tray {
  void OnStart() override { startCount = node->ChildCount(); }
  void FitToLength() override;

  int startCount = 0;
};

// Shows each thread as the room's tasks put it in place.
class BagsController : public Component {
 public:
  static void Describe(Type<BagsController>& type);

  void GreenFiberPlaced() { Show(greenFiber); }
  void BlueFiberPlaced() { Show(blueFiber); }
  void RedFiberPlaced() { Show(redFiber); }
  void YellowFiberPlaced() { Show(yellowFiber); }
  void BagCompleted() { PlaySound(SoundItem::E3Correct); }

 private:
  static void Show(const Ref<Node>& fiber);

  Ref<Node> greenFiber, blueFiber, redFiber, yellowFiber;
};

}  // namespace game::world_h
