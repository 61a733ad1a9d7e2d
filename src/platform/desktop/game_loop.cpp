#include "platform/desktop/game_loop.h"

#include <SDL_events.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/graphics/stage.h"
#include "engine/host/data_files.h"
#include "engine/host/sound_output.h"
#include "platform/desktop/desktop_sound.h"
#include "platform/desktop/drawing/gl_renderer.h"
#include "platform/desktop/drawing/program_binaries.h"
#include "platform/desktop/pacer.h"
#include "platform/desktop/window_input.h"

namespace platform {

using namespace engine;

namespace {

using WallClock = std::chrono::steady_clock;

constexpr auto kPeriod =
    std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<float>(kFrameSeconds));
// Frames that a slow display has missed are run unseen, up to this many; the rest make one long
// frame.
constexpr int kMostUnseenFrames = 3;
// The old picture stays for this long rather than show one with an image missing.
constexpr int kMostHeldFrames = 4;
constexpr int kFramesBetweenLookAheads = 30;
constexpr int kMinimisedPollMs = 200;
// Until the first picture is on the screen, one image thread works and the others leave their cores
// to the driver that draws it; the images of the first screen are small.
constexpr unsigned kImageThreadsAtLaunch = 1;
constexpr unsigned kAllImageThreads = ~0U;

class GameLoop {
 public:
  GameLoop(Window& window, World& world) : window(window), world(world), input(world.input) {
    if (auto* files = world.host.Find<DataFiles>()) programs.emplace(*files);
    ProgramBinaries::current = programs ? &*programs : nullptr;
    world.During(Phase::Draw, [this] {
      if (seen) Show();
    });
    renderer.textures.SetImageThreads(kImageThreadsAtLaunch);
    Resize();
    wakeEvent = SDL_RegisterEvents(1);
    world.host.inbox->SetWaker([type = wakeEvent] {
      SDL_Event event{};
      event.type = type;
      SDL_PushEvent(&event);
    });
  }
  ~GameLoop() {
    world.host.inbox->SetWaker(nullptr);
    ProgramBinaries::current = nullptr;
  }

  // Steps stay on the grid of sixty a second; at rest, one step makes up the frames in between.
  void Run() {
    auto due = WallClock::now(), last = due;
    while (!world.IsQuitRequested()) {
      // The sound device opens once the first picture is shown, in the time before the next frame.
      if (presented && !std::exchange(soundOpened, true)) OpenDesktopSound(world.host);
      if (minimised) {
        SDL_WaitEventTimeout(nullptr, kMinimisedPollMs);
      } else if (pacer.AtRest()) {
        WaitForEvent(last, Pacer::RestingSeconds(world.SecondsToNextDue(), SecondsToNextWork()));
        CatchUp(due);
      }
      std::this_thread::sleep_until(due);
      for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
      if (minimised) continue;
      const bool resting = pacer.AtRest();
      // What a busy spell freed goes back to the system once the picture stands still.
      if (resting && !std::exchange(rested, true)) malloc_trim(0);
      if (!resting) rested = false;
      last = WallClock::now();
      const std::int64_t missed = (last - due) / kPeriod;
      due += (missed + 1) * kPeriod;
      Step(missed, resting ? 0 : kMostUnseenFrames);
    }
  }

 private:
  double SecondsToNextWork() const { return input.IsIdle() ? world.SecondsToNextWork() : 0; }

  static void WaitForEvent(WallClock::time_point from, double seconds) {
    if (std::isinf(seconds)) {
      SDL_WaitEvent(nullptr);
      return;
    }
    const auto until = from + std::chrono::duration_cast<WallClock::duration>(
                                  std::chrono::duration<double>(seconds));
    for (auto now = WallClock::now(); now < until; now = WallClock::now()) {
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - now);
      if (SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count())) == 1) return;
    }
  }

  // After a rest, the game's time is brought up to the present, or to just before what is due next,
  // in one frame that shows nothing; what is due or what an event starts then runs in a frame of
  // the usual length.
  void CatchUp(WallClock::time_point& due) {
    const std::int64_t frames =
        Pacer::FramesToCatchUp((WallClock::now() - due) / kPeriod, SecondsToNextWork());
    if (frames <= 0) return;
    due += frames * kPeriod;
    seen = false;
    world.CatchUp(kFrameSeconds * static_cast<float>(frames));
  }

  void Step(std::int64_t missed, std::int64_t mostUnseen) {
    const std::int64_t unseen = std::min(missed, mostUnseen);
    for (std::int64_t i = 0; i <= unseen && !world.IsQuitRequested(); ++i) {
      seen = i == unseen;
      input.Advance();
      world.Step(kFrameSeconds * static_cast<float>(i == 0 ? 1 + missed - unseen : 1));
    }
  }

  void Show() {
    Stage& stage = world.Get<Stage>();
    stage.Compose(frame);
    const bool complete = renderer.textures.Update(frame, TextureCache::Patience::Brief);
    if (shownFrames++ % kFramesBetweenLookAheads == 0) {
      stage.CollectSpriteTextures(spriteTextures);
      renderer.textures.Expect(spriteTextures);
    }
    incompleteFrames = complete ? 0 : incompleteFrames + 1;
    const bool held = !complete && incompleteFrames <= kMostHeldFrames;
    const bool news = std::exchange(damaged, false) || (!held && renderer.HasNews(frame));
    pacer.Shown(news || !complete);
    if (!news) return;
    renderer.Draw(frame);
    window.Present();
    if (!std::exchange(presented, true)) renderer.textures.SetImageThreads(kAllImageThreads);
    if (programs) programs->Save();
  }

  void Take(const SDL_Event& event) {
    if (event.type == wakeEvent) return;  // a letter, which the next frame delivers
    pacer.Disturbed();
    if (event.type == SDL_QUIT) world.RequestQuit();
    if (event.type == SDL_WINDOWEVENT) TakeWindowEvent(event.window.event);
    input.Take(event);
  }

  void TakeWindowEvent(int kind) {
    switch (kind) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_EXPOSED:
        return Resize();
      case SDL_WINDOWEVENT_MINIMIZED:
        return SetMinimised(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        return SetMinimised(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return world.SetFocused(true);
      case SDL_WINDOWEVENT_FOCUS_LOST:
        input.CancelTouches();
        return world.SetFocused(false);
    }
  }

  void Resize() {
    world.screen.size = window.SizeInPixels();
    input.SetWindowSize(world.screen.size, window.SizeInPoints());
    damaged = true;
  }

  void SetMinimised(bool value) {
    if (std::exchange(minimised, value) == value) return;
    if (auto* sound = world.host.Find<SoundOutput>()) sound->SetPaused(value);
    world.SetPaused(value);
    damaged = true;
  }

  Window& window;
  World& world;
  std::optional<ProgramBinaries> programs;  // before the renderer, whose programs it serves
  WindowInput input;
  GlRenderer renderer;
  Pacer pacer;
  Frame frame;
  std::vector<const Texture*> spriteTextures;
  bool minimised = false;
  bool rested = false;
  bool seen = false;     // this step's frame goes to the window
  bool damaged = false;  // the window has lost its picture
  bool presented = false;
  bool soundOpened = false;
  std::int64_t shownFrames = 0;
  int incompleteFrames = 0;
  std::uint32_t wakeEvent = 0;
};

}  // namespace

void RunGameLoop(Window& window, World& world) { GameLoop(window, world).Run(); }

}  // namespace platform
