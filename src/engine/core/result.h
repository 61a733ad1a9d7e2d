#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/object.h"

namespace engine {

struct Failure {
  std::string reason;
};

// The value of a Result that has nothing to say but that it succeeded.
struct Done {};

// A value, or the reason why there is none.
template <class T = Done>
class Result {
 public:
  Result(T value) : value(std::move(value)) {}
  Result(Failure failure) : reason(std::move(failure.reason)) {}

  explicit operator bool() const { return value.has_value(); }
  const std::string& Error() const { return reason; }

  T& operator*() { return const_cast<T&>(*std::as_const(*this)); }
  const T& operator*() const {
    if (!value) throw Fault("a failed result was used: " + reason);
    return *value;
  }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }

 private:
  std::optional<T> value;
  std::string reason;
};

}  // namespace engine
