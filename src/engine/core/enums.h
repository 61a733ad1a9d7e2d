#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/list.h"

// Defines a scoped enumeration whose values can be read and written by name:
//   ENUM(LevelState, Locked, Active, Skipped = 5);
// Inside a class, use NESTED_ENUM. Explicit values must be decimal literals.
#define ENUM(Name, ...)            \
  enum class Name { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr std::string_view Enumerators(Name) { return #__VA_ARGS__; }
#define NESTED_ENUM(Name, ...)     \
  enum class Name { __VA_ARGS__ }; \
  [[maybe_unused]] friend constexpr std::string_view Enumerators(Name) { return #__VA_ARGS__; }

namespace engine {

// The names and numbers of one enumeration, in declared order.
class EnumTable {
 public:
  explicit EnumTable(std::string_view enumerators);

  // Empty for a number that has no name.
  std::string_view NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

  List<std::string> names;
  List<int> values;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  Enumerators(e);
};

template <NamedEnum E>
const EnumTable& TableOf() {
  static const EnumTable table(Enumerators(E{}));
  return table;
}

template <NamedEnum E>
std::string NameOf(E value) {
  return std::string(TableOf<E>().NameOf(static_cast<int>(value)));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = TableOf<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
List<E> AllValues() {
  List<E> all;
  for (const int value : TableOf<E>().values) all.Add(static_cast<E>(value));
  return all;
}

}  // namespace engine
