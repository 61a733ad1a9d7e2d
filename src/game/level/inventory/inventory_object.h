#pragma once

#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace game::level {

class InventoryObjectCollection;

// The base of a slot's pointer components. They hear the canvas, not the input manager.
class InventoryObject : public Component, public PointerListener {
 public:
  static void Describe(Type<InventoryObject>& type);

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  virtual void Click() {}
  virtual void Press() {}
  virtual void Release() {}

  bool isAcitve = true;

 protected:
  Ref<InventoryObjectCollection> Slot() const;
};

class ClickableInventoryObject : public InventoryObject {};

// A tap selects the item or, while it still needs parts, opens its crafting close-up.
class SelectableInventoryObject : public InventoryObject {
 public:
  static void Describe(Type<SelectableInventoryObject>& type);

  void Click() override;
  void SetSelectActive(bool value) { isAcitve = value; }
  void OpenZZWithDelay();
  bool isAlreadyOpened(std::string_view zoneId) const;

 private:
  void OpenCraftingZone();

  bool closeOtherZoomZones = false;
};

// A pull to the left takes the item out of the bar and into the room.
class DraggableInventoryObject : public InventoryObject {
 public:
  static void Describe(Type<DraggableInventoryObject>& type);

  void Press() override;
  void Release() override;
  void SetZoom(bool enabled);
  void StartedDragging();

  float fromAssetBarScale = 1;  // of the scene twin while it is dragged

 private:
  void OnFrame() override;
  void OnDisable() override;
  void Drag();

  bool selected = false;  // a press on this slot is in progress
  bool isDragging = false;
  Vec3 mouseStartPosition;
};

}  // namespace game::level
