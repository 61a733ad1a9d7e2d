#include <cstdint>
#include <cstdlib>

#include "fuzz/targets.h"

// The environment variable TARGET names the target; tools/fuzz sets it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tests::FuzzTarget target = tests::FuzzTargets().at(std::getenv("TARGET"));
  target({reinterpret_cast<const char*>(data), size});
  return 0;
}
