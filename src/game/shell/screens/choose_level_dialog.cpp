/*
 * Fills a grid with one tile per level of LevelOrder's finalLevels and starts the chosen level.
 * Enabling the dialog clones the tiles if there are none yet, then sets them up afresh and selects
 * the active level. A tile's click goes through the dialog's static instance to LevelClicked,
 * which may change the selection; PlayButtonClicked later acts on that selection. Tiles count
 * levels from 1, while the dialog and LevelOrder count from 0.
 */
#include "game/shell/screens/choose_level_dialog.h"

#include "engine/host/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/level/progress/level_order.h"
#include "game/services/download/asset_management_controller.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/localization/scriptable_text.h"
#include "game/shell/screens/level_caption.h"
#include "game/shell/screens/scroll_arrows.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/stored_keys.h"
#include "game/shell/visual/blur_renderer.h"

namespace game::shell {
namespace {

using level::LevelOrder;
using level::LevelState;

// The final states have no look of their own: FinalFinished is drawn as Completed and FinalSkipped
// as Skipped. The tile still keeps the real state in levelState.
LevelState LookOf(LevelState state) {
  if (state == LevelState::FinalFinished) return LevelState::Completed;
  if (state == LevelState::FinalSkipped) return LevelState::Skipped;
  return state;
}

Ref<PzChoseLevelButtonsActions> GridActions() {
  return ChooseLevelDialog::instance->node->Get<PzChoseLevelButtonsActions>();
}

}  // namespace

void ChooseLevelButton::Describe(Type<ChooseLevelButton>& type) {
  type.Fields(FIELD(level), FIELD(levelState), FIELD(buttonStates), FIELD(selectedState))
      .Operations(OPERATION(SetState), OPERATION(Select), OPERATION(Deselect),
                  OPERATION(ClickedOnLevel));
}

void ChooseLevelButton::OnCreate() {
  node->Get<Button>()->onClick.Add(this, &ChooseLevelButton::ClickedOnLevel);
}

void ChooseLevelButton::SetupLevelButton(int levelIndex, const level::SingleLevel& singleLevel) {
  level = levelIndex + 1;
  levelState = singleLevel.levelState;
  node->name = fmt::format("Level {} btn", level);
  for (const Ref<Label>& number : node->GetAllBelow<Label>(Inactive::Include)) {
    number->SetText(std::to_string(level));
  }
  // The state's number picks the entry of buttonStates, so that list must stay in the order of the
  // LevelState values.
  SetState(static_cast<int>(LookOf(levelState)));
  Deselect();
  node->SetActive(true);
}

// One look is shown for an index within the list; an index outside it hides them all.
void ChooseLevelButton::SetState(int index) {
  for (int i = 0; i < buttonStates.Count(); ++i) buttonStates[i]->SetActive(i == index);
}

void ChooseLevelButton::Select() {
  selectedState->SetActive(true);
  if (const auto actions = GridActions()) actions->SelectionState(node);
}

void ChooseLevelButton::ClickedOnLevel() {
  ChooseLevelDialog::instance->LevelClicked(levelState, level - 1);
}

void ChooseLevelDialog::Describe(Type<ChooseLevelDialog>& type) {
  type.Fields(FIELD(buttonsHolder), FIELD(levelButtonTamplate), FIELD(selectedLevel),
              FIELD(levelTextSC), FIELD(onLevelStarted), FIELD(currentlySelected))
      .Operations(OPERATION(PlayButtonClicked), OPERATION(BackButton),
                  OPERATION_AS("SelectButton", [](ChooseLevelDialog&, int) {}));
}

void ChooseLevelDialog::OnEnable() {
  BackKeyDialog::OnEnable();
  if (levelButtons.empty()) SpawnLevelButtons();
  RefreshButtons();
}

void ChooseLevelDialog::SpawnLevelButtons() {
  while (levelButtons.Count() < LevelOrder::instance->finalLevels.Count()) {
    levelButtons.Add(levelButtonTamplate->Clone(buttonsHolder)->Get<ChooseLevelButton>());
  }
}

void ChooseLevelDialog::RefreshButtons() {
  const LevelOrder& order = *LevelOrder::instance;
  for (int i = 0; i < levelButtons.Count(); ++i) {
    levelButtons[i]->SetupLevelButton(i, *order.finalLevels[i]);
  }
  SelectLevel(order.activeLevelIndex);
  if (const auto actions = GridActions()) actions->SetContentPosition(order.activeLevelIndex);
}

// A locked tile leaves the selection as it was. Clicking the tile that is already selected makes
// no sound, but still selects it again.
void ChooseLevelDialog::LevelClicked(LevelState levelState, int index) {
  if (levelState == LevelState::Locked) return PlaySound(SoundItem::ButtonLocked);
  if (index != currentlySelected) PlaySound(SoundItem::ButtonRegular);
  SelectLevel(index);
}

// The index must be that of an existing tile. Clearing the mark on every tile first leaves one
// marked, whichever was chosen before.
void ChooseLevelDialog::SelectLevel(int index) {
  for (const auto& button : levelButtons) button->Deselect();
  currentlySelected = index;
  levelButtons[index]->Select();
  ShowLevelCaption(*selectedLevel, *levelTextSC, index);
}

void ChooseLevelDialog::PlayButtonClicked() {
  Stored().SetInt(keys::kFirstPlay, 0);
  LevelOrder& order = *LevelOrder::instance;
  if (!order.levelText) order.levelText = selectedLevel;

  const auto downloads = services::AssetManagementController::instance;
  // A level other than the active one starts behind a blur, without asking about the wall. With
  // index 4 active, picking 2 takes this branch; picking 4 asks the downloads, and at the wall it
  // reports LevelsLoaded(false) and returns before the spawn and onLevelStarted.
  if (currentlySelected != order.activeLevelIndex) {
    if (BlurRenderer::instance) BlurRenderer::instance->ShowBlurAndDisableNextHideBlur();
  } else if (downloads && downloads->DidHitTheWall()) {
    downloads->LevelsLoaded(false);
    return Log("pokusava da startuje aktivni level a udario je u zid - NE MOZE");
  }
  order.SpawnLevelByIndex(currentlySelected, false);
  onLevelStarted();
}

void ChooseLevelDialog::BackButton() {
  UIManager::instance->SwitchDialog(DialogIDs::ChooseLevel, DialogIDs::MainMenu);
}

}  // namespace game::shell
