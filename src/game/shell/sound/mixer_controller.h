#pragma once

#include "game/prelude.h"

namespace engine {
class Mixer;
class MixerSnapshot;
}  // namespace engine

namespace game::shell {

// Turns the music and sound switches, and whether a dialog or an ad is up, into a mixer snapshot.
class MixerController : public Component {
 public:
  static void Describe(Type<MixerController>& type);

  void SoundSettingsChanged();
  void MoveToSnapshot();
  void DialogShown();
  void DialogClosed();
  void BlockSoundsForAds();
  void UnblockSoundsForAds();

  static inline Ref<MixerController> instance;

 private:
  void OnCreate() override { instance = this; }
  Ref<MixerSnapshot> ChooseSnapshot() const;

  Ref<Mixer> audioMixer;
  Ref<MixerSnapshot> standardSnapshot;
  Ref<MixerSnapshot> musicOffSnapshot;
  Ref<MixerSnapshot> soundOffSnapshot;
  Ref<MixerSnapshot> allOffSnapshot;
  Ref<MixerSnapshot> standardDialogSnapshot;
  Ref<MixerSnapshot> musicOnDialogSnapshot;
  bool dialogShown = false;
  bool blockedForAds = false;
  bool soundStateBeforeAds = false;
  bool musicStateBeforeAds = false;
};

struct MixingMath {
  // To the nearest multiple of 50, halves to the even one.
  static int Round50(int value) { return RoundToInt(static_cast<float>(value) / 50) * 50; }
};

}  // namespace game::shell
