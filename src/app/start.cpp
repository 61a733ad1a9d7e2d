#include "app/start.h"

#include "engine/register.h"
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
  return Done();
}

}  // namespace app
