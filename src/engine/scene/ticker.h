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

  template <void (Component::*callback)()>
  void Run() {
    Settle();
    for (Component* component : listed) {
      if (component->lifeCycle.ticking)
        Guarded(component, [component] { (component->*callback)(); });
    }
  }

 private:
  std::uint8_t bit;
  std::vector<Component*> listed;
  std::vector<Component*> added;
  bool hasRemovals = false;
};

}  // namespace engine
