#include <SDL_mixer.h>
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

// A launch opens the device once its first picture is shown. What was asked for before plays from
// then on, as it was last set, unless it was stopped meanwhile.
TEST(DesktopSoundTest, WhatIsAskedForBeforeTheDeviceOpensPlaysOnceItIs) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Host host;
  platform::ProvideDesktopSound(host, platform::SoundOpening::AtFirstPicture);
  ASSERT_TRUE(host.Find<SoundOutput>());
  SoundOutput& sound = *host.Find<SoundOutput>();
  const SoundOutput::Voice song = sound.Play("song", SoundFile("music/Menu_Song_1.ogg"), true, 1);
  const SoundOutput::Voice effect =
      sound.Play("effect", SoundFile("ui/ButtonRegular.ogg"), true, 1);
  const SoundOutput::Voice stopped =
      sound.Play("stopped", SoundFile("ui/ButtonRegular.ogg"), true, 1);
  sound.SetVolume(song, 0.25f);
  sound.Stop(stopped);
  sound.SetPaused(true);

  platform::OpenDesktopSound(host);
  sound.SetVolume(effect, 1);  // the effect's samples, decoded on first asking, start here
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_EQ(Mix_Paused(-1), 2);
  int songChannels = 0;
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    songChannels += Mix_Playing(channel) && Mix_Volume(channel, -1) == MIX_MAX_VOLUME / 4;
  }
  EXPECT_EQ(songChannels, 1);
  platform::OpenDesktopSound(host);  // once is enough
  sound.Stop(song);
  sound.Stop(effect);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(DesktopSoundTest, WithoutADeviceASoundOpenedLaterStaysSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  List<std::string> lines;
  const LogListener listener(
      [&](LogLevel, std::string_view line) { lines.Add(std::string(line)); });
  Host host;
  platform::ProvideDesktopSound(host, platform::SoundOpening::AtFirstPicture);
  SoundOutput& sound = *host.Find<SoundOutput>();
  const SoundOutput::Voice before =
      sound.Play("before", SoundFile("ui/ButtonRegular.ogg"), false, 1);
  platform::OpenDesktopSound(host);
  const SoundOutput::Voice after = sound.Play("after", SoundFile("ui/ButtonRegular.ogg"), false, 1);
  EXPECT_NE(before, after);
  for (const SoundOutput::Voice voice : {before, after}) {
    sound.SetVolume(voice, 0.5f);
    sound.Stop(voice);
  }
  sound.SetPaused(true);
  EXPECT_THAT(lines, testing::ElementsAre(testing::StartsWith("No sound device")));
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
