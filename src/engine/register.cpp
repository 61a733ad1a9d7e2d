#include "engine/register.h"

#include "engine/graphics/camera.h"
#include "engine/prelude.h"

namespace engine {

void Register(Registry& registry) {
  registry.Add<Template, TextAsset>();
  registry.Add<Camera>();
}

}  // namespace engine
