#pragma once

#include "game/level/camera/background.h"
#include "game/level/zoom/zoom_zone_tree.h"

namespace engine {
class BoxCollider;
class Material;
}  // namespace engine

namespace game::level {

class InventoryObjectCollection;
class ZoomZoneClickObject;

// The id that stands for the room itself, outside every close-up.
inline constexpr std::string_view kNoZoomZone = "default";
// Carried by everything inside the top close-up; only these take drops while it is open.
inline constexpr std::string_view kTopZoneTag = "colliderTag";
// Seconds into its grow or fade below which a close-up counts as closed.
inline constexpr float kLeastZoneTime = 0.01f;

// Keeps the stack of open close-ups, crafts items in them, and leads the hint hand through them.
// Its own collider lies between the top close-up and everything else.
class ZoomZoneController : public Background {
 public:
  using Zone = ZoomZoneClickObject;

  static void Describe(Type<ZoomZoneController>& type);

  void Setup();

  // The zone grows out of the world point `from`. An open crafting zone closes first.
  void FindZoomZoneAndOpen(std::string_view id, Vec3 from, bool closeOthers);
  // Unless `isActiveZoomZone`, a closed zone that is its own opener takes no more taps.
  void CloseLastZoomZone(bool isActiveZoomZone);
  // Closes every zone in turn, or only the top one, and then opens `zzco` if there is one.
  void CloseAllZoomZones(Ref<Zone> zzco, bool isActiveZoomZone, bool closeAllDefault);
  void CloseButtonZoomZoneClicked();
  void DisableCloseZoomZoneForDuration(float seconds);
  void BlockClosingZoomZone(bool blocked) { blockClosingZoomZone = blocked; }
  void UnblockClosingZoomZone() { blockClosingZoomZone = false; }
  void SetMoving(bool value) { moving = value; }
  void StopFadeCoroutine();

  bool isSomethingOpened() const;
  bool isZoomZoneOpened(const Ref<Zone>& zone) const;
  bool isCraftingZoneOpened() const;
  bool isLastZoomZoneCraftingObj() const { return isCraftingZoneOpened(); }
  bool isMoving() const { return moving; }
  std::string GetOpenedZoomZoneId() const;
  std::string GetOpenedZoomZoneCraftingId() const;
  float GetOpenedZoomZoneCraftsIntoDelay() const;
  // The zone's root.
  Ref<Node> GetZoomZone(std::string_view id) const;
  bool CheckIfCraftingAsset(std::string_view name) const;

  // For a zone that starts to open or to close.
  void Add(Ref<Zone> zone);
  void Remove(Ref<Zone> zone);

  // Hints. An empty id, like "default", leads out of every zone.
  void GetZoomZoneTree();
  void GoToZoomZone(std::string_view id);
  void CheckCurrentZoomZone();
  std::string GetParentName(std::string_view name) const { return tree.GetParentName(name); }
  // The openers from the room down to that zone.
  ZoomZoneTree::Path PathTo(std::string_view id) const { return tree.FindZoomZoneDestination(id); }

  static inline Ref<ZoomZoneController> instance;

  List<Ref<Zone>> zoomZones;  // open, bottom first
  Ref<Material> defaultMaterial;
  float fadeSpeed = 0.2f;  // seconds
  bool useCustomPositionForCloseButton = false;
  bool moving = false;  // while set, nothing opens or closes
  bool goToZoomZoneHint = false;

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<Zone> TopZone() const;
  bool CanClose() const;
  void AfterStackChange();
  void SetOpenedZoomZoneTag();
  void CheckZoomZoneSpriteLayer();
  void FixZoomZonesZPosition(const Ref<Zone>& front);
  void CheckIfMinigame();

  Routine FadeIn(Ref<Material> material);
  Routine FadeOut(Ref<Material> material);
  void CheckNeedToCloseAgain();
  void NeedToCloseAgain();
  void OpenAfter();

  void AssetCrafted(Ref<InventoryObjectCollection> item);
  Routine Craft(Ref<InventoryObjectCollection> item);

  void CheckGoToZoomZoneHint();
  void FoundZoomZone();
  bool CheckIfDone() const;
  bool IsOnPath() const;

  List<Ref<Material>> materials;  // one for each depth
  Ref<Node> contentObj;
  float offset = 4;  // the depth between the blocker and a zone's content

  Ref<BoxCollider> blocker;
  RoutineHandle fadingIn;
  RoutineHandle fadingOut;
  Ref<Zone> openAfter;
  bool closeAll = false;
  bool blockClosingZoomZone = false;
  ZoomZoneTree tree;
  ZoomZoneTree::Path zoomZoneDestinationList;
};

}  // namespace game::level
