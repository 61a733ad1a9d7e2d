#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/result.h"

namespace engine {

// A JSON value that keeps its members in order and remembers where it was written.
// Asking for the wrong kind gives that kind's empty value; only Items()[i] can throw.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
  struct Origin {
    std::string_view file;  // lives as long as the process
    int line = 0;
  };
  struct Member;

  Json();
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();
  static Json Array(List<Json> items = {});
  static Json Object();

  // Comments are allowed. A failure's reason starts with the line.
  static Result<Json> Parse(std::string_view text, std::string_view file = {});
  // Compact unless `indent` is positive.
  std::string Dump(int indent = 0) const;

  Kind GetKind() const { return kind; }
  std::string_view KindName() const;
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsInteger() const { return kind == Kind::Integer; }
  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
  bool IsText() const { return kind == Kind::Text; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  bool Bool() const { return IsBool() && integer != 0; }
  std::int64_t Integer() const { return IsInteger() ? integer : 0; }
  double Number() const { return IsInteger() ? static_cast<double>(integer) : real; }
  const std::string& Text() const { return text; }
  const List<Json>& Items() const { return items; }
  List<Json>& Items() { return items; }
  const List<Member>& Members() const { return members; }
  List<Member>& Members() { return members; }

  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // Null when absent.
  const Json& operator[](std::string_view key) const;
  Json& Set(std::string_view key, Json value);
  // Removes a member and returns it; null when absent.
  Json Take(std::string_view key);

  bool operator==(const Json& other) const;

  Origin origin;

 private:
  Kind kind = Kind::Null;
  std::int64_t integer = 0;
  double real = 0;
  std::string text;
  List<Json> items;
  List<Member> members;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace engine
