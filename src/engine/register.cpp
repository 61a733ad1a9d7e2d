#include "engine/register.h"

#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"
#include "engine/prelude.h"

namespace engine {

void Register(Registry& registry) {
  registry.Add<Template, TextAsset>();
  registry.Add<SoundClip, SoundSource, Mixer, MixerSnapshot>();
  registry.Add<Camera>();
}

}  // namespace engine
