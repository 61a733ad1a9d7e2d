#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// The components that override one per-frame callback, in authored order.
class Ticker {
 public:
  explicit Ticker(std::uint8_t bit) : bit(bit) {}

  // Add and Remove ignore a component whose type does not override the callback.
  void Add(Component& component);
  void Remove(const Component& component);
  // Applies the additions and removals. Call before the memory of removed components is freed.
  void Settle();
  // The least of the listed components' SecondsToFrameWork.
  double SecondsToWork() const;

  template <void (Component::*callback)()>
  void Run() {
    Settle();
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
      if (i + kLookAhead < count) Prefetch(*listed[i + kLookAhead]);
      Component* component = listed[i];
      if (component->lifeCycle.ticking)
        Guarded(component, [component] { (component->*callback)(); });
    }
  }

 private:
  // Each component lies beside its node, so a long list visits memory far apart and would wait
  // for every one; asking for those a few places ahead overlaps the waits.
  static constexpr std::size_t kLookAhead = 16;
  static void Prefetch(const Component& component) {
    const auto* bytes = reinterpret_cast<const char*>(&component);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + 64);  // a derived type's own fields, as often as not
  }

  std::uint8_t bit;
  std::vector<Component*> listed;
  std::vector<Component*> added;
  bool hasRemovals = false;
};

}  // namespace engine
