// The benchmarks' entry. To time a launch, the program starts itself again with one of two flags.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "app/build_info.h"
#include "app/start.h"
#include "bench/allocations.h"
#include "bench/rig.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/desktop_sound.h"
#include "platform/desktop/game_loop.h"
#include "platform/desktop/heap.h"
#include "platform/desktop/mounted_files.h"

namespace bench {
namespace {

// main compares the first argument with these before the benchmark library sees it, since the
// library would report them as unrecognized.
constexpr std::string_view kLaunchGame = "--launch-game";
constexpr std::string_view kLaunchBare = "--launch-bare";
constexpr std::string_view kIdleWindow = "--idle-window";

// _Exit runs no destructors and no exit handlers, so tearing down the game and the window adds
// nothing to the launch time. glFinish first waits until the GL commands are carried out. Status 0
// is what TimeLaunches takes for success.
[[noreturn]] void EndOnceDrawn() {
  glFinish();
  std::_Exit(0);
}

void LaunchGame(const std::string& dataFolder) {
  Host host;
  Must(
      host.Provide<ContentFiles, platform::MountedFiles>().Mount(app::SourceFolder() + "/content"));
  platform::DesktopOptions services;
  services.dataFolder = dataFolder;
  platform::ProvideDesktopServices(host, services);
  platform::ProvideDesktopSound(host, platform::SoundOpening::AtFirstPicture);
  // There is no window yet, so the start is told the default size. The window opens between this
  // call and get(), which waits for the started game.
  auto starting = app::StartGameAside(host, platform::Window::Options{}.size, 1);
  const auto window = Must(platform::Window::Open({}));
  app::StartedGame game = starting.get();
  Must(std::move(game.started));
  World& world = *game.world;
  // Ends the process from within the loop, at the first Commit whose frame number is above 0.
  // Should the loop return before that, main goes on to the benchmark library, which refuses the
  // flag, and the launch counts as failed.
  world.During(Phase::Commit, [&] {
    if (world.clock.frame > 0) EndOnceDrawn();
  });
  platform::RunGameLoop(**window, world);
}

// The floor to hold LaunchGame against: a window, one cleared picture and the same ending.
void LaunchBare() {
  const auto window = Must(platform::Window::Open({}));
  glClear(GL_COLOR_BUFFER_BIT);
  (*window)->Present();
  EndOnceDrawn();
}

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double PeakMebibytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  // The number after the label is in units of 1024 bytes: 204800 gives 200. Without the label the
  // stream has failed by now and the result is 0.
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

// The real loop, with its window and sound, left alone in the workshop: after a few seconds for the
// images to come, it prints the processor seconds, frames and allocations of the seconds counted.
void IdleInWindow(const std::string& dataFolder, double countedSeconds) {
  using WallClock = std::chrono::steady_clock;
  constexpr double kSettlingSeconds = 3;
  // Without a sound card the sound is mixed all the same, in real time, and thrown away.
  setenv("SDL_AUDIODRIVER", "disk", 0);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
  lab::Player player({.dataFolder = dataFolder});
  platform::ProvideDesktopSound(player.host);
  const auto window = Must(platform::Window::Open({}));
  Walk(player,
       "store introShown yes\nstore TutorialCompleted 1\nservice AdLoad Fails\n"
       "level Level_A_3\nwait 7");
  World& world = player.Game();
  // Letters, since a loop at rest need not step at all: each wakes it once.
  WallClock::time_point start;
  std::int64_t firstFrame = 0, allocations = 0;
  double processor = 0;
  Inbox& inbox = *player.host.inbox;
  inbox.Post(
      [&] {
        start = WallClock::now();
        firstFrame = world.clock.frame;
        processor = ProcessorSeconds();
        allocations = Allocations();
      },
      static_cast<float>(kSettlingSeconds));
  inbox.Post(
      [&] {
        // The letter may come late, so processor time is scaled to the seconds asked for: 0.51 s
        // spent over 10.2 s is printed as 0.5 for 10. Frames and allocations are printed as
        // counted.
        const double counted = std::chrono::duration<double>(WallClock::now() - start).count();
        fmt::print("{} {} {} {}\n", (ProcessorSeconds() - processor) * countedSeconds / counted,
                   world.clock.frame - firstFrame, Allocations() - allocations, PeakMebibytes());
        // _Exit does not flush stdio, so without this the parent could find the pipe empty.
        std::fflush(stdout);
        std::_Exit(0);
      },
      static_cast<float>(kSettlingSeconds + countedSeconds));
  platform::RunGameLoop(**window, world);
}

void TimeLaunches(benchmark::State& state, std::string_view flag) {
  std::string data = std::filesystem::temp_directory_path() / "latchkey-bench-XXXXXX";
  if (!mkdtemp(data.data())) throw Fault("no temporary folder");
  // system starts a shell whose parent is this process, so $PPID leads back to this very program,
  // and exec puts it in the shell's place.
  const std::string command = fmt::format("exec /proc/$PPID/exe {} '{}'", flag, data);
  for (auto _ : state) {
    if (std::system(command.c_str()) == 0) continue;
    state.SkipWithError("the launch failed");
    break;
  }
  std::filesystem::remove_all(data);
}

void FirstFrame(benchmark::State& state) { TimeLaunches(state, kLaunchGame); }
// The work happens in a child, whose processor time is not counted here, so real time is the
// measure.
BENCHMARK(FirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void FirstFrameBare(benchmark::State& state) { TimeLaunches(state, kLaunchBare); }
BENCHMARK(FirstFrameBare)->UseRealTime()->Unit(benchmark::kMillisecond);

// Processor time as a share of one core, all threads of the process together.
void IdleWindow(benchmark::State& state) {
  constexpr double kCountedSeconds = 10;
  std::string data = std::filesystem::temp_directory_path() / "latchkey-bench-XXXXXX";
  if (!mkdtemp(data.data())) throw Fault("no temporary folder");
  const std::string command =
      fmt::format("exec /proc/{}/exe {} '{}' {}", getpid(), kIdleWindow, data, kCountedSeconds);
  double processor = 0, frames = 0, allocations = 0, peak = 0;
  for (auto _ : state) {
    FILE* child = popen(command.c_str(), "r");
    const bool read = child && std::fscanf(child, "%lf %lf %lf %lf", &processor, &frames,
                                           &allocations, &peak) == 4;
    // pclose stands first so that the child is reaped even when its four numbers could not be
    // read.
    if ((child ? pclose(child) : -1) == 0 && read) continue;
    state.SkipWithError("the game did not run");
    break;
  }
  std::filesystem::remove_all(data);
  // 0.5 processor seconds in 10 give 5; several busy threads can pass 100.
  state.counters["coreShare%"] = 100 * processor / kCountedSeconds;
  state.counters["frames"] = frames;
  state.counters["allocationsPerFrame"] = frames > 0 ? allocations / frames : 0;
  state.counters["MiBPeak"] = peak;
}
BENCHMARK(IdleWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  platform::SetUpHeap();
  if (argc == 3 && argv[1] == bench::kLaunchGame) bench::LaunchGame(argv[2]);
  if (argc == 3 && argv[1] == bench::kLaunchBare) bench::LaunchBare();
  if (argc == 4 && argv[1] == bench::kIdleWindow) {
    bench::IdleInWindow(argv[2], std::atof(argv[3]));
    // Reached when the loop returns before the second letter has ended the process; IdleWindow
    // then reports that the game did not run.
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "latchkey-bench: {}\n", failure.what());
  return 1;
}
