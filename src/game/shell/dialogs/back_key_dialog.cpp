/*
 * Subscribes the dialog to the system back button while it is enabled, with itself as the key for
 * removal, and forwards a press only while the hub lists its id as open.
 */
#include "game/shell/dialogs/back_key_dialog.h"

#include "game/level/input/input_manager.h"
#include "game/shell/hub/ui_manager.h"

namespace game::shell {

using level::InputManager;

void BackKeyDialog::OnEnable() {
  InputManager::instance->systemBackButton.Add(this, [this] {
    if (IsOpen()) BackButton();
  });
}

void BackKeyDialog::OnDisable() {
  if (InputManager::instance) InputManager::instance->systemBackButton.RemoveAll(this);
}

bool BackKeyDialog::IsOpen() const { return UIManager::instance->IsOpen(id); }

}  // namespace game::shell
