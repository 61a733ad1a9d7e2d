#pragma once

#include "game/prelude.h"
#include "game/shell/hub/dialog_ids.h"

// The steps by which the economy's dialogs lead to one another and back into the game.
namespace game::economy {

using shell::DialogIDs;

void ShowDialog(DialogIDs id);
void CloseDialog(DialogIDs id);
void HideBlur();
// Lets the level sequencer go on from a finished level.
void ContinueAfterLevel();

// A dialog that answers the back key itself, for as long as it is enabled.
class BackKeyDialog : public Component {
 public:
  virtual void BackButton() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game::economy
