#pragma once

#include "game/level/interaction/interactable_object.h"

namespace game::level {

class InventoryObjectCollection;

// The hub on which the objects of a room announce what the player did to them.
class InteractableObjectEvents : public Component {
 public:
  using ObjectEvent = Signal<Ref<InteractableObject>>;
  // The moved object, then the spot.
  using PairEvent = Signal<Ref<InteractableObject>, Ref<InteractableObject>>;
  using InventoryEvent = Signal<Ref<InventoryObjectCollection>>;

  static inline Ref<InteractableObjectEvents> instance;

  ObjectEvent interactableClicked;
  ObjectEvent interactableCollected;
  ObjectEvent interactableSelected;
  ObjectEvent interactableDeselected;
  PairEvent interactableDroppedOn;
  PairEvent dropIsGood;
  PairEvent interactableStayingInTime;
  PairEvent interactableStayingOnMove;
  ObjectEvent completeMinigame;
  ObjectEvent completeKeypad;
  InventoryEvent inventorySelect;
  InventoryEvent inventoryDragStarted;
  InventoryEvent assetCrafted;
  ObjectEvent objectShaken;
  ObjectEvent skipMinigame;

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace game::level
