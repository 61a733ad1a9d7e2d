#pragma once

#include "game/prelude.h"
#include "game/shell/hub/dialog_ids.h"
#include "game/shell/sound/sound_manager.h"

namespace game::shell {

// The always active root of a screen or dialog, which shows and hides it as the hub asks. Its first
// child has the animator, and that one's first child is what the player sees.
class DialogInstance : public Component {
 public:
  static void Describe(Type<DialogInstance>& type);

 private:
  void OnStart() override;
  void OnFrame() override;
  double SecondsToFrameWork() const override { return kNever; }
  void ShowDialog(DialogIDs id);
  void CloseDialog(DialogIDs id);
  void PlayOpeningSound() const;
  void SetVisible(bool visible);
  void LeaveByBackKey();

  DialogIDs dialogInstanceId{};
  bool controlEscapeButton = true;     // the back key closes it...
  List<DialogIDs> openDialogsOnClose;  // ...and then opens these
  bool playAnimation = true;
  bool UseBlur = false;
  bool blockGameplay = true;
  bool playOpenSound = true;
  bool playCloseSound = true;
  bool loopSound = false;
  float soundVolume = 1;
  SoundItem soundItemOpen = SoundItem::DialogOpen;
  SoundItem soundItemClose = SoundItem::DialogClose;

  bool dialogShown = false;
  bool didStartEscape = false;
};

}  // namespace game::shell
