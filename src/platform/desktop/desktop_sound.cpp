#include "platform/desktop/desktop_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <future>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/host/sound_output.h"
#include "platform/desktop/sound_stream.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
// Larger files are songs, which take too long to decode between two frames, and whose samples
// would take several megabytes each: they are decoded as they play instead.
constexpr std::size_t kLargestInstantFile = 48 * 1024;

using File = std::shared_ptr<const std::string>;
using Samples = std::shared_ptr<Mix_Chunk>;

// The sound library's decoders share state: two files decoded at once corrupt memory.
std::mutex decoder;

Samples DecodeFile(const std::string& name, const std::string& bytes) {
  const std::scoped_lock oneAtATime(decoder);
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, SDL_TRUE);
  if (!chunk) engine::LogError("{}: {}", name, Mix_GetError());
  return chunk ? Samples(chunk, Mix_FreeChunk) : nullptr;
}

// Starts a song as it is decoded, or gives none if it cannot be.
std::unique_ptr<SoundStream> Stream(const File& file, bool loop) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || channels != 2) {
    return nullptr;
  }
  return SoundStream::Open(file, loop, rate);
}

// A stream rides on a channel that plays silence, and fills that channel's samples before the
// channel's volume is applied. It runs on the sound thread, with the device locked.
void FillFromStream(int, void* samples, int length, void* stream) {
  static_cast<SoundStream*>(stream)->Fill(static_cast<std::int16_t*>(samples), length / 4);
}

void PlayStream(SoundStream& stream, int channel) {
  static std::array<Uint8, kBufferFrames * 4> zeros{};
  static Mix_Chunk* const silence = Mix_QuickLoad_RAW(zeros.data(), zeros.size());
  Mix_RegisterEffect(channel, &FillFromStream, nullptr, &stream);
  Mix_PlayChannel(channel, silence, -1);
}

// Without a sound card the system's sound library complains at length on the standard error stream,
// which is therefore shut meanwhile.
bool OpenDeviceQuietly() {
  const int console = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
  const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
  dup2(console, STDERR_FILENO);
  close(console);
  return opened;
}

void LogNoDevice() { engine::Log("No sound device ({}); playing silently", SDL_GetError()); }

class DesktopSound : public engine::SoundOutput {
 public:
  enum class State { Waiting, Open, Silent };

  // Either the device is open already, or it waits for Open.
  explicit DesktopSound(State state) : state(state) {
    if (state == State::Open) Mix_AllocateChannels(kChannels);
  }

  ~DesktopSound() override {
    if (state != State::Open) return;
    Mix_HaltChannel(-1);
    voices.clear();
    decoded.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // What was asked for while the device was shut starts now, or is forgotten if it cannot open.
  void Open() {
    if (state != State::Waiting) return;
    if (!OpenDeviceQuietly()) {
      LogNoDevice();
      state = State::Silent;
      asked.clear();
      return;
    }
    state = State::Open;
    Mix_AllocateChannels(kChannels);
    for (auto& [voice, sound] : std::exchange(asked, {})) {
      Start(voice, sound.name, sound.file, sound.loop, sound.volume);
    }
    if (paused) Mix_Pause(-1);
  }

  Voice Play(const std::string& name, File file, bool loop, float volume) override {
    ++lastVoice;
    if (state == State::Open) {
      Start(lastVoice, name, file, loop, volume);
    } else if (state == State::Waiting) {
      asked[lastVoice] = {name, std::move(file), loop, volume};
    }
    return lastVoice;
  }

  // Also the moment to start a voice whose samples were still being decoded.
  void SetVolume(Voice voice, float volume) override {
    if (state != State::Open) {
      if (const auto waiting = asked.find(voice); waiting != asked.end()) {
        waiting->second.volume = volume;
      }
      return;
    }
    Playing& playing = voices.at(voice);
    if (playing.channel < 0) return;
    Mix_Volume(playing.channel, engine::RoundToInt(volume * MIX_MAX_VOLUME));
    if (playing.started || !playing.samples.valid() || IsDecoding(playing.samples)) return;
    playing.started = true;
    if (const Samples& samples = playing.samples.get()) {
      Mix_PlayChannel(playing.channel, samples.get(), playing.loop ? -1 : 0);
    }
  }

  // Halting a channel also takes its stream off it, under the device's lock.
  void Stop(Voice voice) override {
    asked.erase(voice);
    if (state != State::Open) return;
    if (voices.at(voice).channel >= 0) Mix_HaltChannel(voices.at(voice).channel);
    voices.erase(voice);
  }

  void SetPaused(bool value) override {
    paused = value;
    if (state == State::Open) paused ? Mix_Pause(-1) : Mix_Resume(-1);
  }

 private:
  struct Asked {
    std::string name;
    File file;
    bool loop = false;
    float volume = 1;
  };
  struct Playing {
    std::unique_ptr<SoundStream> stream;  // or else
    std::shared_future<Samples> samples;
    bool loop = false;
    int channel = -1;  // -1: all were taken, so it goes unheard
    bool started = false;
  };

  void Start(Voice voice, const std::string& name, const File& file, bool loop, float volume) {
    Playing& playing = voices[voice];
    playing.loop = loop;
    playing.channel = FreeChannel();
    if (file->size() > kLargestInstantFile) playing.stream = Stream(file, loop);
    if (playing.stream && playing.channel >= 0) {
      playing.started = true;
      PlayStream(*playing.stream, playing.channel);
    } else if (!playing.stream) {
      playing.samples = SamplesOf(name, file);
    }
    SetVolume(voice, volume);
  }

  static bool IsDecoding(const std::shared_future<Samples>& samples) {
    return samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
  }

  // Samples are kept for as long as the game holds on to their file.
  std::shared_future<Samples> SamplesOf(const std::string& name, const File& file) {
    std::erase_if(decoded, [](const auto& entry) { return entry.first.expired(); });
    if (const auto known = decoded.find(file); known != decoded.end()) return known->second;
    // While a song holds the decoder, a small file waits its turn on a worker, not in the frame.
    const bool instant = file->size() <= kLargestInstantFile && !AnyDecoding();
    return decoded[file] = std::async(instant ? std::launch::deferred : std::launch::async,
                                      DecodeFile, name, *file);
  }

  bool AnyDecoding() const {
    return std::any_of(decoded.begin(), decoded.end(),
                       [](const auto& entry) { return IsDecoding(entry.second); });
  }

  int FreeChannel() const {
    for (int channel = 0; channel < kChannels; ++channel) {
      const auto holdsIt = [&](const auto& voice) { return voice.second.channel == channel; };
      if (std::none_of(voices.begin(), voices.end(), holdsIt)) return channel;
    }
    return -1;
  }

  std::map<std::weak_ptr<const std::string>, std::shared_future<Samples>, std::owner_less<>>
      decoded;
  State state;
  std::map<Voice, Playing> voices;
  std::map<Voice, Asked> asked;  // before the device is open
  Voice lastVoice = 0;
  bool paused = false;
};

}  // namespace

void ProvideDesktopSound(engine::Host& host, SoundOpening opening) {
  using State = DesktopSound::State;
  if (opening == SoundOpening::AtFirstPicture) {
    host.Provide<engine::SoundOutput, DesktopSound>(State::Waiting);
  } else if (OpenDeviceQuietly()) {
    host.Provide<engine::SoundOutput, DesktopSound>(State::Open);
  } else {
    LogNoDevice();
  }
}

void OpenDesktopSound(engine::Host& host) {
  if (auto* sound = dynamic_cast<DesktopSound*>(host.Find<engine::SoundOutput>())) sound->Open();
}

}  // namespace platform
