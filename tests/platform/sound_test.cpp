#include <gmock/gmock.h>
#include <stdlib.h>

#include <thread>

#include "app/build_info.h"
#include "engine/host/sound_output.h"
#include "engine/prelude.h"
#include "platform/desktop/desktop_sound.h"
#include "platform/desktop/sound_stream.h"
#include "platform/services/data_folder.h"

namespace tests {
namespace {

using namespace engine;

// Songs are decoded on workers. The sound library cannot decode two files at once, so this would
// corrupt memory if they were not taken one at a time.
TEST(DesktopSoundTest, SongsAndEffectsStartedTogetherAllPlay) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  List<std::string> errors;
  const LogListener listener([&](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Error) errors.Add(std::string(line));
  });
  Host host;
  platform::ProvideDesktopSound(host);
  SoundOutput* const output = host.Find<SoundOutput>();
  ASSERT_TRUE(output) << "no sound device";
  SoundOutput& sound = *output;

  const std::string folder = app::SourceFolder() + "/content/sounds/";
  const auto read = [&](const char* name) {
    return std::make_shared<const std::string>(*platform::ReadWholeFile(folder + name));
  };
  // Each round lets go of the last round's files, and so frees samples while others decode.
  for (int round = 0; round < 8; ++round) {
    List<SoundOutput::Voice> voices;
    List<std::shared_ptr<const std::string>> files;
    for (const char* name : {"music/song_001.ogg", "music/song_002.ogg", "music/song_003.ogg",
                             "music/Menu_Song_1.ogg", "ui/ButtonRegular.ogg"}) {
      files.Add(read(name));
      voices.Add(sound.Play(name, files.back(), false, 1));
    }
    for (int frame = 0; frame < 3; ++frame) {
      for (const SoundOutput::Voice voice : voices) sound.SetVolume(voice, 0.5f);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    for (const SoundOutput::Voice voice : voices) sound.Stop(voice);
  }
  EXPECT_THAT(errors, testing::IsEmpty());
}

std::shared_ptr<const std::string> SoundFile(const std::string& name) {
  return std::make_shared<const std::string>(
      *platform::ReadWholeFile(app::SourceFolder() + "/content/sounds/" + name));
}

// All the samples of a stream, in pieces of an awkward size, up to `most` frames.
std::vector<std::int16_t> Drain(platform::SoundStream& stream, int most, int* fromFile = nullptr) {
  constexpr int kPiece = 1000;
  std::vector<std::int16_t> samples;
  for (int frames = 0; frames < most && !stream.Ended(); frames += kPiece) {
    samples.resize(samples.size() + 2 * kPiece);
    const int got = stream.Fill(samples.data() + samples.size() - 2 * kPiece, kPiece);
    if (fromFile) *fromFile += got;
  }
  return samples;
}

TEST(SoundStreamTest, PlaysTheFileInBothEarsAndThenSilenceOrItsStartAgain) {
  const auto file = SoundFile("ui/ButtonRegular.ogg");
  const auto once = platform::SoundStream::Open(file, false, 44100);
  ASSERT_TRUE(once);
  int length = 0;
  const std::vector<std::int16_t> played = Drain(*once, 1 << 20, &length);
  ASSERT_TRUE(once->Ended());
  ASSERT_GT(length, 4410);  // a tenth of a second at least
  EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](std::int16_t s) { return s != 0; }));
  for (int i = 0; i < length; ++i) ASSERT_EQ(played[2 * i], played[2 * i + 1]) << i;
  EXPECT_TRUE(std::all_of(played.begin() + 2 * length, played.end(), [](auto s) { return !s; }));

  const auto looped = platform::SoundStream::Open(file, true, 44100);
  const std::vector<std::int16_t> twice = Drain(*looped, 2 * length + 1000);
  EXPECT_FALSE(looped->Ended());
  ASSERT_GE(twice.size(), 4u * length);
  EXPECT_TRUE(std::equal(played.begin(), played.begin() + 2 * length, twice.begin()));
  EXPECT_TRUE(std::equal(played.begin(), played.begin() + 2 * length, twice.begin() + 2 * length));
}

TEST(SoundStreamTest, OnlyOggVorbisAtTheDevicesRateStreams) {
  EXPECT_TRUE(platform::SoundStream::Open(SoundFile("music/song_001.ogg"), true, 44100));
  EXPECT_FALSE(platform::SoundStream::Open(SoundFile("music/song_001.ogg"), true, 48000));
  EXPECT_FALSE(platform::SoundStream::Open(std::make_shared<const std::string>("OggS, or not"),
                                           true, 44100));
  EXPECT_FALSE(platform::SoundStream::Open(std::make_shared<const std::string>(), true, 44100));
}

}  // namespace
}  // namespace tests
