#pragma once

#include "game/level/objects/draggable_object.h"
#include "game/level/objects/trigger_events.h"
#include "game/shell/sound/sound_item.h"

namespace game::level {

class DropSpotObject;

// An inventory item in the hand: the release drops it on the first good spot that it touches.
class DroppableObject : public DraggableObject {
 public:
  static void Describe(Type<DroppableObject>& type);

  void MouseUp(Vec3 position, bool isClick) override;
  void OnEnterTriggerInteractable(Ref<InteractableCollection> other) override;
  void OnExitTriggerInteractable(Ref<InteractableCollection> other) override;
  void CheckTrigger(std::string_view name, bool enter);
  void PlayBadDropSound();

  int amount = 1;  // good drops left before the item is used up; negative: never

 private:
  bool DropOnContact();

  bool overrideDropSound = false;
  bool skipBedDropSound = false;
  shell::SoundItem overrideSound{};
  bool useEnterExitEvents = false;
  List<TriggerEvents> triggerEvents;
  List<Ref<InteractableCollection>> colliders;
};

// Drops itself on every spot that it enters, without waiting for the release.
class DroppableOnEnterObject : public DraggableObject {
 public:
  static void Describe(Type<DroppableOnEnterObject>& type);

  void MouseUp(Vec3 position, bool isClick) override;
  void OnEnterTriggerInteractable(Ref<InteractableCollection> other) override;
  void OnExitTriggerInteractable(Ref<InteractableCollection> other) override;
  void ObjectDropped();

 private:
  Ref<DropSpotObject> currentDropSpotTrigger;
};

// Reports the drops of a thing in the room, which a draggable component beside it moves.
class DraggableOnDropObject : public InteractableObject {
 public:
  static void Describe(Type<DraggableOnDropObject>& type);

  void MouseDown(Vec3 position) override;
  void MouseUp(Vec3 position, bool isClick) override;
  void OnEnterTriggerInteractable(Ref<InteractableCollection> other) override;
  void OnExitTriggerInteractable(Ref<InteractableCollection> other) override;
  void CheckTrigger(std::string_view name, bool enter);

  bool disableOnDrop = false;

 private:
  bool DropOnContact();

  bool invokeOnEnter = false;
  bool useEnterExitEvents = false;
  bool returnToOrigin = false;
  List<TriggerEvents> triggerEvents;
  List<Ref<InteractableCollection>> colliders;
  Vec3 startPosition;
};

// Marks a dropped object that is hidden where it lies, instead of being moved out of the room.
class DontMoveDroppable : public Component {};

}  // namespace game::level
