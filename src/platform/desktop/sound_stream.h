#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// An Ogg Vorbis file decoded as it plays, from the bytes that the game holds, so that a song never
// lies decoded in memory. It gives 16-bit stereo at the rate of the file.
class SoundStream {
 public:
  // None unless the file is Ogg Vorbis in one or two channels at `rate` samples a second.
  static std::unique_ptr<SoundStream> Open(std::shared_ptr<const std::string> file, bool loop,
                                           int rate);
  SoundStream(const SoundStream&) = delete;
  ~SoundStream();

  // Writes `frames` pairs of samples: after the end, the start again or silence. Says how many came
  // from the file.
  int Fill(std::int16_t* out, int frames);
  bool Ended() const { return ended; }

 private:
  struct Decoder;

  SoundStream(std::shared_ptr<const std::string> file, bool loop);
  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self);
  static int Seek(void* self, std::int64_t offset, int from);
  static long Tell(void* self);

  std::shared_ptr<const std::string> file;
  std::size_t at = 0;
  std::unique_ptr<Decoder> decoder;
  bool loop;
  int fileChannels = 1;
  bool ended = false;
};

}  // namespace platform
