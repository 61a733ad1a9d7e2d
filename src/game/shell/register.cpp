/*
 * Hands the shell's component and asset types to a registry in one function. The calls carry
 * nothing but types, as template arguments, so what a type offers is told by the type itself, as
 * in the static Describe of ChooseLevelDialog or LoadingPanel. Whoever adds a type must include
 * the header that declares it and name it in one of the calls.
 */
#include "game/register.h"
#include "game/shell/dialogs/reset_dialogs.h"
#include "game/shell/dialogs/settings_dialogs.h"
#include "game/shell/dialogs/small_dialogs.h"
#include "game/shell/hub/button_action.h"
#include "game/shell/hub/dialog_instance.h"
#include "game/shell/hub/hub_helpers.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/intro/intro_controller.h"
#include "game/shell/localization/choose_language_dialog.h"
#include "game/shell/localization/language_manager.h"
#include "game/shell/localization/localize_me.h"
#include "game/shell/screens/choose_level_dialog.h"
#include "game/shell/screens/gameplay_screen.h"
#include "game/shell/screens/loading_panel.h"
#include "game/shell/screens/main_menu_screen.h"
#include "game/shell/screens/save_notice.h"
#include "game/shell/screens/scroll_arrows.h"
#include "game/shell/sound/mixer_controller.h"
#include "game/shell/sound/sound_components.h"
#include "game/shell/tutorial/tutorial_controller.h"
#include "game/shell/tutorial/tutorial_dialogs.h"
#include "game/shell/visual/bezier_curve_transform_animation.h"
#include "game/shell/visual/blur_renderer.h"
#include "game/shell/visual/fade_in_out.h"
#include "game/shell/visual/image_fade.h"
#include "game/shell/visual/scene_helpers.h"
#include "game/shell/visual/screen_fitting.h"

namespace game::shell {

// The registry belongs to the caller and is filled in place; nothing is returned or kept here. The
// attribute merely silences a warning about an unused parameter, and has no effect while the calls
// below use it.
void Register([[maybe_unused]] Registry& registry) {
  // One line for each file.
  registry.Add<UIManager, DialogInstance, ButtonAction>();
  registry.Add<DisableIfPlatform, DialogsDimController, ToggleObjectsController>();
  // Types from several headers share this call: LoadingPanel and GameplayScreen are declared in
  // files of their own.
  registry.Add<LoadingPanel, GameplayScreen, MainMenuScreen, MainMenuScreenButtonAnimations>();
  registry.Add<ChooseLevelDialog, ChooseLevelButton>();
  registry.Add<SaveNotice>();
  // ChooseLevelDialog fetches PzChoseLevelButtonsActions from its own node by type, and leaves the
  // scroll position alone when it finds none.
  registry.Add<PzScrollViewControl, PzChoseLevelButtonsActions>();
  registry.Add<MainSettingsDialog, SettingsDialog, PzResetLevelDialog, PzResetProgressDialog>();
  registry.Add<PzQuitDialog, SkipPuzzleDialog, QuitTempFix, NoMoreLevelsDialog>();
  registry.Add<Rate1Dialog, Rate2Dialog, CreditsDialog, PauseDialog>();
  // Assets go through the same call as components: ScriptableTextContainer and LanguagesSO derive
  // from Asset, LoadingPanel from Component.
  registry.Add<ScriptableText, ScriptableTextContainer, LanguagesSO>();
  registry.Add<LanguageManager, LocalizeMe, OnlyLocalizeFont>();
  registry.Add<ChooseLanguageDialog, LanguageButton, TestLocalization>();
  registry.Add<TutorialController, TutorialDialog, DisableTutorialDialog, TutorialCompleteDialog>();
  registry.Add<IntroController, IntroPanel, FillTextCharByChar>();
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
