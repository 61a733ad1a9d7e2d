// The benchmarks' entry. To time a launch, the program starts itself again with one of two flags.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/build_info.h"
#include "app/start.h"
#include "bench/rig.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/desktop_sound.h"
#include "platform/desktop/game_loop.h"
#include "platform/desktop/heap.h"
#include "platform/desktop/mounted_files.h"

namespace bench {
namespace {

constexpr std::string_view kLaunchGame = "--launch-game";
constexpr std::string_view kLaunchBare = "--launch-bare";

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
  const auto window = Must(platform::Window::Open({}));
  platform::ProvideDesktopSound(host);
  World world(app::GameRegistry(), host);
  Must(app::StartGame());
  world.During(Phase::Commit, [&] {
    if (world.clock.frame > 0) EndOnceDrawn();
  });
  platform::RunGameLoop(**window, world);
}

void LaunchBare() {
  const auto window = Must(platform::Window::Open({}));
  glClear(GL_COLOR_BUFFER_BIT);
  (*window)->Present();
  EndOnceDrawn();
}

void TimeLaunches(benchmark::State& state, std::string_view flag) {
  std::string data = std::filesystem::temp_directory_path() / "latchkey-bench-XXXXXX";
  if (!mkdtemp(data.data())) throw Fault("no temporary folder");
  const std::string command = fmt::format("exec /proc/$PPID/exe {} '{}'", flag, data);
  for (auto _ : state) {
    if (std::system(command.c_str()) == 0) continue;
    state.SkipWithError("the launch failed");
    break;
  }
  std::filesystem::remove_all(data);
}

void FirstFrame(benchmark::State& state) { TimeLaunches(state, kLaunchGame); }
BENCHMARK(FirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void FirstFrameBare(benchmark::State& state) { TimeLaunches(state, kLaunchBare); }
BENCHMARK(FirstFrameBare)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  platform::ShareOneHeap();
  if (argc == 3 && argv[1] == bench::kLaunchGame) bench::LaunchGame(argv[2]);
  if (argc == 3 && argv[1] == bench::kLaunchBare) bench::LaunchBare();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "latchkey-bench: {}\n", failure.what());
  return 1;
}
