#include "support/engine_test.h"

#include "engine/register.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/memory_files.h"

namespace tests {

EngineTest::EngineTest()
    : listener([this](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Error) errors.emplace_back(text);
      }) {
  engine::Register(registry);
  host.Provide<ContentFiles, platform::MemoryFiles>();
  platform::ProvideHeadless(host);
  world = std::make_unique<World>(registry, host);
}

EngineTest::~EngineTest() {
  world.reset();
  EXPECT_THAT(errors, IsEmpty());
}

void EngineTest::Write(const std::string& path, std::string bytes) {
  host.Get<platform::MemoryFiles>().files[path] = std::move(bytes);
}

Ref<Node> EngineTest::Build(std::string json) {
  const std::string path = fmt::format("scene{}.json", ++built);
  Write(path, std::move(json));
  const auto scene = LoadAsset<Template>(path);
  return scene ? scene->Instantiate() : nullptr;
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) world->Step();
}

}  // namespace tests
