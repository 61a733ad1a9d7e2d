/*
 * Collects reset callbacks and runs them in the order they were added.
 */
#include "engine/core/per_world.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
  // Built on first use, so static PerWorld objects elsewhere can register during start-up.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void AddWorldReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetPerWorldState() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace engine
