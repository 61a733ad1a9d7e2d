/*
 * Runs one level load from first fetch to open room. LoadLevel starts a routine that fills the
 * holders in turn and repeats the whole pass after a failure; once a pass succeeds,
 * LoadingFinished connects the content to the other managers, opens the room and tells LevelOrder.
 * The routines report through the shared flag allLoaded, while didShowNoInternet remembers an open
 * dialog. The caller sets singleLevel before LoadLevel. The welcome is a separate step:
 * LevelFinalyStarted may be called repeatedly and acts once the room is uncovered.
 */
#include "game/level/progress/level_manager.h"

#include "engine/content/delivery.h"
#include "engine/ui/label.h"
#include "game/economy/ads/ads_manager.h"
#include "game/economy/ads/in_game/in_game_ads_manager.h"
#include "game/economy/hints/hint_hand_controller.h"
#include "game/economy/hints/hint_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/level/camera/camera_move_controller.h"
#include "game/level/interaction/interaction_controller.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/progress/level_order.h"
#include "game/level/tasks/single_level_controller.h"
#include "game/level/zoom/zoom_zone_controller.h"
#include "game/services/analytics/event_logging_controller.h"
#include "game/services/download/asset_management_controller.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/screens/gameplay_screen.h"
#include "game/shell/screens/loading_panel.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/tutorial/tutorial_controller.h"
#include "game/shell/visual/blur_renderer.h"

