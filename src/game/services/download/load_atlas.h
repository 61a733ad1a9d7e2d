#pragma once

#include "engine/content/delivery.h"
#include "engine/graphics/image.h"
#include "game/prelude.h"

namespace game::services {

// Answers a request for a sheet of sprites from the delivered content.
class LoadAtlas : public Component {
 public:
  static void Describe(Type<LoadAtlas>& type) { type.Operations(OPERATION(RequestAtlas)); }

  Ref<Image> RequestAtlas(const std::string& nameOfAtlas) {
    Log("nameOfAtlas: {}", nameOfAtlas);
    return Content().Load<Image>(nameOfAtlas);
  }
};

}  // namespace game::services
