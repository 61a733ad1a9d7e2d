/*
 * Keeps the list of a World's playing sources and drives the voices they are heard through. Play
 * starts a voice and lists the source; in each sound phase the stopped sources are dropped and the
 * others advance by real time. The position is counted here, so a source runs to its end and stops
 * even when there is no output.
 */
#include "engine/audio/sound_source.h"

namespace engine {
namespace {

Speakers& TheSpeakers() { return World::Current().Get<Speakers>(); }

}  // namespace

Speakers::Speakers(World& world) : output(world.host.Find<SoundOutput>()) {
  world.During(Phase::Sound, [this] {
    sources.RemoveIf([](const auto& source) { return !source || !source->IsPlaying(); });
    // By index, since Advance may call Play, and a handler of `played` may start another source
    // and so lengthen the list.
    for (int i = 0; i < sources.Count(); ++i) sources[i]->Advance(RealDeltaTime());
  });
  // A loop goes on by itself; a clip that ends is stopped when it does.
  world.Awaits([this] {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Ref<SoundSource>& source : sources) {
      if (!source || !source->IsPlaying() || source->loop) continue;
      // A source that has lost its clip is due at once, as Advance will stop it.
      soonest =
          std::min(soonest, source->clip ? double{source->clip->Length() - source->position} : 0.0);
    }
    return soonest;
  });
}

void SoundSource::Describe(Type<SoundSource>& type) {
  type.Fields(FIELD(clip), FIELD(volume), FIELD(loop), FIELD(playOnEnable), FIELD(mixer),
              FIELD(group))
      .Operations(OPERATION(Play), OPERATION(Stop));
}

void SoundSource::OnEnable() {
  if (playOnEnable) Play();
}

void SoundSource::Play() {
  Stop();
  // Not IsRunning: a parent may play it from OnEnable, just before its own turn comes.
  if (!clip || !IsEnabled() || !node->IsActiveInHierarchy()) return;
  playing = true;
  position = 0;
  // The voice keeps the setting it was started with, so Advance compares the two to see when a new
  // voice is needed.
  voiceLoops = loop;

  Speakers& speakers = TheSpeakers();
  if (!speakers.sources.Contains(this)) speakers.sources.Add(this);
  if (speakers.output) voice = speakers.output->Play(clip->Where(), clip->File(), loop, Loudness());
  speakers.played(*this);
}

void SoundSource::Stop() {
  if (!std::exchange(playing, false)) return;
  if (SoundOutput* output = TheSpeakers().output) output->Stop(voice);
}

float SoundSource::Loudness() const {
  return Clamp01(volume) * (mixer ? mixer->VolumeOf(group) : 1);
}

void SoundSource::Advance(float seconds) {
  position += seconds;
  if (!clip) return Stop();
  if (position >= clip->Length()) {
    if (!loop) return Stop();
    // Looping was switched on while it played.
    if (!voiceLoops) return Play();
    position = Repeat(position, clip->Length());
  }
  if (SoundOutput* output = TheSpeakers().output) output->SetVolume(voice, Loudness());
}

}  // namespace engine
