/*
 * Feeds every input kept for a fuzz target back to that target and expects none to throw, so a
 * file put into the target's folder becomes a test case without new code.
 */
#include <gtest/gtest.h>

#include "app/build_info.h"
#include "fuzz/targets.h"
#include "platform/services/data_folder.h"

namespace tests {
namespace {

TEST(FuzzInputsTest, TheSeedsAndAllThatFuzzingHasFoundRunClean) {
  for (const auto& [name, target] : FuzzTargets()) {
    // The target's name is the folder's name, and directory_iterator throws when that folder is
    // missing, so a new target needs its folder too.
    const std::string folder = app::SourceFolder() + "/tests/fuzz/inputs/" + name;
    for (const std::filesystem::path input : std::filesystem::directory_iterator(folder)) {
      const FuzzTarget run = target;
      EXPECT_NO_THROW(run(platform::ReadWholeFile(input).value())) << input;
    }
  }
}

}  // namespace
}  // namespace tests
