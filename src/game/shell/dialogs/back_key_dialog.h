#pragma once

#include "game/prelude.h"
#include "game/shell/hub/dialog_ids.h"

namespace game::shell {

// A dialog that answers the back key itself, in place of just closing.
class BackKeyDialog : public Component {
 protected:
  explicit BackKeyDialog(DialogIDs id) : id(id) {}

  void OnEnable() override;
  void OnDisable() override;
  // False already while it is still animating shut.
  bool IsOpen() const;

 private:
  virtual void BackButton() = 0;

  DialogIDs id;
};

}  // namespace game::shell
