#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Signs { Allowed, Refused };

// Works out a formula of decimal numbers, + - * / % and brackets, with the usual precedence.
// Gives nothing for a malformed formula or a result that is not finite. Where signs are refused,
// a + or - only joins two terms, so that two operators in a row are malformed.
std::optional<double> EvaluateArithmetic(std::string_view formula, Signs signs = Signs::Allowed);

}  // namespace engine
