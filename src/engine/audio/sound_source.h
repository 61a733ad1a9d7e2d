#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/host/sound_output.h"

namespace engine {

// Plays one clip, one time at a time. It falls silent when it stops running.
class SoundSource : public Component {
 public:
  static void Describe(Type<SoundSource>& type);

  // From the beginning, also when it is already playing.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing; }
  // What is heard: its own volume times its group's.
  float Loudness() const;

  Ref<SoundClip> clip;
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;
  Ref<Mixer> mixer;
  std::string group;

 private:
  friend class Speakers;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Advance(float seconds);

  bool playing = false;
  float position = 0;  // seconds into the clip
  bool voiceLoops = false;
  SoundOutput::Voice voice = 0;
};

// The World's playing sources.
class Speakers {
 public:
  explicit Speakers(World& world);

  Signal<const SoundSource&> played;

 private:
  friend class SoundSource;

  SoundOutput* output;
  List<Ref<SoundSource>> sources;
};

}  // namespace engine
