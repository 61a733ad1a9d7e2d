#include "lab/aim.h"

#include "engine/graphics/camera.h"
#include "engine/physics/queries.h"
#include "support/engine_test.h"

namespace tests {
namespace {

using AimTest = EngineTest;

TEST_F(AimTest, FindsThePartOfAColliderThatAFingerCanReach) {
  const Ref<Node> room = Build(R"({"children": [
      {"tag": "MainCamera", "position": [0, 0, -10], "components": ["Camera"]},
      {"name": "Cup", "components": [{"type": "PolygonCollider", "points":
        [[1, 1], [4, 1], [4, 4], [3.8, 4], [3.8, 1.2], [1.2, 1.2], [1.2, 4], [1, 4]]}]},
      {"name": "Tray", "position": [-3, 0], "components": [{"type": "BoxCollider", "size": 3}]},
      {"name": "Key", "position": [-3, 0, -1], "components": ["BoxCollider"]},
      {"name": "Rug", "position": [0, -6], "components": [{"type": "BoxCollider", "size": 3}]}]})");
  const auto aimAt = [&](const char* name, lab::Aim aim) {
    return Vec2(Camera::Main()->ScreenToWorld(lab::ScreenPointOf(*room->Find(name), aim)));
  };
  for (const char* name : {"Cup", "Tray", "Key", "Rug"}) {
    EXPECT_EQ(HitAt(aimAt(name, lab::Aim::ToTouch)).GetNode(), room->Find(name)) << name;
  }
  EXPECT_GE(aimAt("Rug", lab::Aim::ToTouch).y, -5);
  EXPECT_LT(Distance(aimAt("Tray", lab::Aim::ToDrop), Vec2(-3, 0)), 1e-4f);
}

}  // namespace
}  // namespace tests
