/*
 * Shows a notice when saving begins to fail, and hides it after a while or as soon as saving works
 * again. wasFailing is the state last acted on, so each change is handled once.
 */
#include "game/shell/screens/save_notice.h"

#include "engine/host/stored_settings.h"

namespace game::shell {

void SaveNotice::Describe(Type<SaveNotice>& type) {
  type.Fields(FIELD(visuals), FIELD(showSeconds)).Operations(OPERATION(Hide));
}

// Each time that saving starts to fail, and never while it works.
void SaveNotice::OnFrame() {
  const bool failing = Stored().IsFailing();
  if (failing && !std::exchange(wasFailing, failing)) {
    Log("The player is told that progress cannot be saved");
    visuals->SetActive(true);
    // A hide left over from an earlier failure would cut this notice short.
    Cancel(&SaveNotice::Hide);
    After(showSeconds, &SaveNotice::Hide);
  }
  if (!failing && std::exchange(wasFailing, failing)) Hide();
}

double SaveNotice::SecondsToFrameWork() const {
  return Stored().IsFailing() != wasFailing ? 0 : kNever;
}

void SaveNotice::Hide() { visuals->SetActive(false); }

}  // namespace game::shell
