#pragma once

#include <gmock/gmock.h>

#include "engine/prelude.h"

namespace tests {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An empty World on the headless platform, with the engine's types and content written in place.
// A test fails if it leaves an error in the log untaken.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void Write(const std::string& path, std::string bytes);
  // Builds a top-level node from its JSON.
  Ref<Node> Build(std::string json);
  void Frames(int count);
  void Wait(float seconds) { Frames(RoundToInt(seconds / kFrameSeconds)); }
  List<std::string> TakeErrors() { return std::exchange(errors, {}); }

  Registry registry;
  Host host;
  std::unique_ptr<World> world;

 private:
  List<std::string> errors;
  LogListener listener;
  int built = 0;
};

}  // namespace tests
