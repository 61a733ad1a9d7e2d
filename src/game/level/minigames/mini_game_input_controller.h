#pragma once

#include "engine/physics/queries.h"
#include "game/prelude.h"

namespace game::level {

// The base of every puzzle. While enabled it hears each touch on the whole screen, in pixels with
// z = 0. An override of OnEnable, OnDisable or MiniGameSkipped calls this class's.
class MiniGameInputController : public Component {
 public:
  static void Describe(Type<MiniGameInputController>& type);

  void OnEnable() override;
  void OnDisable() override;
  virtual void Pressed(Vec3 /*position*/, const Hit& /*hitObject*/) {}
  virtual void Holding(Vec3 /*position*/) {}
  virtual void Released(Vec3 /*position*/, bool /*isClick*/, const Hit& /*releasedObject*/) {}
  // Every enabled puzzle is told, whichever minigame was skipped.
  virtual void MiniGameSkipped(const std::string& miniGameId);

  bool isAnimationActive = false;  // keeps the close-up from being closed
  std::string actualMiniGameID;    // its name in analytics
};

}  // namespace game::level
