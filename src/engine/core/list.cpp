/*
 * Throws the Fault for a bad index here, so that list.h needs neither fmt nor object.h.
 */
#include "engine/core/list.h"

#include <fmt/core.h>

#include "engine/core/object.h"

namespace engine {

void ThrowOutOfRange(long index, std::size_t count) {
  throw Fault(fmt::format("index {} is out of range in a list of {}", index, count));
}

}  // namespace engine
