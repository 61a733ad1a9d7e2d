#include "engine/audio/sound_clip.h"

namespace engine {
namespace {

// 0 where the file ends too early.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  if (at + size > bytes.size()) return 0;
  std::uint64_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + size]);
  return value;
}

}  // namespace

// The identification header holds the sample rate, and the last page the number of samples.
Result<> SoundClip::Decode(std::string bytes) {
  constexpr std::size_t kRateOffset = 12, kSampleCountOffset = 6;
  const std::size_t header = bytes.find("\x01vorbis");
  const std::size_t lastPage = bytes.rfind(std::string_view("OggS\0", 5));
  if (!bytes.starts_with("OggS") || header == std::string::npos || lastPage == std::string::npos) {
    return Failure{"not an Ogg Vorbis file"};
  }
  const std::uint64_t rate = LittleEndian(bytes, header + kRateOffset, 4);
  const std::uint64_t samples = LittleEndian(bytes, lastPage + kSampleCountOffset, 8);
  if (rate == 0 || samples == 0) return Failure{"the sound is damaged or empty"};

  length = static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
  file = std::make_shared<const std::string>(std::move(bytes));
  return Done();
}

}  // namespace engine
