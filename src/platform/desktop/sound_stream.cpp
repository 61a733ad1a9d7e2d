/*
 * Decodes an Ogg Vorbis file held in memory into interleaved 16-bit stereo, a piece at a time.
 * Open gives vorbisfile three callbacks that treat the shared bytes as a file, with `at` as the
 * read position, and refuses sound it cannot pass on as it is. Fill then pulls samples through the
 * decoder's buffer, starts over at the end if looping, and pads with silence once the sound has
 * ended.
 */
#include "platform/desktop/sound_stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform {

struct SoundStream::Decoder {
  ~Decoder() {
    // ov_clear is meant for a file that was opened; after a failed open, vorbisfile has cleaned up
    // by itself.
    if (opened) ov_clear(&file);
  }

  OggVorbis_File file{};
  bool opened = false;
  std::array<std::int16_t, 4096> samples{};
};

std::unique_ptr<SoundStream> SoundStream::Open(std::shared_ptr<const std::string> file, bool loop,
                                               int rate) {
  auto stream = std::unique_ptr<SoundStream>(new SoundStream(std::move(file), loop));
  const ov_callbacks reading{&SoundStream::Read, &SoundStream::Seek, nullptr, &SoundStream::Tell};
  OggVorbis_File& decoded = stream->decoder->file;
  // The library keeps the stream's address for its callbacks, so the object must stay where it is
  // on the heap. There is no close callback, as the shared pointer owns the bytes.
  if (ov_open_callbacks(stream.get(), &decoded, nullptr, 0, reading) != 0) return nullptr;
  stream->decoder->opened = true;
  const vorbis_info* info = ov_info(&decoded, -1);
  // Nothing here resamples, so the rate must match exactly, and Fill can spread just one or two
  // channels over its output.
  if (!info || info->rate != rate || info->channels < 1 || info->channels > 2) return nullptr;
  stream->fileChannels = info->channels;
  return stream;
}

SoundStream::SoundStream(std::shared_ptr<const std::string> file, bool loop)
    : file(std::move(file)), decoder(std::make_unique<Decoder>()), loop(loop) {}

// Defined here, where Decoder is complete, as its unique_ptr needs.
SoundStream::~SoundStream() = default;

std::size_t SoundStream::Read(void* into, std::size_t size, std::size_t count, void* self) {
  auto& stream = *static_cast<SoundStream*>(self);
  if (size == 0) return 0;
  // Counts whole items, as fread does: with 10 bytes left, 5 items of 4 bytes yield 2, and `at`
  // moves by 8. Seek keeps `at` within the file, so the subtraction cannot wrap.
  const std::size_t items = std::min(count, (stream.file->size() - stream.at) / size);
  std::memcpy(into, stream.file->data() + stream.at, items * size);
  stream.at += items * size;
  return items;
}

int SoundStream::Seek(void* self, std::int64_t offset, int from) {
  auto& stream = *static_cast<SoundStream*>(self);
  const auto size = static_cast<std::int64_t>(stream.file->size());
  const std::int64_t base = from == SEEK_SET   ? 0
                            : from == SEEK_CUR ? static_cast<std::int64_t>(stream.at)
                                               : size;
  // The very end is allowed, since vorbisfile seeks there to learn the length. A refused seek
  // leaves `at` as it was.
  if (base + offset < 0 || base + offset > size) return -1;
  stream.at = static_cast<std::size_t>(base + offset);
  return 0;
}

long SoundStream::Tell(void* self) {
  return static_cast<long>(static_cast<SoundStream*>(self)->at);
}

int SoundStream::Fill(std::int16_t* out, int frames) {
  const int asked = frames;
  bool rewound = false;  // a file without samples would otherwise loop for ever
  while (frames > 0 && !ended) {
    // Counted in samples, not frames: 3000 stereo frames are 6000 samples, so one pass asks for
    // 4096 at most, which is 2048 frames. ov_read may return fewer, and the loop asks again.
    const int wanted = std::min<int>(frames * fileChannels, decoder->samples.size());
    int section = 0;
    const long bytes = ov_read(&decoder->file, reinterpret_cast<char*>(decoder->samples.data()),
                               wanted * 2, std::endian::native == std::endian::big, 2, 1, &section);
    // A gap in the data; the next read carries on after it.
    if (bytes == OV_HOLE) continue;
    if (bytes <= 0) {
      // Zero is the end of the file, less is an error. A second end with no samples since the
      // rewind stops the loop, while a short sound may still repeat many times in one call.
      ended = bytes < 0 || !loop || rewound || ov_pcm_seek(&decoder->file, 0) != 0;
      rewound = true;
      continue;
    }
    rewound = false;
    const int got = static_cast<int>(bytes / 2 / fileChannels);
    for (int i = 0; i < got; ++i) {
      out[2 * i] = decoder->samples[i * fileChannels];
      // For mono this is the same sample as on the left; for stereo it is the second of the pair.
      out[2 * i + 1] = decoder->samples[i * fileChannels + fileChannels - 1];
    }
    out += 2 * got;
    frames -= got;
  }
  // `out` has moved past what was decoded, so this silences just the rest. The count returned
  // leaves that silence out.
  std::fill_n(out, std::max(frames, 0) * 2, 0);
  return asked - std::max(frames, 0);
}

}  // namespace platform
