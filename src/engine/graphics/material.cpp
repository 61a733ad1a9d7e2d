/*
 * Lists a material's colour, blend, outline and texture settings in its type description.
 */
#include "engine/graphics/material.h"

namespace engine {

void Material::Describe(Type<Material>& type) {
  type.Fields(FIELD(color), FIELD(blend), FIELD(outlineColor), FIELD(outlineWidth), FIELD(texture),
              FIELD(blur));
}

}  // namespace engine
