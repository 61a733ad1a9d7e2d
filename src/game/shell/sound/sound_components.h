#pragma once

#include "game/shell/sound/sound_manager.h"

namespace engine {
class Camera;
}

namespace game::shell {

// The sounds that an animation's events name.
class AnimationSounds : public Component {
 public:
  struct AnimSound {
    static void Describe(Type<AnimSound>& type);

    std::string animSoundID;
    SoundItem soundItem = SoundItem::Sound1;
    float soundVolume = 1;
    float delay = 0;       // seconds
    float fadeLength = 0;  // seconds
    bool loopSound = false;
    bool folded = true;
  };

  static void Describe(Type<AnimationSounds>& type);

  void PlaySound(const std::string& id);
  void StopSound(const std::string& id);
  void FadeInSound(const std::string& id);
  void FadeOutSound(const std::string& id);

 private:
  using Action = void (*)(SoundManager&, const AnimSound&);
  Routine AfterDelay(std::string id, Action action);

  List<AnimSound> animSounds;
};

// Makes the sound source beside it louder as the camera comes nearer and zooms in.
class Fake3dAudioSource : public Component {
 public:
  static void Describe(Type<Fake3dAudioSource>& type);

 private:
  void OnStart() override;
  void OnFrame() override;

  float mainVolume = 1;
  float closestDistance = 10;
  float maxDistance = 30;
  bool enable3d = false;
  Ref<SoundSource> source;
  Ref<Camera> camera;
};

// A sound that plays while its object is on, and fades out when that goes off.
class MG_SoundEnabler : public Component {
 public:
  static void Describe(Type<MG_SoundEnabler>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;

  SoundItem soundItem = SoundItem::Sound1;
  bool loop = false;
};

// A sound that starts a while after its close-up opens, and stops when that closes.
class PlayStopSoundZZ : public Component {
 public:
  static void Describe(Type<PlayStopSoundZZ>& type);

  void PlaySound();

 private:
  void OnEnable() override { After(delay, &PlayStopSoundZZ::PlaySound); }
  void OnDisable() override;

  SoundItem soundIDZZ = SoundItem::Sound1;
  std::string animSoundID;
  bool loopSound = false;
  float soundVolume = 1;
  float delay = 0;  // seconds
};

}  // namespace game::shell
