#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

void AddWorldReset(std::function<void()> reset);
void ResetPerWorldState();

// Class-wide state that every new World sets back to its initial value:
//   static inline PerWorld<bool> moveEnabled{true};
// It is used like the value that it holds. A static Ref needs none, as it empties by itself.
template <class T, bool = std::is_class_v<T>>
class PerWorld : public T {
 public:
  PerWorld() : PerWorld(T()) {}
  explicit PerWorld(T initial) : T(initial) {
    AddWorldReset([this, initial] { *this = initial; });
  }
  PerWorld(const PerWorld&) = delete;

  PerWorld& operator=(T value) {
    **this = std::move(value);
    return *this;
  }
  T& operator*() { return *this; }
};

template <class T>
class PerWorld<T, false> {
 public:
  PerWorld() : PerWorld(T()) {}
  explicit PerWorld(T initial) : value(initial) {
    AddWorldReset([this, initial] { value = initial; });
  }
  PerWorld(const PerWorld&) = delete;

  PerWorld& operator=(T changed) {
    value = changed;
    return *this;
  }
  operator T&() { return value; }
  T& operator*() { return value; }

 private:
  T value;
};

}  // namespace engine
