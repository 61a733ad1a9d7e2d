/*
 * Fades the alpha of one material that shows a second camera's picture. At the start it stores the
 * material's colour, makes the texture and shows the blur; showing and hiding then only pick the
 * alpha to fade to. A new fade stops the running one and sets out from the alpha the material has
 * at that moment, so a reversal does not jump.
 */
#include "game/shell/visual/blur_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"

namespace game::shell {
namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kDimmedAlpha = 0.65f;

}  // namespace

void BlurRenderer::Describe(Type<BlurRenderer>& type) {
  type.Fields(FIELD(blurCamera), FIELD(blurMaterial), FIELD(maxTextureSize), FIELD(blurActive),
              FIELD(resetColor), FIELD(disableBlur))
      .Operations(OPERATION(ShowBlur), OPERATION(HideBlur),
                  OPERATION(ShowBlurAndDisableNextHideBlur));
}

void BlurRenderer::OnStart() {
  instance = this;
  // Returning here leaves `matColor` at its default, which is then the colour that later fades
  // write.
  if (disableBlur) return;
  matColor = blurMaterial->color;
  CreateTexture();
  ShowBlur();
}

void BlurRenderer::OnDestroy() {
  if (blurMaterial) blurMaterial->color = resetColor;
}

void BlurRenderer::CreateTexture() {
  const Vec2 screen = CurrentScreen().size;
  const std::shared_ptr<RenderTexture> texture = New<RenderTexture>();
  // The height follows the screen's proportions: at a width of 1024, a 2048 by 1536 screen gives
  // 1024 / 2048 * 1536 = 768.
  texture->SetSize(
      {TruncateToInt(maxTextureSize), TruncateToInt(maxTextureSize / screen.x * screen.y)});
  node->Own(texture);
  blurCamera->target = blurMaterial->texture = texture.get();
}

void BlurRenderer::ShowBlur() {
  if (blurActive) return;
  blurActive = true;
  StartFade(disableBlur ? kDimmedAlpha : 1);
}

void BlurRenderer::HideBlur() {
  if (blurActive && hideBlurEnabled) {
    blurActive = false;
    StartFade(0);
  }
  // The block lasts for a single call, even one that found no blur to hide.
  hideBlurEnabled = true;
}

void BlurRenderer::ShowBlurAndDisableNextHideBlur() {
  ShowBlur();
  hideBlurEnabled = false;
}

void BlurRenderer::StartFade(float alpha) {
  fade.Stop();
  fade = Start(Fade(alpha));
}

Routine BlurRenderer::Fade(float alpha) {
  const float from = blurMaterial->color.a;
  for (float t = 0; t < kFadeSeconds;) {
    blurMaterial->color = matColor.WithAlpha(Lerp(from, alpha, t / kFadeSeconds));
    t += DeltaTime();
    co_await NextFrame();
  }
  blurMaterial->color = matColor.WithAlpha(alpha);
}

}  // namespace game::shell
