#pragma once

#include <memory>
#include <string>

namespace engine {

// The loudspeaker. The engine keeps track of what is playing and for how long, so a platform
// without one simply provides none.
class SoundOutput {
 public:
  using Voice = int;

  virtual ~SoundOutput() = default;

  // Starts an Ogg Vorbis file. `name` is for the log. Every voice is stopped in the end.
  virtual Voice Play(const std::string& name, std::shared_ptr<const std::string> file, bool loop,
                     float volume) = 0;
  // Called every frame for every voice.
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
