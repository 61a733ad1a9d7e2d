/*
 * Parses numbers, cuts and joins text, and suggests the nearest name for a mistyped one. The
 * parsers share one template that trims first and reports failure as an empty optional.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading plus, so it is removed here. `+-5` keeps its plus and fails, where
  // stripping it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Text left over, as in `12px`, fails, and so do the `inf` and `nan` that from_chars accepts for
  // floating-point types.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Counts the insertions, deletions and replacements between two texts with a single row: `row[j]`
// is the distance from the letters of `a` read so far to the first `j` of `b`. For `cat` and `cut`
// the row goes 0 1 2 3, 1 0 1 2, 2 1 1 2, 3 2 2 1, giving 1.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    std::size_t diagonal = row[0]++;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t replace = diagonal + (letter != b[j - 1]);
      // Saved before it is overwritten, as the next column needs the previous row's value.
      diagonal = row[j];
      row[j] = std::min({replace, row[j] + 1, row[j - 1] + 1});
    }
  }
  return row.back();
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

List<std::string> Split(std::string_view text, char separator) {
  List<std::string> pieces;
  while (true) {
    const auto end = text.find(separator);
    // Without a further separator this takes all the rest, so empty text gives one empty piece.
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Join(const List<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (int i = 0; i < pieces.Count(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` leaves the text as it is. Replacements are not searched again: `aa` to `a`
  // turns `aaa` into `aa`.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string DidYouMean(std::string_view name, const List<std::string>& candidates) {
  constexpr std::size_t kLongestName = 120;
  const std::string* nearest = nullptr;
  std::size_t least = std::string::npos;
  for (const std::string& candidate : candidates) {
    const std::size_t distance = EditDistance(name.substr(0, kLongestName), candidate);
    // On a tie the earlier candidate stays.
    if (distance < least) {
      least = distance;
      nearest = &candidate;
    }
  }
  return nearest ? "; did you mean \"" + *nearest + "\"?" : "";
}

}  // namespace engine
