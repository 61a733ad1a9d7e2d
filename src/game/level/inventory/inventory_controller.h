#pragma once

#include "game/prelude.h"

namespace engine {
class ScrollView;
}

namespace game::level {

class InventoryObjectCollection;

// Direct handles on the inventory's list, for scene calls.
class InventoryController : public Component {
 public:
  static void Describe(Type<InventoryController>& type);

  void AddToInventory(std::string_view name);
  void StartMovingObject();
  void DropObject();
  void InventoryObjectSelected(Ref<InventoryObjectCollection> slot);
  void InventoryObjectDeselected() { currentlySelectedInventoryObject = nullptr; }
  Vec3 GetNextFreePosition() const;

  static inline Ref<InventoryController> instance;
  static constexpr float dragThreshold = 1;  // world units of pull that take an item out

 private:
  void OnCreate() override { instance = this; }

  Ref<ScrollView> inventoryScrollRect;
  Ref<InventoryObjectCollection> currentlySelectedInventoryObject;
};

}  // namespace game::level
