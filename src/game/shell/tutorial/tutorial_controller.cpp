/*
 * Leads a new player through lessons on three levels by showing a panel, opening the tutorial
 * dialog and announcing a reaction id to the level. LevelLoaded has to run first, because
 * ShowTutorial and the steps compare the level name that it keeps. Progress lives in stored
 * markers: one for completion, one for switching off and one for each finished level. The skipping
 * lesson starts from a solved minigame instead, through the signal that OnStart subscribes to.
 */
#include "game/shell/tutorial/tutorial_controller.h"

#include "engine/host/stored_settings.h"
#include "game/economy/hints/hint_hand_controller.h"
#include "game/economy/hints/hint_manager.h"
#include "game/level/reactions/reaction_controller.h"
#include "game/services/analytics/event_logging_controller.h"
#include "game/shell/hub/funnel_events.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/stored_keys.h"

namespace game::shell {
namespace {

using economy::HintManager;
using level::ReactionController;

constexpr float kFreeHintDelay = 4;  // seconds

// For Level_G_1 this is "TutorialShowedLevel_G_1". The keys outlive a run, so a changed prefix
// would make finished levels teach again.
std::string ShownKey(const std::string& levelName) { return "TutorialShowed" + levelName; }

}  // namespace

void TutorialController::Describe(Type<TutorialController>& type) {
  type.Fields(FIELD(tutSteps), FIELD(levelName), FIELD(skipTutorial), FIELD(SkipMgButton))
      .Operations(OPERATION(TutorialCompleted), OPERATION(CancelTutorial), OPERATION(ShowHintForC3),
                  OPERATION(ShowTutForLevel_G_1), OPERATION(ShowTutForLevel_F_2_Part2),
                  OPERATION(ShowTutStep), OPERATION(ShowTutorialDialog), OPERATION(ReturnLevelName),
                  OPERATION(SetLevelName))
      .Expects([](const TutorialController&, Expectations& expect) {
        for (const char* id :
             {kDisabledReaction, "tut_1_imp", "tut_2_dialog_imp", "tut_3_dialog_imp"})
          expect.Offers(level::kReactionIds, id);
      });
}

void TutorialController::OnCreate() {
  instance = this;
  // The marker is stored, so the tutorial stays completed in later runs even with this switch off
  // again.
  if (skipTutorial) TutorialCompleted();
}

void TutorialController::OnStart() {
  // Announce sends through this same signal, so the handler also hears this class's own ids and
  // has to ignore them.
  ReactionController::instance->hint.Add(
      this, [this](const std::string& id, level::CompletionType) { ShowTutStepFromReaction(id); });
}

bool TutorialController::IsOnTutorialLevel() const {
  return levelName == kHelpLevel || levelName == kItemLevel || levelName == kSkipLevel;
}

bool TutorialController::IsTutorialActive() const {
  return IsOnTutorialLevel() && !Stored().Has(keys::kTutorialCompleted);
}

bool TutorialController::IsTutorialDisabled() { return Stored().Has(keys::kTutorialDisabled); }

bool TutorialController::IsStillToTeach(std::string_view level) const {
  return levelName == level && !Stored().Has(ShownKey(levelName));
}

void TutorialController::Announce(const std::string& reactionId) {
  ReactionController::instance->hint(reactionId, level::CompletionType::Normal);
}

void TutorialController::LevelLoaded(std::string lvlName) {
  levelName = std::move(lvlName);
  if (levelName == kSkipLevel && IsTutorialDisabled()) Announce(kDisabledReaction);
  if (IsOnTutorialLevel() && !IsTutorialActive()) Announce(kDisabledReaction);
}

void TutorialController::ShowTutorial() {
  Log("ShowTutorial: {} : {} state: {}", levelName, BoolText(IsTutorialActive()),
      BoolText(IsTutorialDisabled()));
  // Tested before the switch-off marker, so the first lesson appears even when the tutorial is
  // disabled. Once finished, Level_C_3 falls through and leaves at the next line.
  if (IsStillToTeach(kHelpLevel)) return ShowTutForLevel_C_3();
  if (levelName != kItemLevel && levelName != kSkipLevel) return;
  if (IsTutorialDisabled()) {
    Announce(kDisabledReaction);
  } else if (IsStillToTeach(levelName)) {
    After(kFreeHintDelay, &TutorialController::ShowFreeHint);
  }
}

void TutorialController::LevelFinished() {
  // Has to run before TutorialCompleted on the last level: completion makes the tutorial inactive,
  // and the level would get no marker.
  if (IsTutorialActive()) Stored().SetString(ShownKey(levelName), "sss");
}

void TutorialController::TutorialCompleted() {
  Log("<color=white>TutorialCompleted</color>");
  Stored().SetString(keys::kTutorialCompleted, "sss");
  if (const auto logger = services::EventLoggingController::instance)
    logger->LogTutorialCompleted();
}

void TutorialController::CancelTutorial() { CancelAll(); }

void TutorialController::ShowTutForLevel_C_3() {
  // The panel is chosen before the dialog opens, and the dialog's back key relies on the step
  // number set here.
  ShowTutStep(0);
  ShowTutorialDialog();
  Announce("tut_1_imp");
  RecordFunnelEvent("ftu1_step_5_help_me_imp");
}

void TutorialController::ShowHintForC3() {
  After(kFreeHintDelay, &TutorialController::ShowFreeHint);
}

void TutorialController::ShowFreeHint() { HintManager::instance->TutorialHintButtonClicked(); }

void TutorialController::ShowTutForLevel_G_1() {
  if (!IsStillToTeach(kItemLevel)) return;
  ShowTutStep(1);
  After(0.5f, &TutorialController::ShowTutorialDialog);
  Announce("tut_2_dialog_imp");
}

void TutorialController::ShowTutStepFromReaction(const std::string& reactionId) {
  if (reactionId != "ant_mg_solved" || levelName != kSkipLevel) return;
  // The exchange stands last so that callOnce is used up only when the other tests pass; a
  // minigame solved on another level leaves it true.
  if (!IsTutorialActive() || IsTutorialDisabled() || !std::exchange(callOnce, false)) return;
  HintManager::instance->StopAndHoldHint();
  ShowTutForLevel_F_2();
}

void TutorialController::ShowTutForLevel_F_2() {
  if (!IsStillToTeach(kSkipLevel)) return;
  ShowTutStep(2);
  ShowTutorialDialog();
  Announce("tut_3_dialog_imp");
}

void TutorialController::ShowTutForLevel_F_2_Part2() {
  if (levelName != kSkipLevel || Stored().Has(ShownKey(levelName) + "part2")) return;
  Start(PointAtSkipButton());
}

Routine TutorialController::PointAtSkipButton() {
  // Ends the hold that began when the minigame was solved; the dialog's button leads here.
  HintManager::instance->AllowHint();
  co_await Seconds(0.3f);
  economy::HintHandController::instance->ShowPointerClickOnPosition(SkipMgButton, true, false);
}

void TutorialController::ShowTutStep(int step) {
  // Hiding all panels first leaves one visible, whichever was shown before. The step must be an
  // index into tutSteps.
  for (const Ref<Node>& panel : tutSteps) panel->SetActive(false);
  tutSteps[step]->SetActive(true);
  shownStep = step;
}

void TutorialController::ShowTutorialDialog() {
  UIManager::instance->showDialog(DialogIDs::TutorialDialog);
}

}  // namespace game::shell
