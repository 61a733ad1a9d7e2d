/*
 * Builds the lists of names and numbers from the enumerator text that the ENUM macros capture, and
 * searches them in either direction.
 */
#include "engine/core/enums.h"

#include "engine/core/strings.h"

namespace engine {

EnumTable::EnumTable(std::string_view enumerators) {
  int next = 0;
  for (const std::string& entry : Split(enumerators, ',')) {
    if (Trim(entry).empty()) continue;
    const auto sides = Split(entry, '=');
    // Counting goes on from an explicit value, as in C++: "A, B = 5, C" gives 0, 5 and 6.
    if (sides.Count() > 1) next = ParseInt(sides[1]).value();
    names.emplace_back(Trim(sides[0]));
    values.Add(next++);
  }
}

std::string_view EnumTable::NameOf(int value) const {
  // Where two names share a value, the first declared is found.
  const int index = values.IndexOf(value);
  return index < 0 ? std::string_view() : names[index];
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const int index = names.IndexOf(name);
  return index < 0 ? std::nullopt : std::optional(values[index]);
}

}  // namespace engine
