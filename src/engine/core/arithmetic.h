#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Works out a formula of decimal numbers, + - * / % and brackets, with the usual precedence.
// Gives nothing for a malformed formula or a result that is not finite.
std::optional<double> EvaluateArithmetic(std::string_view formula);

}  // namespace engine
