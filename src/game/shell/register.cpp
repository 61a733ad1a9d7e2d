#include "game/register.h"
#include "game/shell/sound/mixer_controller.h"
#include "game/shell/sound/sound_components.h"
#include "game/shell/visual/bezier_curve_transform_animation.h"
#include "game/shell/visual/blur_renderer.h"
#include "game/shell/visual/fade_in_out.h"
#include "game/shell/visual/image_fade.h"
#include "game/shell/visual/scene_helpers.h"
#include "game/shell/visual/screen_fitting.h"

namespace game::shell {

void Register([[maybe_unused]] Registry& registry) {
  // One line for each file.
  registry.Add<SoundManager, MixerController>();
  registry.Add<AnimationSounds, Fake3dAudioSource, MG_SoundEnabler, PlayStopSoundZZ>();
  registry.Add<BezierCurveTransformAnimation, BezierCurveTransformPathPoint>();
  registry.Add<BlurRenderer, ImageFade, CanvasGroupFade>();
  registry.Add<FadeInOutImage, FadeInOutSprite, FadeInOutText>();
  registry.Add<FixIphoneXCamera, FixIpadCanvas, OrtoFollowCamera>();
  registry.Add<WorldPointTracker, SetBoxColliderOffsetOrSize, BoxColliderSizeRectangle>();
  registry.Add<AttachToSpineCustom, LampSpeedController, AutoDestroyProp, Spinner>();
}

}  // namespace game::shell
