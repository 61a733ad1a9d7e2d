#include "support/game_test.h"

#include "app/build_info.h"
#include "engine/content/expand.h"
#include "lab/walk.h"

namespace tests {

GameTest::~GameTest() {
  player.Quit();
  EXPECT_THAT(player.errors, IsEmpty());
}

Result<> GameTest::Walk(std::string_view script) {
  return lab::RunWalk(player, script, app::SourceFolder() + "/script");
}

Ref<Node> GameTest::Build(std::string_view json) {
  Assets& assets = player.Game().GetAssets();
  const auto scene = New<Template>();
  scene->node = *Expand(*Json::Parse(json, "test"), assets);
  return scene->Instantiate();
}

}  // namespace tests
