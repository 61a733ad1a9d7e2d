/*
 * Runs timed fades as routines that move one shared progress, in seconds, up or down and turn it
 * into an alpha. Either direction stops the running routine first, as two at once would pull the
 * progress both ways.
 */
#include "game/shell/visual/image_fade.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/picture.h"

namespace game::shell {

void TimedFade::Describe(Type<TimedFade>& type) {
  type.Fields(FIELD(secondsToFade), FIELD(maxAlpha), FIELD(lerpValue))
      .Operations(OPERATION(FadeIn), OPERATION(FadeOut), OPERATION(StopFadeCorotuine),
                  OPERATION(SetImageAlpha));
}

void TimedFade::FadeIn() {
  StopFadeCorotuine();
  tempCoroutine = Start(Rise());
}

void TimedFade::FadeOut() {
  StopFadeCorotuine();
  tempCoroutine = Start(Fall());
}

Routine TimedFade::Rise() {
  while (lerpValue <= secondsToFade) {
    ShowProgress();
    lerpValue += DeltaTime();
    co_await NextFrame();
  }
  SetImageAlpha(GetMaxAlpha());
}

Routine TimedFade::Fall() {
  while (lerpValue > 0) {
    ShowProgress();
    lerpValue -= DeltaTime();
    co_await NextFrame();
  }
  SetImageAlpha(0);
}

void TimedFade::ShowProgress() {
  // With `secondsToFade` at 2 and the progress at 0.5, an ImageFade whose `maxAlpha` is 204 shows
  // 0.25 * 0.8 = 0.2.
  SetImageAlpha(Lerp(0, GetMaxAlpha(), InverseLerp(0, secondsToFade, lerpValue)));
}

void ImageFade::SetImageAlpha(float alpha) { node->Get<Picture>()->color.a = alpha; }

void CanvasGroupFade::SetImageAlpha(float alpha) { node->Get<CanvasGroup>()->alpha = alpha; }

}  // namespace game::shell
