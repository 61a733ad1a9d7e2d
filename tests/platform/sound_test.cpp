#include <gmock/gmock.h>
#include <stdlib.h>

#include <thread>

#include "app/build_info.h"
#include "engine/host/sound_output.h"
#include "engine/prelude.h"
#include "platform/desktop/desktop_sound.h"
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

}  // namespace
}  // namespace tests
