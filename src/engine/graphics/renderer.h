#pragma once

#include <string>

#include "engine/graphics/material.h"
#include "engine/prelude.h"

namespace engine {

class Camera;
class Painter;

ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);

// Anything that is drawn. Each camera draws the running renderers that it sees by sorting layer,
// then by order, then from far to near, then in authored order.
// A subclass that overrides OnEnable or OnDisable must call this class's.
class Renderer : public Component {
 public:
  static void Describe(Type<Renderer>& type);

  // In the node's own space, and the upright rectangle around that in the world.
  virtual Rect LocalBounds() const { return {}; }
  virtual Rect Bounds() const { return Apply(node->WorldMatrix(), LocalBounds()); }

  // By default: the camera sees the node's layer, and the node is not behind it.
  virtual bool IsSeenBy(const Camera& camera) const;
  virtual bool IsMask() const { return false; }
  // Emits quads, back to front. The painter comes set to this renderer's node, material and mask
  // interaction. Runs only while a platform draws, so no game logic may depend on it.
  virtual void Draw(Painter& painter) = 0;

  // Swaps the shared material for a copy that is this renderer's alone, unless it has that already.
  Material& OwnMaterial();

  void OnEnable() override;
  void OnDisable() override;

  std::string sortingLayer = "Default";  // one of the scene's SortingLayers
  int order = 0;
  Ref<Material> material;  // none draws plainly
  MaskInteraction maskInteraction = MaskInteraction::None;

 private:
  friend class Stage;

  Ref<Material> ownMaterial;
  int stageSlot = -1;
};

}  // namespace engine
