#pragma once

#include "engine/prelude.h"

namespace engine {

// The scene's sorting layers, from back to front. Without it all renderers share one layer.
class SortingLayers : public Component {
 public:
  static void Describe(Type<SortingLayers>& type) { type.Fields(FIELD(names)); }

  static inline Ref<SortingLayers> instance;

  List<std::string> names;

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace engine
