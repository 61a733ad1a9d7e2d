/*
 * Evaluates a formula in one pass by recursive descent: Sum calls Product, Product calls Factor,
 * and Factor calls Sum again inside brackets. They all consume the front of the same `rest`, so
 * this nesting of calls is what gives * / % precedence over + and -. EvaluateArithmetic turns a
 * NaN or infinite outcome into no value.
 */
#include "engine/core/arithmetic.h"

#include <charconv>
#include <cmath>

#include "engine/core/strings.h"

namespace engine {
namespace {

// Any mistake yields not-a-number, which spreads to the result.
class Parser {
 public:
  Parser(std::string_view formula, Signs signs) : rest(formula), signs(signs) {}

  double Whole() {
    const double value = Sum(0);
    // Leftover text spoils the whole formula: "2 3" reads 2 and then still holds "3".
    return Trim(rest).empty() ? value : NAN;
  }

 private:
  // Bounds the recursion through brackets and signs, so that a long run of either cannot exhaust
  // the stack.
  static constexpr int kDeepest = 100;

  char Take(std::string_view symbols) {
    rest = Trim(rest);
    if (rest.empty() || symbols.find(rest[0]) == std::string_view::npos) return 0;
    const char symbol = rest[0];
    rest.remove_prefix(1);
    return symbol;
  }

  double Sum(int depth) {
    double value = Product(depth);
    while (const char symbol = Take("+-")) value += (symbol == '+' ? 1 : -1) * Product(depth);
    return value;
  }

  // Works from left to right: 2*7%5 is 14%5, which is 4.
  double Product(int depth) {
    double value = Factor(depth);
    while (const char symbol = Take("*/%")) {
      const double other = Factor(depth);
      value = symbol == '*'   ? value * other
              : symbol == '/' ? value / other
                              : std::fmod(value, other);
    }
    return value;
  }

  double Factor(int depth) {
    if (depth > kDeepest) return NAN;
    if (const char sign = signs == Signs::Allowed ? Take("+-") : 0)
      return (sign == '+' ? 1 : -1) * Factor(depth + 1);
    if (Take("(")) {
      const double value = Sum(depth + 1);
      return Take(")") ? value : NAN;
    }
    double value = NAN;
    rest = Trim(rest);
    // from_chars would accept a minus and so let "2--3" through where signs are refused.
    if (!rest.empty() && rest[0] == '-') return NAN;  // a number has no sign of its own
    // Where no number is found, `value` stays NaN and nothing is consumed.
    const char* end = std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr;
    rest.remove_prefix(end - rest.data());
    return value;
  }

  std::string_view rest;
  Signs signs;
};

}  // namespace

std::optional<double> EvaluateArithmetic(std::string_view formula, Signs signs) {
  const double value = Parser(formula, signs).Whole();
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace engine
