/*
 * Passes the dialogs' steps on to the hub, the blur, the level sequencer and the input manager;
 * where one of these does not exist, the step does nothing.
 */
#include "game/economy/navigation.h"

#include "game/level/input/input_manager.h"
#include "game/level/progress/level_order.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/visual/blur_renderer.h"

namespace game::economy {

void ShowDialog(DialogIDs id) {
  if (const auto& hub = shell::UIManager::instance) hub->showDialog(id);
}

void CloseDialog(DialogIDs id) {
  if (const auto& hub = shell::UIManager::instance) hub->closeDialog(id);
}

void HideBlur() {
  if (const auto& blur = shell::BlurRenderer::instance) blur->HideBlur();
}

void ContinueAfterLevel() {
  if (const auto& order = level::LevelOrder::instance) order->LevelCompletedDialogClosed();
}

// A subclass that overrides this must call it, or the back key will not reach its BackButton.
void BackKeyDialog::OnEnable() {
  if (const auto& input = level::InputManager::instance) {
    input->systemBackButton.Add(this, &BackKeyDialog::BackButton);
  }
}

void BackKeyDialog::OnDisable() {
  // Without this a disabled dialog would go on answering the back key.
  if (const auto& input = level::InputManager::instance) input->systemBackButton.RemoveAll(this);
}

}  // namespace game::economy
