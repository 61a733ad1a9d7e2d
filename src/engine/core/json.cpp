/*
 * Implements a JSON value as a kind tag beside storage for each sort of content, where a bool
 * shares the integer's field. Members sit in a list that is searched from the front, which keeps
 * their written order at the price of a linear lookup. Access by key, Set and Take all go through
 * Find.
 */
#include "engine/core/json.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/strings.h"

namespace engine {

// The special members are defined here because Member, which `members` holds, is complete only
// after the class.
Json::Json() = default;
Json::Json(bool value) : kind(Kind::Bool), integer(value) {}
Json::Json(int value) : Json(std::int64_t{value}) {}
Json::Json(std::int64_t value) : kind(Kind::Integer), integer(value) {}
// Through its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(ParseDouble(fmt::format("{}", value)).value_or(0)) {}
// JSON has no way to write infinity or NaN, so either becomes 0.
Json::Json(double value) : kind(Kind::Real), real(std::isfinite(value) ? value : 0) {}
Json::Json(std::string value) : kind(Kind::Text), text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a string literal would convert to bool.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(List<Json> items) {
  Json array;
  array.kind = Kind::Array;
  array.items = std::move(items);
  return array;
}

Json Json::Object() {
  Json object;
  object.kind = Kind::Object;
  return object;
}

std::string_view Json::KindName() const {
  constexpr std::string_view kNames[] = {"null",   "true or false", "a number", "a number",
                                         "a text", "a list",        "an object"};
  // Indexed by Kind, so the names must follow the order of its enumerators.
  return kNames[static_cast<int>(kind)];
}

const Json* Json::Find(std::string_view key) const {
  for (const Member& member : members) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
  // One null serves all misses, so a chain of lookups through absent keys ends in null.
  static const Json null;
  const Json* found = Find(key);
  return found ? *found : null;
}

Json& Json::Set(std::string_view key, Json value) {
  // A value of another kind is replaced by an empty object, and its content and origin are lost.
  if (!IsObject()) *this = Object();
  if (Json* existing = Find(key)) {
    *existing = std::move(value);
  } else {
    members.Add({std::string(key), std::move(value)});
  }
  return *this;
}

Json Json::Take(std::string_view key) {
  Json* found = Find(key);
  if (!found) return {};
  // Moved out before RemoveIf, which overwrites or destroys the member that `found` points into.
  Json taken = std::move(*found);
  members.RemoveIf([&](const Member& member) { return member.key == key; });
  return taken;
}

bool Json::operator==(const Json& other) const {
  // Integer 1 equals real 1.0. Origins are not compared, but the order of members counts.
  if (IsNumber() && other.IsNumber() && kind != other.kind) return Number() == other.Number();
  return kind == other.kind && integer == other.integer && real == other.real &&
         text == other.text && items == other.items && members == other.members;
}

}  // namespace engine
