#pragma once

#include <future>
#include <memory>

#include "engine/prelude.h"

namespace app {

inline constexpr const char* kMainScene = "main.json";

// Every type of the engine and of the game.
const engine::Registry& GameRegistry();

// Builds the main scene in the running World, which sets the game going, and lets go of its
// file, which is built only once.
engine::Result<> StartGame(const std::string& mainScene = kMainScene);

// A World with the main scene built in it, or the reason why the scene could not be built.
struct StartedGame {
  std::unique_ptr<engine::World> world;
  engine::Result<> started = engine::Done();
};

// Makes the World and builds the main scene on a thread of their own, so that the caller can open
// the window meanwhile: the scene needs no window, and each takes about as long as the other. The
// host must have all its services by then. Until the future is ready nothing else may touch the
// World or the host; then both are the caller's, and the World is to be run on the caller's thread.
std::future<StartedGame> StartGameAside(engine::Host& host, engine::IVec2 screenSize,
                                        std::uint64_t seed);

// "1280x720", as a command line or a walk gives it.
std::optional<engine::IVec2> ParseScreenSize(std::string_view text);

}  // namespace app
