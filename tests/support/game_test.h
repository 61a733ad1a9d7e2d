#pragma once

#include <gmock/gmock.h>

#include "lab/player.h"

// Plays lines of a walk, and ends the test if they fail. Files are named from the checkout's root.
#define WALK(script)                                      \
  do {                                                    \
    const ::engine::Result<> walked = this->Walk(script); \
    ASSERT_TRUE(walked) << walked.Error();                \
  } while (false)

namespace tests {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The real game with its real content and a fresh save, started on first use.
// A test fails if it leaves an error in the log untaken.
class GameTest : public testing::Test {
 protected:
  ~GameTest() override;

  Result<> Walk(std::string_view script);
  // Builds a top-level node from its JSON, inside the running game.
  Ref<Node> Build(std::string_view json);
  List<std::string> TakeErrors() { return std::exchange(player.errors, {}); }

  lab::Player player;
};

}  // namespace tests
