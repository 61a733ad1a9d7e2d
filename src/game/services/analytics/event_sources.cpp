/*
 * Feeds analytics from the scene: steps of a level, clicks on buttons, and the start of two of the
 * services. Level steps arrive as reactions and are let through in list order, while clicks are
 * mapped from the button's type to a fixed event name and then filtered by where they happened.
 * Both paths end in EventLoggingController and do nothing more if it is absent; the starters talk
 * to Analytics directly. The social controller also stops the game clock while the game is hidden.
 */
#include "game/services/analytics/event_sources.h"

#include "engine/host/analytics.h"
#include "engine/host/configuration.h"
#include "engine/ui/button.h"
#include "game/level/progress/level_manager.h"
#include "game/services/analytics/event_logging_controller.h"
#include "game/shell/hub/ui_manager.h"

namespace game::services {
namespace {

// By ButtonType; the types after these report nothing.
const List<const char*> kButtonEvents{"shop_btn_home_scr_cl",
                                      "levels_home_scr_cl",
                                      "daily_reward_home_scr_cl",
                                      "leaderboard_btn_cl",
                                      "achievements_btn_cl",
                                      "more_games_home_scr_cl",
                                      "settings_home_scr_btn_cl",
                                      "settings_gameplay_btn_cl",
                                      "exit_btn_settings_cl",
                                      "sound_btn_settings_cl",
                                      "music_btn_settings_cl",
                                      "restart_btn_settings_cl",
                                      "close_btn_settings_cl",
                                      "help_btn_cl",
                                      "hint_btn_cl",
                                      "skip_level_btn_cl",
                                      "skip_minigame_btn_cl"};

}  // namespace

void SingleLevelEvent::Describe(Type<SingleLevelEvent>& type) {
  type.Fields(FIELD(reactionId), FIELD(stepName), FIELD(logToFirebase), FIELD(logToFlurry),
              FIELD(eventLogged), FIELD(Foldout))
      .Expects([](const SingleLevelEvent& self, Expectations& expect) {
        expect.Uses(level::kReactionIds, self.reactionId);
      });
}

void LevelEvents::Describe(Type<LevelEvents>& type) {
  type.Fields(FIELD(levelEvents)).Operations(OPERATION(SetUpLogger));
}

void LevelEvents::OnStart() {
  // The reaction controller must exist by the time this component starts, as it is used directly.
  level::ReactionController::instance->hint.Add(this, &LevelEvents::ReactionListener);
}

void LevelEvents::ReactionListener(const std::string& reaction,
                                   level::CompletionType completionType) {
  // Another type of completion does not mark the step, so the steps after it stay blocked until a
  // normal one comes.
  if (completionType != level::CompletionType::Normal) return;
  if (!CanLogEventForReaction(reaction)) return Log("Log_Event, FAILED : {}", reaction);
  // The check above has just pointed nextLogIndex at the matching step, so it is a valid index
  // here.
  SingleLevelEvent& step = levelEvents[nextLogIndex];
  const auto logger = EventLoggingController::instance;
  // The exchange stands first so that the step is marked even without a logger: its successors are
  // then free to report, but the step itself is not sent later.
  if (std::exchange(step.eventLogged, true) || !logger) return;

  const std::string event = "details_" + level::LevelManager::instance->singleLevel->levelName;
  // Flurry wins when both flags are set. With neither set, the step sends nothing but still counts
  // for the order.
  if (step.logToFlurry) {
    logger->LogFlurrySteps(event, step.stepName);
  } else if (step.logToFirebase) {
    logger->LogujFirebaseParam(event, step.stepName);
  }
}

// Finds the first step with this reaction, keeps its index or -1, and accepts it if every step
// before it is logged. With steps A, B and C and just A logged, B passes and C is refused. A
// passes again too, and the caller stops it by its own flag.
bool LevelEvents::CanLogEventForReaction(const std::string& reaction) {
  const auto step = std::find_if(levelEvents.begin(), levelEvents.end(),
                                 [&](const auto& other) { return other.reactionId == reaction; });
  nextLogIndex = step == levelEvents.end() ? -1 : static_cast<int>(step - levelEvents.begin());
  return nextLogIndex >= 0 &&
         std::all_of(levelEvents.begin(), step, std::mem_fn(&SingleLevelEvent::eventLogged));
}

void LogMainMenuScreenButtons::Describe(Type<LogMainMenuScreenButtons>& type) {
  // In content "type" names the component itself.
  type.Fields(FIELD(buttonType))
      .Operations(OPERATION(ButtonClicked), OPERATION(LogClickButton), OPERATION(Level4HelpClick),
                  OPERATION(Level4HintClick));
}

void LogMainMenuScreenButtons::OnEnable() {
  if (const auto button = node->Get<Button>()) {
    // First, since the button's other listeners may open the next dialog or disable this.
    button->onClick.AddFirst(this, &LogMainMenuScreenButtons::ButtonClicked);
  }
}

void LogMainMenuScreenButtons::OnDisable() {
  // Without this, each time the component was enabled again it would add one more listener and
  // report a click once more.
  if (const auto button = node->Get<Button>()) button->onClick.RemoveAll(this);
}

void LogMainMenuScreenButtons::ButtonClicked() {
  // The type's position selects the event name, so the list and the enum must keep the same order.
  // Types from Default onwards have no entry and stop at the next line.
  const int index = static_cast<int>(buttonType);
  if (!kButtonEvents.HasIndex(index)) return;
  // Splits the enum at its last menu entry, so the order of the types matters here too:
  // Achievements_btn counts as menu, Hint_btn as gameplay.
  const bool inMenu = buttonType <= ButtonType::Settings_home_scr;
  LogClickButton(kButtonEvents[index],
                 inMenu ? MainMenuOrGameplay::MainMenu : MainMenuOrGameplay::GamePlay);
}

void LogMainMenuScreenButtons::LogClickButton(const std::string& log, MainMenuOrGameplay position) {
  // Gameplay clicks count unconditionally and do not touch the UI manager. Menu clicks count if
  // the main menu was the last dialog opened.
  const bool counts = position == MainMenuOrGameplay::GamePlay ||
                      shell::UIManager::instance->lastOpenedDialog == shell::DialogIDs::MainMenu;
  if (counts && EventLoggingController::instance)
    EventLoggingController::instance->LogujFirebase(log);
}

void FlurryStart::OnStart() {
  Outside<Analytics>().Start(AnalyticsService::Steps, Outside<Configuration>().analyticsKey);
  initialized = true;
}

void FacebookController::Describe(Type<FacebookController>& type) {
  type.Operations(OPERATION(InitCallback), OPERATION(OnHideGame));
}

void FacebookController::OnCreate() {
  if (instance) {
    node->DestroyNow();
  } else {
    instance = this;
  }
  Analytics& analytics = Outside<Analytics>();
  if (analytics.IsReady(AnalyticsService::Social)) {
    Log("Facebook APP ACTIVATE");
  } else {
    Log("Facebook APP INITIALIZE");
    analytics.Start(AnalyticsService::Social);
  }
  InitCallback();
}

void FacebookController::InitCallback() {
  Analytics& analytics = Outside<Analytics>();
  if (!analytics.IsReady(AnalyticsService::Social)) {
    return Log("Failed to Initialize the Facebook SDK");
  }
  analytics.Send(AnalyticsService::Social, "app_activated");
}

// The saved scale doubles as the mark that the game is hidden. Without that test a second hide
// would save 0, and showing the game would leave it frozen. From a scale of 0.5, hide, hide and
// show give 0, 0 and 0.5, while a show with no hide before it changes nothing.
void FacebookController::OnHideGame(bool isGameShown) {
  float& timeScale = World::Current().clock.timeScale;
  if (!isGameShown && !tempTimescale) tempTimescale = std::exchange(timeScale, 0);
  if (isGameShown && tempTimescale) timeScale = *std::exchange(tempTimescale, std::nullopt);
}

}  // namespace game::services
