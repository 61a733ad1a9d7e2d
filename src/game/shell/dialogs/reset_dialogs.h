#pragma once

#include "game/shell/dialogs/back_key_dialog.h"

namespace game::shell {

// Asks whether to start the level again.
class PzResetLevelDialog : public BackKeyDialog {
 public:
  PzResetLevelDialog() : BackKeyDialog(DialogIDs::ResetLevelDialog) {}
  static void Describe(Type<PzResetLevelDialog>& type);

  void ResetLevel();
  void BackButton() override;
};

// Asks whether to start the whole game again. The player keeps only the language, the sound
// switches, and having seen the intro and the tutorial.
class PzResetProgressDialog : public Component {
 public:
  static void Describe(Type<PzResetProgressDialog>& type);

  void ResetProgress();

 private:
  void SetUpAfterReset();
};

}  // namespace game::shell
