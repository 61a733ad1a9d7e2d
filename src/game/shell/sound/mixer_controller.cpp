/*
 * Chooses one mixer snapshot from the sound and music switches and the dialog flag, and blends to
 * it over a second. Dialog and ad changes blend at once, while a changed switch waits a moment
 * first. An ad turns both switches off in memory, and their earlier states come back afterwards.
 */
#include "game/shell/sound/mixer_controller.h"

#include "engine/audio/mixer.h"
#include "game/shell/sound/sound_manager.h"

namespace game::shell {
namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr float kBlendSeconds = 1;

}  // namespace

void MixerController::Describe(Type<MixerController>& type) {
  type.Fields(FIELD(audioMixer), FIELD(standardSnapshot), FIELD(musicOffSnapshot),
              FIELD(soundOffSnapshot), FIELD(allOffSnapshot), FIELD(standardDialogSnapshot),
              FIELD(musicOnDialogSnapshot), FIELD(dialogShown))
      .Operations(OPERATION(SoundSettingsChanged), OPERATION(MoveToSnapshot),
                  OPERATION(DialogShown), OPERATION(DialogClosed), OPERATION(BlockSoundsForAds),
                  OPERATION(UnblockSoundsForAds));
}

void MixerController::SoundSettingsChanged() {
  After(kSettleSeconds, &MixerController::MoveToSnapshot);
}

// The state is read when this runs, so a delayed call uses the switches as they are by then.
void MixerController::MoveToSnapshot() {
  audioMixer->TransitionTo(ChooseSnapshot(), kBlendSeconds);
}

Ref<MixerSnapshot> MixerController::ChooseSnapshot() const {
  // With the music off, a dialog makes no difference to the choice.
  if (!SoundManager::musicOn) return SoundManager::soundOn ? musicOffSnapshot : allOffSnapshot;
  if (SoundManager::soundOn) return dialogShown ? standardDialogSnapshot : standardSnapshot;
  return dialogShown ? musicOnDialogSnapshot : soundOffSnapshot;
}

void MixerController::DialogShown() {
  dialogShown = true;
  MoveToSnapshot();
}

void MixerController::DialogClosed() {
  dialogShown = false;
  MoveToSnapshot();
}

void MixerController::BlockSoundsForAds() {
  // A second block in a row must not save the silenced switches over the real ones.
  if (std::exchange(blockedForAds, true)) return;
  soundStateBeforeAds = std::exchange(*SoundManager::soundOn, false);
  musicStateBeforeAds = std::exchange(*SoundManager::musicOn, false);
  MoveToSnapshot();
}

void MixerController::UnblockSoundsForAds() {
  // Without a block before it there are no saved states to put back.
  if (!std::exchange(blockedForAds, false)) return;
  SoundManager::soundOn = soundStateBeforeAds;
  SoundManager::musicOn = musicStateBeforeAds;
  MoveToSnapshot();
}

}  // namespace game::shell
