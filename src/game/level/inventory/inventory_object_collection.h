#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game::level {

class InventoryObject;

// One slot of the inventory bar. It may need several parts before it can be used: the slots below
// it, or items that are dropped into the crafting close-up of its name.
class InventoryObjectCollection : public Component {
 public:
  static void Describe(Type<InventoryObjectCollection>& type);

  // The item, or one of its parts, has arrived in the bar.
  void AddAmount(int parts);
  // Adds `delta` to the parts still needed.
  void SetCompleteIndex(int delta);
  void CheckParent();
  void RemoveFromAssetbar();
  void PlayAnimation(std::string_view state);

  bool isComplete() const { return complete; }
  bool hasParent() const { return bool(assetParent); }
  bool hasAppeared() const { return appeared; }
  Ref<InventoryObjectCollection> GetParent() const { return assetParent; }
  const std::string& GetInteractableName() const { return interactableName; }

  std::string interactableName;
  int completeIndex = 1;  // parts still needed

 private:
  void OnEnable() override;
  void OnStart() override { OfferToHintHand(); }
  void OnDisable() override;
  void OfferToHintHand();
  void Appear();
  void SetAssetComplete();
  void SetMainCraftObjectDelay();
  void isCountable();
  void InvokeSetTextWithDelay();
  void SetText();

  bool hasCounter = false;
  Ref<Label> amountText;
  Ref<Node> mainCraftingObjectIndicator;

  List<Ref<InventoryObject>> inventoryObjects;
  Ref<InventoryObjectCollection> assetParent;
  bool complete = false;
  int maxAmount = 1;
  bool appeared = false;
};

}  // namespace game::level
