/*
 * Keeps a start and an end volume for each group, and works out the volume between them from the
 * real time elapsed whenever it is asked.
 */
#include "engine/audio/mixer.h"

namespace engine {

void MixerSnapshot::Describe(Type<MixerSnapshot>& type) { type.Fields(FIELD(volumes)); }

void Mixer::Describe(Type<Mixer>& type) {
  type.Fields(FIELD(groups)).Operations(OPERATION(TransitionTo));
}

void Mixer::TransitionTo(const Ref<MixerSnapshot>& snapshot, float seconds) {
  for (const std::string& group : groups) {
    const auto target = snapshot->volumes.find(group);
    const Blend blend{VolumeOf(group), target == snapshot->volumes.end() ? 1 : target->second};
    blends[group] = blend;
  }
  // Set after the loop, because VolumeOf still needs the old start and length to give the present
  // volumes.
  blendStart = RealTime();
  blendSeconds = seconds;
}

float Mixer::VolumeOf(std::string_view group) const {
  const auto blend = blends.find(group);
  if (blend == blends.end()) return 1;
  const float progress = blendSeconds > 0 ? (RealTime() - blendStart) / blendSeconds : 1;
  return Lerp(blend->second.from, blend->second.to, progress);
}

}  // namespace engine
