/*
 * Keeps a renderer on the current World's Stage while it is enabled, and gives it a material of
 * its own on demand.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/stage.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type) {
  type.Fields(FIELD(sortingLayer), FIELD(order), FIELD(material), FIELD(maskInteraction));
}

bool Renderer::IsSeenBy(const Camera& camera) const {
  return camera.Sees(*node) && node->Position().z >= camera.node->Position().z;
}

Material& Renderer::OwnMaterial() {
  // Also true when another material was assigned after an earlier copy, which is then copied
  // afresh. With no material, the new one keeps its defaults.
  if (!material || material != ownMaterial) {
    const std::shared_ptr<Material> copy = New<Material>();
    if (material) TypeOf<Material>().Copy(AsOwner(*copy), AsOwner(*material), {});
    // The local pointer ends with this block, so the node takes ownership of the copy.
    node->Own(copy);
    material = ownMaterial = copy.get();
  }
  return *material;
}

void Renderer::OnEnable() { World::Current().Get<Stage>().Add(*this); }

void Renderer::OnDisable() { World::Current().Get<Stage>().Remove(*this); }

}  // namespace engine
