#pragma once

#include "engine/prelude.h"

namespace app {

inline constexpr const char* kMainScene = "main.json";

// Every type of the engine and of the game.
const engine::Registry& GameRegistry();

// Builds the main scene in the running World, which sets the game going.
engine::Result<> StartGame(const std::string& mainScene = kMainScene);

// "1280x720", as a command line or a walk gives it.
std::optional<engine::IVec2> ParseScreenSize(std::string_view text);

}  // namespace app
