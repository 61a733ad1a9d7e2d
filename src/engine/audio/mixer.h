#pragma once

#include "engine/prelude.h"

namespace engine {

// A volume for each of a mixer's groups; a group that it leaves out plays at 1.
class MixerSnapshot : public Asset {
 public:
  static void Describe(Type<MixerSnapshot>& type);

  Table<float> volumes;
};

// Named groups of sound sources whose volumes blend from one snapshot to another.
class Mixer : public Asset {
 public:
  static void Describe(Type<Mixer>& type);

  // Blends from the present volumes, in real time.
  void TransitionTo(const Ref<MixerSnapshot>& snapshot, float seconds);
  float VolumeOf(std::string_view group) const;

 private:
  struct Blend {
    float from = 1, to = 1;
  };

  List<std::string> groups;
  Table<Blend> blends;
  float blendStart = 0;
  float blendSeconds = 0;
};

}  // namespace engine
