// Reading and writing JSON text: the one place that knows the JSON library.
#include <fmt/core.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/json.h"

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

// The deepest nesting that Parse accepts. ToLibrary, copying and comparison recurse once per
// level, so this also bounds their stack for parsed values.
constexpr std::size_t kDeepest = 100;

// Gives a file name the lifetime that Json::Origin needs. The nodes of a std::set do not move, so
// earlier views stay valid as names are added.
std::string_view Intern(std::string_view file) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> files;
  const std::scoped_lock lock(mutex);
  return *files.emplace(file).first;
}

// Feeds the parser while keeping the line of the last visible character that it took.
struct LineCounter {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char& operator*() const { return *at; }
  LineCounter& operator++() {
    if (*at == '\n') ++breaks;
    if (*at > ' ') *line = breaks + 1;
    ++at;
    return *this;
  }
  bool operator==(const LineCounter& other) const { return at == other.at; }

  const char* at;
  // Points into the Builder's origin, so that copies of the iterator update the same line. The end
  // iterator is not advanced and can hold null.
  int* line;
  int breaks = 0;
};

// Builds a value from the parser's events. Containers not yet closed wait in `open`, innermost
// last; Place puts a finished value into the innermost one, or makes it the result when none is
// open. An event that returns false stops the parse.
class Builder : public Library::json_sax_t {
 public:
  explicit Builder(std::string_view file) : origin{Intern(file), 1} {}

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // The library reports whole numbers without a minus as unsigned. One above INT64_MAX, such as
    // 9223372036854775809, becomes a real and may lose its last digits.
    return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(std::int64_t(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Object()); }
  bool start_array(std::size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& key) override {
    // A repeated key in a file is a slip of the hand; in outside data the last one counts.
    if (open.back().Has(key) && !origin.file.empty()) {
      error = fmt::format("\"{}\" is given twice", key);
      return false;
    }
    // Dropping the old member first puts the new one last, where Place fills in its value: keys a,
    // b, a end up as b, a.
    open.back().Take(key);
    open.back().Members().Add({std::move(key), {}});
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const Library::exception& problem) override {
    error = problem.what();
    // Cuts the library's prefix, which has a position of its own, since Parse puts the line in
    // front.
    if (const auto at = error.find(": "); at != std::string::npos) error.erase(0, at + 2);
    return false;
  }

  Json::Origin origin;
  Json result;
  std::string error;

 private:
  bool Add(Json value) {
    value.origin = origin;
    return Place(std::move(value));
  }
  bool Place(Json value) {
    if (open.empty()) {
      result = std::move(value);
    } else if (open.back().IsArray()) {
      open.back().Items().Add(std::move(value));
    } else {
      open.back().Members().back().value = std::move(value);
    }
    return true;
  }
  bool Open(Json container) {
    // Stamped at the opening bracket; by Close the line has moved on to the closing one.
    container.origin = origin;
    open.push_back(std::move(container));
    if (open.size() > kDeepest) error = "nested too deeply";
    return open.size() <= kDeepest;
  }
  bool Close() {
    // Taken off the stack first, so that Place sees the parent as the innermost container.
    Json container = std::move(open.back());
    open.pop_back();
    return Place(std::move(container));
  }

  std::vector<Json> open;
};

Library ToLibrary(const Json& json) {
  if (json.IsBool()) return json.Bool();
  // Comes before IsNumber, which is also true of an integer and would send it through a double.
  if (json.IsInteger()) return json.Integer();
  if (json.IsNumber()) return json.Number();
  if (json.IsText()) return json.Text();
  if (json.IsNull()) return nullptr;
  Library container = json.IsArray() ? Library::array() : Library::object();
  for (const Json& item : json.Items()) container.push_back(ToLibrary(item));
  for (const auto& [key, value] : json.Members()) container[key] = ToLibrary(value);
  return container;
}

}  // namespace

Result<Json> Json::Parse(std::string_view text, std::string_view file) {
  Builder builder(file);
  const LineCounter begin{text.data(), &builder.origin.line};
  const LineCounter end{text.data() + text.size(), nullptr};
  // The last two arguments refuse text after the value and skip comments.
  if (!Library::sax_parse(begin, end, &builder, Library::input_format_t::json, true, true)) {
    return Failure{fmt::format("line {}: {}", builder.origin.line, builder.error)};
  }
  return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
  // Bytes that are not valid UTF-8 are written as replacement characters, where the library's
  // default would throw.
  return ToLibrary(*this).dump(indent > 0 ? indent : -1, ' ', false,
                               Library::error_handler_t::replace);
}

}  // namespace engine
