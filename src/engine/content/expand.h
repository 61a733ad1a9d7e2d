#pragma once

#include "engine/core/json.h"

namespace engine {

class Assets;

// Replaces the templates, parameters, conditions and repeats in content by what they stand for.
// docs/engine.md describes the notation.
Result<Json> Expand(const Json& document, Assets& assets);

}  // namespace engine