namespace game::level {
namespace {

using economy::AdsManager;
using services::AssetManagementController;
using shell::DialogIDs;
using shell::GameplayScreen;
using shell::LoadingPanel;
using shell::UIManager;

// The pause between the last filled holder and LoadingFinished; IsLoading stays true throughout
// it.
constexpr float kSettleSeconds = 1;
constexpr float kRetrySeconds = 5;
constexpr float kBannerDelay = 0.1f;  // seconds in which a tutorial dialog may open first
constexpr int kLevelsWithStartEvent = 10;

void LoadSounds(const std::string& levelName) {
  const auto sounds = shell::SoundManager::instance;
  if (!sounds) return;
  shell::SoundManager::level_music_item = shell::SoundItem::None;
  sounds->LoadSoundsForLevel(levelName);
  sounds->LoadMusicForWorld(levelName);
}

// When the level chooser was the last dialog opened, the blur stays up, because the level has
// loaded behind that dialog.
void UncoverRoom() {
  const auto blur = shell::BlurRenderer::instance;
  if (blur && UIManager::instance->lastOpenedDialog != DialogIDs::ChooseLevel) blur->HideBlur();
  if (AdsManager::instance) AdsManager::instance->CheckBanner(false);
  if (const auto ads = economy::InGameAdsManager::instance) ads->CheckInGameAdsFromLoading();
}

// A tutorial dialog takes precedence, and the banner is then dropped for this start, not queued.
void ShowLevelBanner() {
  if (!GameplayScreen::instance) return;
  if (UIManager::instance->IsTutorialDialogActive()) {
    Log("<color=white>NE MOGU DA PRIKAZEM INFO</color>");
  } else {
    GameplayScreen::instance->ShowLevelInfo();
  }
}

void ReportLevelStarted(const std::string& levelName) {
  const auto logger = services::EventLoggingController::instance;
  if (!logger) return;
  logger->LogFlurrySteps("details_" + levelName, "000_level_started");
  const int index = LevelOrder::instance->startedLevelIndex;
  // The index counts from 0, so indexes 0 to 9 send this event and index 10 does not. It is the
  // level on the screen, so replaying an early level sends it again.
  if (index < kLevelsWithStartEvent) logger->LogujFirebaseLevelStarted(levelName, index);
}

}  // namespace

void LevelManager::Describe(Type<LevelManager>& type) {
  type.Fields(FIELD(levelInfoText), FIELD(singleLevel), FIELD(holders))
      .Operations(OPERATION(LoadLevel), OPERATION(DestroyCurrent),
                  OPERATION(DestroyCurrentImmediate), OPERATION(LevelFinalyStarted),
                  OPERATION(ResetLevelTasks), OPERATION(InitAndWaitUntilLoaded))
      .Expects([](const LevelManager&, Expectations& expect) {
        expect.Offers(kReactionIds, kLevelLoaded);
      });
}

// The signals are static and outlive this component, so whatever is added here must be removed in
// OnDisable, or enabling it again would log twice.
void LevelManager::OnEnable() {
  levelStarted.Add(this, [] {
    Log("<color=white>LEVEL STARTED LISTENER {}</color>",
        BoolText(UIManager::instance->IsGameplayOnlyActive()));
  });
  levelFinished.Add(this, [] { Log("<color=white>LEVEL FINISHED LISTENER</color>"); });
}

void LevelManager::OnDisable() {
  levelStarted.RemoveAll(this);
  levelFinished.RemoveAll(this);
}

void LevelManager::LoadLevel() {
  // This test has to come before the Stop and Cancel below, which make IsLoading false and would
  // leave the half-filled holders as they are.
  if (IsLoading()) DestroyCurrent();
  HideNoInternet();
  loading.Stop();
  Cancel(&LevelManager::LoadingFinished);
  InteractionController::instance->Setup();
  LoadingPanel::instance->ShowLoading();
  LoadSounds(singleLevel->levelName);
  loading = Start(LoadUntilComplete());
}

// A load has two phases: the routine itself, then the delayed LoadingFinished call. Testing the
// routine alone would report the load as over during the settling pause.
bool LevelManager::IsLoading() const {
  return loading.IsRunning() || IsPending(&LevelManager::LoadingFinished);
}

Routine LevelManager::LoadUntilComplete() {
  co_await FillHolders();
  while (!allLoaded) {
    ShowNoInternet();
    // A failed pass may have filled some holders. They are emptied before the retry, which fills
    // every holder again and would otherwise create those items twice.
    DestroyCurrentImmediate();
    co_await Seconds(kRetrySeconds);
    co_await FillHolders();
  }
  After(kSettleSeconds, &LevelManager::LoadingFinished);
}

// A holder that fails does not end the pass: the rest are still filled, and progress reaches 1
// even when allLoaded is false.
Routine LevelManager::FillHolders() {
  allLoaded = true;
  LoadingPanel::instance->SetLoadProgress(0);
  for (int i = 0; i < holders.Count(); ++i) {
    co_await Fill(holders[i]);
    // The cast prevents integer division: with 4 holders the first gives 1 / 4 = 0.25, not 0.
    LoadingPanel::instance->SetLoadProgress(static_cast<float>(i + 1) / holders.Count());
  }
}

Routine LevelManager::Fill(Ref<FetchablesHolder> holder) {
  const List<std::string> labels = holder->LabelsFor(*singleLevel);
  const Result<List<ContentItem>> items = co_await Content().Fetch(labels);
  if (!items) {
    Log("loading.. {}: {}", Join(labels, " "), items.Error());
    allLoaded = false;
    co_return;
  }
  for (const ContentItem& item : *items) {
    // One item that cannot be created fails the whole pass, though the remaining items are still
    // tried.
    if (!Content().Instantiate(item, holder->node)) allLoaded = false;
  }
}

// Once for each load: the player who closed it knows, and the loading panel tries on by itself.
void LevelManager::ShowNoInternet() {
  Log("loading.. failed show dialog");
  // The flag also tells HideNoInternet that there is a dialog to close.
  if (std::exchange(didShowNoInternet, true)) return;
  UIManager::instance->showDialog(DialogIDs::NoInternetLevelDialog);
  if (const auto downloads = AssetManagementController::instance) {
    downloads->NoInternetOnLevelLoadShown();
  }
}

// Clearing the flag lets the next load show the dialog again. LoadLevel calls this for an
// abandoned load, LoadingFinished for a successful one.
void LevelManager::HideNoInternet() {
  if (const auto downloads = AssetManagementController::instance) downloads->StopCheckingOnRepeat();
  if (std::exchange(didShowNoInternet, false)) {
    UIManager::instance->closeDialog(DialogIDs::NoInternetLevelDialog);
  }
}

void LevelManager::DestroyCurrent() {
  for (const Ref<Node>& item : TakeLoadedItems()) Content().Release(item);
}

void LevelManager::DestroyCurrentImmediate() {
  for (const Ref<Node>& item : TakeLoadedItems()) {
    Content().Release(item);
    // The reference is tested again because the node may already be gone after Release.
    if (item) item->DestroyNow();
  }
}

// Gathers the nodes into a list of their own, so that callers can release and destroy them without
// changing the child list being walked. The nodes are not detached here.
List<Ref<Node>> LevelManager::TakeLoadedItems() {
  // The bar's highlight is a child of the selected slot, and must not go with it.
  AssetBar::instance->Deselect(false);
  List<Ref<Node>> items;
  for (const Ref<FetchablesHolder>& holder : holders) {
    for (const Ref<Node>& item : holder->node->Children()) items.Add(item);
  }
  return items;
}

void LevelManager::LoadingFinished() {
  HideNoInternet();
  ConnectContent();
  // Raised after ConnectContent, so that reactions to it find the new room's interactables already
  // registered.
  RaiseReaction(kLevelLoaded);
  LoadingPanel::instance->FinishLoading();
  OpenRoom();
  LevelOrder::instance->LevelLoaded();
}

void LevelManager::ConnectContent() {
  ReactionController::instance->FindInInteractables();
  ZoomZoneController::instance->Setup();
  if (levelInfoText) levelInfoText->SetText("LVL " + singleLevel->levelName);
  // The level is set ahead of the Setup calls that follow, so any of them that asks the controller
  // for it gets the new level and not the previous one.
  SingleLevelController::instance->level = SingleLevelController::staticLevel = singleLevel;
  economy::HintManager::instance->Setup();
  economy::HintHandController::instance->Setup();
  SingleLevelController::instance->Setup();
  InteractionController::instance->SetupInteractableCollections();
  // The level object is reused when a level is restarted or replayed, so task progress from the
  // earlier play has to be cleared.
  singleLevel->SetAllNotCompleted();
}

void LevelManager::OpenRoom() {
  AssetBar::instance->Setup();
  CameraMoveController::instance->Setup();
  if (const auto economy = economy::EconomyManager::instance) economy->Setup();
  // Taken now and not in LoadLevel, so that download time and retries do not count as playing
  // time.
  singleLevel->SetLevelStartTime();
  levelStarted();
  UncoverRoom();
}

void LevelManager::LevelFinalyStarted(std::string_view) {
  const UIManager& hub = *UIManager::instance;
  const bool isLoading =
      IsLoading() || (AdsManager::instance && AdsManager::instance->loadingActive);
  if (!hub.IsGameplayOnlyActive() || isLoading || hub.IsIntroActive()) return;
  // The flag is used up only after the checks above have passed, so a call that comes too early
  // costs nothing. LevelOrder::StopPlaying sets it again for the next play.
  if (std::exchange(levelFinalyStartedCallOncePerLevel, false)) Start(WelcomePlayer());
}

Routine LevelManager::WelcomePlayer() {
  Log("<color=white>LEVEL FINALY STARTED</color>");
  const auto tutorial = shell::TutorialController::instance;
  if (tutorial) tutorial->LevelLoaded(singleLevel->levelName);
  if (GameplayScreen::instance) GameplayScreen::instance->SetUp();
  co_await EndOfFrame();
  if (tutorial && tutorial->IsTutorialActive()) tutorial->ShowTutorial();
  // ShowTutorial has already run, so a dialog that it opens within this delay is seen by
  // ShowLevelBanner.
  co_await Seconds(kBannerDelay);
  ShowLevelBanner();
  economy::HintManager::disableHint = false;
  ReportLevelStarted(singleLevel->levelName);
}

// World "A" and level "B" give "Levels/A/B.json". The result is null when the asset cannot be
// loaded.
Ref<SingleLevel> LevelManager::GetLevelFromRecources(std::string_view world,
                                                     std::string_view levelName) {
  const std::string address = fmt::format("Levels/{}/{}.json", world, levelName);
  const Result<Asset*> asset = CurrentAssets().Load(address, TypeOf<SingleLevel>());
  return asset ? static_cast<SingleLevel*>(*asset) : nullptr;
}

// The label is taken by value because the routine outlives the call that starts it. The nodes are
// created outside the holders, so DestroyCurrent does not remove them; they are kept in Assets,
// which grows with each call.
Routine LevelManager::InitAndWaitUntilLoaded(std::string label) {
  const List<std::string> labels{label};
  const Result<List<ContentItem>> items = co_await Content().Fetch(labels);
  for (const ContentItem& item : *items) {
    Log("{}", item.address);
    AssetLocations.Add(item.address);
  }
  co_await Seconds(0.1f);
  for (const ContentItem& item : *items) Assets.Add(Content().Instantiate(item));
}

}  // namespace game::level
