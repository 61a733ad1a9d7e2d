#pragma once

#include "game/level/interaction/interactable_collection.h"

namespace engine {
class Camera;
}

namespace game::level {

class InventoryObjectCollection;

// The node above all of a level's named objects: indexes them, shakes them, and brings an
// inventory item's twin out to be dragged.
class InteractionController : public Component {
 public:
  static void Describe(Type<InteractionController>& type);

  void Setup() { shakeObjects.clear(); }
  void SetupInteractableCollections();
  // The first named object below this node, active or not; none if there is none.
  Ref<InteractableCollection> FindInteractable(std::string_view interactableName) const;
  Ref<InteractableCollection> RaycastInteractable(Vec3 position) const;

  void RegisterForShake(Ref<InteractableCollection> collection) { shakeObjects.Add(collection); }
  void CameraShaked();
  void StartDraggingFromInventory(Ref<InventoryObjectCollection> slot);

  static inline Ref<InteractionController> instance;

  Ref<Camera> interactionCamera;
  Ref<Camera> staticCamera;  // does not follow the view
  Ref<InteractableCollection> activeInteractableCollection;
  Ref<Node> dragObject;
  List<Ref<InteractableCollection>> shakeObjects;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override { SetupInteractableCollections(); }
};

}  // namespace game::level
