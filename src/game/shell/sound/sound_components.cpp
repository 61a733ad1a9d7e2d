/*
 * Components that play catalogue sounds through the sound manager, from animation events or while
 * their object is enabled, and one that sets a neighbouring source's volume by its distance from
 * the camera. The animation operations share one routine, which finds the entry, waits for its
 * delay and then acts on the manager.
 */
#include "game/shell/sound/sound_components.h"

#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"

namespace game::shell {

void AnimationSounds::AnimSound::Describe(Type<AnimSound>& type) {
  type.Fields(FIELD(animSoundID), FIELD(soundItem), FIELD(soundVolume), FIELD(delay),
              FIELD(fadeLength), FIELD(loopSound), FIELD(folded))
      .Expects([](const AnimSound& self, Expectations& expect) { Plays(expect, self.soundItem); });
}

void AnimationSounds::Describe(Type<AnimationSounds>& type) {
  type.Fields(FIELD(animSounds))
      .Operations(OPERATION(PlaySound), OPERATION(StopSound), OPERATION(FadeInSound),
                  OPERATION(FadeOutSound));
}

void AnimationSounds::PlaySound(const std::string& id) {
  Start(AfterDelay(id, [](SoundManager& sounds, const AnimSound& sound) {
    sounds.PlaySound(sound.soundItem, sound.loopSound, sound.soundVolume);
  }));
}

void AnimationSounds::StopSound(const std::string& id) {
  Start(AfterDelay(
      id, [](SoundManager& sounds, const AnimSound& sound) { sounds.StopSound(sound.soundItem); }));
}

void AnimationSounds::FadeInSound(const std::string& id) {
  Start(AfterDelay(id, [](SoundManager& sounds, const AnimSound& sound) {
    sounds.FadeInSound(sound.soundItem, sound.fadeLength, sound.loopSound, sound.soundVolume);
  }));
}

void AnimationSounds::FadeOutSound(const std::string& id) {
  Start(AfterDelay(id, [](SoundManager& sounds, const AnimSound& sound) {
    sounds.FadeOutSound(sound.soundItem, sound.fadeLength);
  }));
}

// The id is taken by value because the routine outlives the call that started it.
Routine AnimationSounds::AfterDelay(std::string id, Action action) {
  // The first entry with the id wins and later duplicates are ignored. The entry is copied, so the
  // action still has its settings after the wait.
  for (const AnimSound sound : animSounds) {
    if (sound.animSoundID != id) continue;
    co_await Seconds(sound.delay);
    action(*SoundManager::instance, sound);
    co_return;
  }
  LogError("anim sound not found");
}

void Fake3dAudioSource::Describe(Type<Fake3dAudioSource>& type) {
  type.Fields(FIELD(mainVolume), FIELD(enable3d), FIELD(closestDistance), FIELD(maxDistance));
}

void Fake3dAudioSource::OnStart() {
  source = node->Get<SoundSource>();
  camera = Camera::Main();
  // This replaces whatever value the field was given: the effect runs only if there is a main
  // camera.
  enable3d = bool(camera);
}

void Fake3dAudioSource::OnFrame() {
  if (!enable3d) return;
  constexpr float kZoomBias = 4;
  // Only x and y count, and a larger camera size makes the sound seem farther: 2 units away at
  // size 5 counts as 2 * (5 + 4) = 18.
  const float distance =
      Distance(Vec2(camera->node->Position()), Vec2(node->Position())) * (camera->size + kZoomBias);
  // With the default limits of 10 and 30, a distance of 18 gives a falloff of 0.4, so the source
  // plays at 0.6 of mainVolume.
  const float falloff =
      distance > maxDistance ? 1 : InverseLerp(closestDistance, maxDistance, distance);
  source->volume = mainVolume * (1 - falloff);
}

void MG_SoundEnabler::Describe(Type<MG_SoundEnabler>& type) {
  type.Fields(FIELD(soundItem), FIELD(loop))
      .Expects(
          [](const MG_SoundEnabler& self, Expectations& expect) { Plays(expect, self.soundItem); });
}

void MG_SoundEnabler::OnEnable() { SoundManager::instance->PlaySound(soundItem, loop, 1); }

void MG_SoundEnabler::OnDisable() {
  // The manager may already be gone when the object goes off.
  if (SoundManager::instance) SoundManager::instance->FadeOutSound(soundItem, 0.2f);
}

void PlayStopSoundZZ::Describe(Type<PlayStopSoundZZ>& type) {
  type.Fields(FIELD(soundIDZZ), FIELD(animSoundID), FIELD(loopSound), FIELD(soundVolume),
              FIELD(delay))
      .Operations(OPERATION(PlaySound))
      .Expects(
          [](const PlayStopSoundZZ& self, Expectations& expect) { Plays(expect, self.soundIDZZ); });
}

void PlayStopSoundZZ::PlaySound() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(soundIDZZ, loopSound, soundVolume);
}

void PlayStopSoundZZ::OnDisable() {
  // Drops a PlaySound still waiting for its delay, which would otherwise start after the close-up
  // has closed.
  CancelAll();
  if (SoundManager::instance) SoundManager::instance->StopSound(soundIDZZ);
}

}  // namespace game::shell
