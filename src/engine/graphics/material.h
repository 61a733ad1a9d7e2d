#pragma once

#include "engine/graphics/texture.h"
#include "engine/prelude.h"

namespace engine {

ENUM(Blend, Normal, Additive);

// How things are drawn. It is shared, so changing it changes everything that uses it.
class Material : public Asset {
 public:
  static void Describe(Type<Material>& type);

  Color color;  // multiplies its users' colours, alpha included
  Blend blend = Blend::Normal;
  Color outlineColor = Color::Clear();  // drawn around an image's shape
  float outlineWidth = 4;               // in the image's pixels
  Ref<RenderTexture> texture;  // if set, its users are windows onto this picture of the view
  float blur = 0;              // radius on `texture`, as a fraction of its height
};

}  // namespace engine
