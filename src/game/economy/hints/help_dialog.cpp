/*
 * Shows the fitting button for a hint and for a level skip, and fades the help button.
 * RefreshHelpDialog works out both states from the tutorial, the minigame and the balances; it
 * runs when the dialog is enabled and again at each refreshInventory event until it is disabled.
 * The fade is separate and drives a canvas group through the alpha field.
 */
#include "game/economy/hints/help_dialog.h"

#include "engine/ui/canvas_group.h"
#include "game/economy/hints/hint_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/level/minigames/minigame_controller.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game::economy {

void HelpDialog::Describe(Type<HelpDialog>& type) {
  type.Fields(FIELD(helpButtons), FIELD(hintButtonPro), FIELD(skipButtonPro), FIELD(inventory),
              FIELD(helpButton))
      .Operations(OPERATION(RefreshHelpDialog), OPERATION(SetHintButton), OPERATION(SetSkipButton));
}

void HelpDialog::OnEnable() {
  for (const Ref<Node>& hidden : {helpButton, hintButtonPro, skipButtonPro}) {
    if (hidden) hidden->SetActive(false);
  }
  RefreshHelpDialog();
  EconomyManager::refreshInventory.Add(this, &HelpDialog::RefreshHelpDialog);
}

void HelpDialog::OnDisable() {
  // Only the overlay's button is brought back here; the two pro buttons are left hidden.
  if (helpButton) helpButton->SetActive(true);
  EconomyManager::refreshInventory.RemoveAll(this);
}

void HelpDialog::RefreshHelpDialog() {
  const level::MinigameController& minigames = *level::MinigameController::instance;
  const bool isTeaching = shell::IsTutorialTeaching();
  // A hint would only point at the minigame that is already in front of the player.
  const bool isHintFree = isTeaching || (minigames.IsMiniGameActive() && minigames.IsInScene() &&
                                         HintManager::instance->IsMiniGameNext());
  // Free wins over the balance: with 0 hints while teaching the state is Tutorial, otherwise 0
  // gives Missing and 1 gives Active.
  const auto stateFor = [](bool isFree, int balance) {
    return isFree        ? ButtonState::Tutorial
           : balance < 1 ? ButtonState::Missing
                         : ButtonState::Active;
  };
  SetHintButton(stateFor(isHintFree, inventory->hintsBalance));
  SetSkipButton(stateFor(isTeaching, inventory->skipsBalance));
}

void HelpDialog::SetHintButton(ButtonState state) {
  ShowOneOfThree(0, {ButtonState::Active, ButtonState::Tutorial, ButtonState::Missing}, state);
}

void HelpDialog::SetSkipButton(ButtonState state) {
  // The order of slots differs from the hint's: Missing lights helpButtons[4] here but
  // helpButtons[2] there. The list therefore needs six entries.
  ShowOneOfThree(3, {ButtonState::Active, ButtonState::Missing, ButtonState::Tutorial}, state);
}

void HelpDialog::ShowOneOfThree(int firstSlot, const List<ButtonState>& slotStates,
                                ButtonState state) {
  for (int i = 0; i < slotStates.Count(); ++i) {
    helpButtons[firstSlot + i]->SetActive(slotStates[i] == state);
  }
}

void HelpButtonAnim::Describe(Type<HelpButtonAnim>& type) {
  type.Fields(FIELD(alpha))
      .Operations(OPERATION(ShowButton), OPERATION(HideButton), OPERATION(SetAlpha));
}

void HelpButtonAnim::OnStart() { alpha = node->Get<CanvasGroup>()->alpha; }
void HelpButtonAnim::SetAlpha() { node->Get<CanvasGroup>()->alpha = alpha; }

Routine HelpButtonAnim::Fade(float from, float to, float seconds) {
  for (float t = 0; t <= seconds; t += DeltaTime()) {
    // Divides by `seconds`, which must be above 0.
    alpha = Lerp(from, to, t / seconds);
    SetAlpha();
    co_await NextFrame();
  }
  // The loop seldom lands on the end. At 0.04 s a frame, hiding over 0.1 s sets 1, 0.6 and 0.2,
  // then stops at 0.12; this line supplies the final 0.
  alpha = to;
  SetAlpha();
}

}  // namespace game::economy
