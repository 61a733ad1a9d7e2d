#pragma once

#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game::shell {

// A wider screen gets bars at its sides.
inline constexpr float kWidestAspect = 2.415459f;

// Puts bars beside its camera's view on screens that are narrower or wider than the rooms allow.
class FixIphoneXCamera : public Component {
  void OnFrame() override;
  double SecondsToFrameWork() const override { return kNever; }

  IVec2 lastResolution;
};

// Makes its canvas fit the height on wide screens, and balance width and height on squarer ones.
class FixIpadCanvas : public Component {
  void OnCreate() override;
};

// Keeps its camera's view as high as another's.
class OrtoFollowCamera : public Component {
 public:
  static void Describe(Type<OrtoFollowCamera>& type);

 private:
  void OnLateFrame() override;
  double SecondsToFrameWork() const override { return kNever; }

  Ref<Camera> cameraToFollow;
};

}  // namespace game::shell
