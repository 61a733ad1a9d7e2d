/*
 * Makes the World and its main scene, and checks sizes given as text. StartGameAside runs the
 * whole start on another thread: the World comes first, then its screen size, then StartGame,
 * which builds into that World. A failed scene still hands back the World, with the reason beside
 * it.
 */
#include "app/start.h"

#include "engine/register.h"
#include "game/level/progress/level_order.h"
#include "game/register.h"

namespace app {

using namespace engine;

const Registry& GameRegistry() {
  static const auto registry = [] {
    auto made = std::make_unique<Registry>();
    engine::Register(*made);
    game::Register(*made);
    return made;
  }();
  return *registry;
}

Result<> StartGame(const std::string& mainScene) {
  const Result<Asset*> scene = CurrentAssets().Load(mainScene, TypeOf<Template>());
  if (!scene) return Failure{scene.Error()};
  static_cast<Template*>(*scene)->Instantiate();
  // It is built once, and its expanded tree would hold megabytes for the rest of the run.
  CurrentAssets().Unload(mainScene);
  // Without a room there is nothing to show but the loading panel.
  const auto order = game::level::LevelOrder::instance;
  // A scene without a LevelOrder passes; only an order with an empty list is refused.
  if (order && order->defaultLevels.empty()) {
    return Failure{fmt::format("{}: {}", mainScene, game::level::LevelOrder::kNoRooms)};
  }
  return Done();
}

std::future<StartedGame> StartGameAside(Host& host, IVec2 screenSize, std::uint64_t seed) {
  return std::async(std::launch::async, [&host, screenSize, seed] {
    StartedGame game{std::make_unique<World>(GameRegistry(), host, seed)};
    game.world->screen.size = screenSize;
    game.started = StartGame();
    return game;
  });
}

std::optional<IVec2> ParseScreenSize(std::string_view text) {
  constexpr int kLongestSide = 16384;
  const List<std::string> sides = Split(text, 'x');
  // Text that is no number becomes 0 and fails the range check. "1280" alone would read as 1280 by
  // 1280, so the count of sides must be tested too.
  const IVec2 size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
  const bool sound = std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= kLongestSide;
  return sides.Count() == 2 && sound ? std::optional(size) : std::nullopt;
}

}  // namespace app
