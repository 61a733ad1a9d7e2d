// The real game: played through, loading rooms, and left alone in one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "app/build_info.h"
#include "bench/allocations.h"
#include "bench/rig.h"

namespace bench {
namespace {

using benchmark::Counter;

std::string ReadText(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The rooms of the level list, in its order, by their levels' names.
List<std::string> RoomsOfTheLevelList() {
  const std::string content = app::SourceFolder() + "/content/";
  const Json list = *Must(Json::Parse(ReadText(content + "level/levels.json"), "levels.json"));
  List<std::string> rooms;
  for (const Json& level : list.Items()) {
    const Json room = *Must(Json::Parse(ReadText(content + level.Text()), level.Text()));
    rooms.Add(room["levelName"].Text());
  }
  return rooms;
}

const List<std::string> kRooms = RoomsOfTheLevelList();
const std::string kPastTheTutorial =
    "store introShown yes\nstore TutorialCompleted 1\nservice AdLoad Fails";

void EveryRoom(benchmark::internal::Benchmark* runs) { runs->DenseRange(0, kRooms.Count() - 1); }

// `field` is VmRSS for the memory in use now, or VmHWM for its peak.
double Mebibytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field + ":") continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

void Campaign(benchmark::State& state) {
  double played = 0;
  for (auto _ : state) {
    lab::Player player;
    player.stepped.Add(&player, [&] { played += player.frameSeconds; });
    Must(lab::RunWalkFile(player, app::SourceFolder() + "/tests/walks/campaign.walk"));
  }
  state.counters["timesRealTime"] = Counter(played, Counter::kIsRate);
}
BENCHMARK(Campaign)->Unit(benchmark::kMillisecond);

// From another room to this one's first sharp picture. Waits in game time pass at once.
void LevelLoad(benchmark::State& state) {
  const std::string& room = kRooms[static_cast<int>(state.range())];
  Viewer viewer;
  lab::Player player;
  Walk(player, kPastTheTutorial + "\nlevel " + (room == kRooms[0] ? kRooms[1] : kRooms[0]));
  viewer.Show(player.Game());
  for (auto _ : state) {
    Walk(player, "level " + room);
    viewer.Show(player.Game());
  }
  state.SetLabel(room);
}
BENCHMARK(LevelLoad)
    ->Apply(EveryRoom)
    ->Iterations(1)  // a second load would find its files cached
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same load as the window sees it, each frame drawn: the longest frame, the longest step of the
// game within a frame, and how many frames kept the old picture because an image was not ready.
void LevelLoadFrames(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::string& room = kRooms[static_cast<int>(state.range())];
  Viewer viewer;
  lab::Player player;
  Walk(player, kPastTheTutorial + "\nlevel " + (room == kRooms[0] ? kRooms[1] : kRooms[0]));
  viewer.Show(player.Game());
  const auto milliseconds = [](Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
  };
  double longestFrame = 0, longestStep = 0, held = 0;
  auto last = Clock::now();
  player.stepped.Add(&player, [&] {
    const auto stepped = Clock::now();
    if (!viewer.ShowBriefly(player.Game())) ++held;
    const auto shown = Clock::now();
    longestStep = std::max(longestStep, milliseconds(stepped - last));
    longestFrame = std::max(longestFrame, milliseconds(shown - last));
    last = shown;
  });
  for (auto _ : state) {
    last = Clock::now();
    Walk(player, "level " + room);
  }
  state.counters["longestFrameMs"] = longestFrame;
  state.counters["longestStepMs"] = longestStep;
  state.counters["heldFrames"] = held;
  state.SetLabel(room);
}
BENCHMARK(LevelLoadFrames)->Apply(EveryRoom)->Iterations(1)->Unit(benchmark::kMillisecond);

// A frame lasts 16,667 microseconds, so 167 of them are one percent of a core.
void IdleRoom(benchmark::State& state) {
  constexpr float kSettlingSeconds = 7;  // the room's title has gone by then
  const std::string& room = kRooms[static_cast<int>(state.range())];
  Viewer viewer;
  lab::Player player;
  Walk(player, kPastTheTutorial + "\nlevel " + room);
  player.Wait(kSettlingSeconds);
  viewer.Show(player.Game());
  double drawn = 0, allocated = 0;
  for (auto _ : state) {
    const std::int64_t before = Allocations();
    player.Frames(1);
    drawn += viewer.Show(player.Game());
    allocated += static_cast<double>(Allocations() - before);
  }
  state.counters["allocations"] = Counter(allocated, Counter::kAvgIterations);
  state.counters["drawn"] = Counter(drawn, Counter::kAvgIterations);
  state.SetLabel(room);
}
BENCHMARK(IdleRoom)->Apply(EveryRoom)->Iterations(120)->MeasureProcessCPUTime()->Unit(
    benchmark::kMicrosecond);

// The peak is that of the process, so run this one alone.
void Memory(benchmark::State& state) {
  constexpr int kLoadsBetweenReadings = 50;
  Viewer viewer;
  lab::Player player;
  Walk(player, kPastTheTutorial);
  int loads = 0;
  for (auto _ : state) {
    Walk(player, "forget\nlevel " + kRooms[loads % kRooms.Count()]);
    viewer.Show(player.Game());
    if (++loads % kLoadsBetweenReadings != 0) continue;
    state.counters[fmt::format("MiBAfter{:03}", loads)] = Mebibytes("VmRSS");
  }
  state.counters["MiBPeak"] = Mebibytes("VmHWM");
}
BENCHMARK(Memory)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
