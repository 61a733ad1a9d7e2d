/*
 * Keeps the components for one callback sorted by serial and changes that list only in Settle, so
 * that callbacks may add or remove components while Run walks it.
 */
#include "engine/scene/ticker.h"

#include <algorithm>
#include <limits>

#include "engine/reflect/type.h"

namespace engine {

void Ticker::Add(Component& component) {
  if (!(component.GetType().tickers & bit) || (component.lifeCycle.tickers & bit)) return;
  component.lifeCycle.tickers |= bit;
  added.push_back(&component);
}

void Ticker::Remove(const Component& component) {
  if (component.lifeCycle.tickers & bit) hasRemovals = true;
}

double Ticker::SecondsToWork() const {
  // Added components are not in the list yet, so the next Run has to settle them.
  if (!added.empty()) return 0;
  double soonest = std::numeric_limits<double>::infinity();
  for (const Component* component : listed) {
    if (component->lifeCycle.ticking) soonest = std::min(soonest, component->SecondsToFrameWork());
  }
  return soonest;
}

void Ticker::Settle() {
  if (!added.empty()) {
    const auto bySerial = [](Component* a, Component* b) {
      return a->lifeCycle.serial < b->lifeCycle.serial;
    };
    std::sort(added.begin(), added.end(), bySerial);
    const auto firstAdded = listed.insert(listed.end(), added.begin(), added.end());
    std::inplace_merge(listed.begin(), firstAdded, listed.end(), bySerial);
    added.clear();
  }
  // Removals follow the merge, so a component added and stopped since the last Settle goes too;
  // one that is running again by now stays.
  if (std::exchange(hasRemovals, false)) {
    std::erase_if(listed, [this](Component* component) {
      if (!component->lifeCycle.running) component->lifeCycle.tickers &= ~bit;
      return !component->lifeCycle.running;
    });
  }
}

}  // namespace engine
