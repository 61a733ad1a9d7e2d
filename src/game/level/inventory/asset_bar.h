#pragma once

#include "game/prelude.h"

namespace engine {
class ScrollBar;
class ScrollView;
}  // namespace engine

namespace game::shell {
class ImageFade;
}

namespace game::level {

class InteractableCollection;
class InteractableObject;
class InventoryObjectCollection;

// The inventory bar. Every item of a level has its slot in the list from the start; collecting the
// item activates the slot, and using it up deactivates it. Active slots come first in the list.
// A node that stands for an item may be its slot or its scene twin, unless it is called `slot`.
class AssetBar : public Component {
 public:
  using Slot = InventoryObjectCollection;

  static void Describe(Type<AssetBar>& type);

  void Setup();
  void ShowAssetBar();
  void HideAssetBar();
  // Shows or hides the dark panel behind close-ups, and their exit buttons.
  void FadeBlackPanel(bool fade);

  void MoveToAssetbar(Ref<InteractableObject> item);
  // A crafted item keeps its place in the list; any other goes after the active ones.
  void ActivateAssetInAssetBar(Ref<Node> item, bool craftingObj);
  void AddAsset(Ref<Node> item);
  void RemoveAsset(Ref<Node> item);

  void Select(Ref<Node> slot, bool deselectIfSelected);
  void Deselect(bool fade);
  void InventoryObjectPulled();
  void InventoryObjectReleased();

  Ref<Slot> GetAssetInAssetbar(std::string_view name) const;
  Ref<Slot> GetAssetInAssetbar(const Ref<Node>& item) const;
  // The item's scene twin.
  Ref<InteractableCollection> GetAssetInInteractables(std::string_view name) const;
  Ref<InteractableCollection> GetAssetInInteractables(const Ref<Node>& slot) const;
  int GetAssetbarPositionID(const Ref<Node>& slot) const;
  int getNumberOfActiveAssets() const;
  // Where the item's slot is in the world; for a part, the slot of the whole.
  Vec3 GetPos(const Ref<Node>& item);
  // For a hint, a slot outside the window is scrolled into it, and the window's edge is returned.
  Vec3 returnPos(const Ref<Node>& slot, bool isHint);

  // The marker of the window's edge beyond which the slot lies; none for a visible slot.
  Ref<Node> EdgeHiding(const Node& slot) const;
  void MoveScrollBarToAsset(Ref<Slot> slot);
  void ArrowUp() { ScrollBySlots(1); }
  void ArrowDown() { ScrollBySlots(-1); }

  static inline Ref<AssetBar> instance;

  Ref<Node> selected;
  Ref<Node> closeZoomZone;
  Ref<Node> topPosition;
  Ref<Node> bottomPosition;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;

  void SelectAsset(Ref<Slot> slot);
  void DragStarted(Ref<Slot> slot);
  void DroppedOn(Ref<InteractableObject> dropped, Ref<InteractableObject> target);

  void SetShown(bool shown);
  Routine FadeBar(float from, float to);
  void EnableCloseZZButton();
  void DisableCloseZZButton();

  void GetAssetsInAssetbarOnStart();
  void FixDividers();
  void RemoveDividers();
  int getLastPositionInAssetbar() const;
  int SlotsOutOfSight() const { return getNumberOfActiveAssets() - numberOfAssetsSeen; }

  void ScrollBySlots(int slots);
  Routine ScrollTo(float value);
  void StartMovingToView(const Ref<Node>& slot);
  Routine MoveToView(Ref<Node> slot);
  Routine ScrollToNewSlot(Ref<Slot> slot);

  Ref<Node> assetDivider;
  Ref<Node> ContentObj;
  Ref<shell::ImageFade> select;
  Ref<shell::ImageFade> fadePanel;
  Ref<Node> closeZoomZone_2;
  int numberOfAssetsSeen = 3;
  Ref<Node> softMaskObject;
  Ref<ScrollView> scrollRect;
  Ref<ScrollBar> scrollBar;    // 1 shows the top of the list
  float assetbarSpeed = 0.4f;  // seconds for one arrow scroll

  List<Ref<Slot>> listOfAssets;
  RoutineHandle movingToView;
};

}  // namespace game::level
