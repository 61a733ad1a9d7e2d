#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace engine {

// A pointer to a member function, stored without its type so that it can be compared and recalled.
class MemberKey {
 public:
  MemberKey() = default;

  template <class Pointer>
  static MemberKey Of(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(Bits));
    MemberKey key;
    std::memcpy(key.bits.data(), &pointer, sizeof pointer);
    return key;
  }

  template <class Pointer>
  Pointer As() const {
    Pointer pointer;
    std::memcpy(&pointer, bits.data(), sizeof pointer);
    return pointer;
  }

  bool operator==(const MemberKey&) const = default;

 private:
  using Bits = std::array<std::uintptr_t, 2>;
  Bits bits{};
};

}  // namespace engine
