#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.h"

namespace engine {

// The whole text, less surrounding space, must be the number. The locale plays no part.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// "True" or "False", as the diagnostic log writes them.
constexpr std::string_view BoolText(bool value) { return value ? "True" : "False"; }

std::string_view Trim(std::string_view text);
// Keeps empty pieces.
List<std::string> Split(std::string_view text, char separator);
std::string Join(const List<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// `; did you mean "X"?` for the candidate nearest to a mistyped name; empty without candidates.
std::string DidYouMean(std::string_view name, const List<std::string>& candidates);

}  // namespace engine
