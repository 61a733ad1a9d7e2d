/*
 * Runs a puzzle of bags dragged from a tray, and separately shows the threads in the room. The
 * controller passes grabbing, dragging and dropping to its base class and adds a flag that shuts
 * out new input once the puzzle is over, while the tray shifts itself as bags leave it.
 */
#include "game/level_puzzles/world_h/bags.h"

#include "engine/graphics/sprite.h"

namespace game::world_h {

void Bags_Controller_H_3::Describe(Type<Bags_Controller_H_3>& type) {
  type.Base<TrayPuzzle>()
      .Fields(FIELD(mg_finished))
      .Operations(OPERATION(MG_Finished))
      .Expects([](const Bags_Controller_H_3&, Expectations& expect) {
        shell::Plays(expect, SoundItem::C2LockButton);
      });
}

void Bags_Controller_H_3::Pressed(Vec3 position, const Hit& hit) {
  if (mg_finished) return;
  Log("Pressed: {}", HitName(hit));
  if (Grab(position, hit)) PlaySound(SoundItem::C2LockButton);
}

void Bags_Controller_H_3::Holding(Vec3 position) {
  if (tempBlock) DragHeld(position);
}

void Bags_Controller_H_3::Released(Vec3, bool isClick, const Hit& hit) {
  if (mg_finished) return;
  Log("Released: {} : {}", HitName(hit), BoolText(isClick));
  if (tempBlock) DropHeld(hit);
  FreeExitSoon();
}

void Bags_Controller_H_3::MG_Finished() {
  // The flag makes Released return early, so a bag still held is put back and the exit freed here.
  mg_finished = true;
  PutBack();
  FreeExitSoon();
}

void Bag_Part_H_3::Describe(Type<Bag_Part_H_3>& type) {
  // MaskedSprites reads the first child, so a bag needs its symbol there.
  type.Base<TrayPiece>()
      .Operations(OPERATION(SetUpScaleAndRotation))
      .Expects([](const Bag_Part_H_3&, Expectations& expect) { expect.Children(1); });
}

void Bag_Part_H_3::SetUpColliderState(bool on) {
  TrayPiece::SetUpColliderState(on);
  // A bag that becomes touchable also gets its enlarged, upright look, whatever scale and angle it
  // had before.
  if (on) SetUpScaleAndRotation();
}

void Bag_Part_H_3::SetUpScaleAndRotation() {
  node->SetLocalScale({1.25f, 1.25f, 1});
  node->SetLocalAngle(0);
}

List<Ref<Sprite>> Bag_Part_H_3::MaskedSprites() const {
  return {node->Get<Sprite>(), node->Child(0)->Get<Sprite>()};
}

void Scroller_H_3::FitToLength() {
  // The shift is half of distance for each bag gone: with a distance of 2 and 5 bags at the start,
  // 3 left park at 2.
  Park(std::abs(distance / 2) * float(startCount - node->ChildCount()));
}

void BagsController::Describe(Type<BagsController>& type) {
  type.Fields(FIELD(greenFiber), FIELD(blueFiber), FIELD(redFiber), FIELD(yellowFiber))
      .Operations(OPERATION(GreenFiberPlaced), OPERATION(BlueFiberPlaced),
                  OPERATION(RedFiberPlaced), OPERATION(YellowFiberPlaced), OPERATION(BagCompleted))
      .Expects([](const BagsController&, Expectations& expect) {
        shell::Plays(expect, SoundItem::E3Correct);
      });
}

void BagsController::Show(const Ref<Node>& fiber) {
  fiber->SetActive(true);
  PlaySound(SoundItem::E3Correct);
}

}  // namespace game::world_h
