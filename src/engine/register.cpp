#include "engine/register.h"

#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"
#include "engine/host/ads.h"
#include "engine/prelude.h"

namespace engine {

void Register(Registry& registry) {
  registry.Add<Template, TextAsset, AdSurface>();
  registry.Add<SoundClip, SoundSource, Mixer, MixerSnapshot>();
  registry.Add<Camera>();
}

}  // namespace engine
