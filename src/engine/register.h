#pragma once

namespace engine {

class Registry;

// Adds the engine's own components and assets.
void Register(Registry& registry);

}  // namespace engine
