// What the engine adds to the cost of calling a component once a frame.
#include <benchmark/benchmark.h>

#include "bench/rig.h"

namespace bench {
namespace {

// The least that a component can do in a frame.
class Counter : public Component {
 public:
  void OnFrame() override { ++frames; }

 private:
  int frames = 0;
};

void Components(benchmark::State& state) {
  lab::Player player;
  player.mainScene.clear();
  World& world = player.Game();
  for (int i = 0; i < state.range(); ++i) world.Root().AddChild("Counter")->Add<Counter>();
  world.Step();
  for (auto _ : state) world.Step();
}
BENCHMARK(Components)->Arg(2'000)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void ComponentsBare(benchmark::State& state) {
  std::vector<std::unique_ptr<Component>> counters(state.range());
  for (auto& counter : counters) counter = std::make_unique<Counter>();
  for (auto _ : state) {
    for (const auto& counter : counters) counter->OnFrame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ComponentsBare)->Arg(2'000)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
