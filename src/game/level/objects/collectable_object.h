#pragma once

#include "game/level/objects/clickable_object.h"

namespace game::level {

// An item that the player picks up. It flies into the inventory bar, and from then on is the scene
// twin of its slot. Child 0 is its picture in the room, child 1 its picture in the hand.
class CollectableObject : public ClickableObject {
 public:
  static void Describe(Type<CollectableObject>& type);

  void InteractableClicked() override;
  void MoveToAssetbar();
  void AutoCollect();
  // Puts the item into the bar without sound or flight.
  void ShowInAssetbar();
  void fixTargetPosition(int times);
  void SetGraphics(Ref<Node> picture) { graphics = picture; }
  void SetAssetbarSprite(Ref<Node> picture) { ToAssetbarSprite = picture; }

 private:
  void OnCreate() override;
  void LeaveRoom();
  void RevealSlot();
  Routine ScaleUpAndMoveToAssetbar();
  Routine RiseToView();
  Routine Pulse();
  Routine FlyToBar();

  float toAssetBarScale = 2;
  float moveSpeed = 3.5f;  // flights per second
  Ref<Node> graphics;
  Ref<Node> ToAssetbarSprite;
  bool overrideCollectSound = false;
  shell::SoundItem overrideSound{};

  Vec3 originalScale;
  Vec3 startPosition;
  Vec3 targetPosition;
};

}  // namespace game::level
