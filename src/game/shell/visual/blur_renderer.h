#pragma once

#include "game/prelude.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace engine

namespace game::shell {

// Blurs the room behind dialogs: a second camera draws it into a texture, and the material that
// shows that texture fades in and out.
class BlurRenderer : public Component {
 public:
  static void Describe(Type<BlurRenderer>& type);

  void ShowBlur();
  void HideBlur();
  // For a change of level, during which the closing dialog would otherwise lift the blur.
  void ShowBlurAndDisableNextHideBlur();

  static inline Ref<BlurRenderer> instance;  // set at start, not at creation

  bool blurActive = false;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void CreateTexture();
  void StartFade(float alpha);
  Routine Fade(float alpha);

  Ref<Camera> blurCamera;
  Ref<Material> blurMaterial;
  float maxTextureSize = 1024;  // the texture's width, in pixels
  Color resetColor = Color::Clear();
  bool disableBlur = false;  // only dims

  Color matColor = Color::Clear();
  bool hideBlurEnabled = true;
  RoutineHandle fade;
};

}  // namespace game::shell
