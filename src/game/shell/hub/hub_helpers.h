#pragma once

#include "game/prelude.h"

namespace game::shell {

// Hides something that has no place in the builds for certain stores.
class DisableIfPlatform : public Component {
 public:
  NESTED_ENUM(Platofrms, None, ANDROID_PRO, STEAM_STORE, AMAZON, SAMSUNG, GOOGLE_PLAY, IOS);

  static void Describe(Type<DisableIfPlatform>& type);

 private:
  static constexpr Platofrms currentPlatform = Platofrms::GOOGLE_PLAY;

  void OnEnable() override;

  List<Platofrms> platofrm;
};

// Darkens the screen through the animator on its node.
class DialogsDimController : public Component {
 public:
  static void Describe(Type<DialogsDimController>& type);

  void ShowDim();
  void HideDim();

  static inline Ref<DialogsDimController> instance;

 private:
  void OnCreate() override { instance = this; }
};

// Passes a name on to whatever content has bound to its event.
class ToggleObjectsController : public Component {
 public:
  using MyToggleEvent = CallbackList<std::string>;

  static void Describe(Type<ToggleObjectsController>& type);

  void ToggleObject(std::string objName) { toggleEvent(objName); }

  static inline Ref<ToggleObjectsController> instance;

  MyToggleEvent toggleEvent;

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace game::shell
