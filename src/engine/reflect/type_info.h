#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/member_key.h"
#include "engine/reflect/codec.h"
#include "engine/scene/routine.h"

namespace engine {

class Expectations;

// Throughout, an untyped owner is the address of a record, or of the Object part of an object.

// A named value of a type: a data member, or a pair of accessors.
struct Field {
  void Read(void* owner, const Json& json, Reader& reader) const;
  Json Write(const void* owner, EnumStyle style = EnumStyle::Names) const;
  void Copy(void* to, const void* from, const CloneMap& clones) const;
  // `value` points at the field's own type. These allocate nothing.
  void Get(const void* owner, void* value) const;
  void Set(void* owner, const void* value) const;

  std::string_view name;
  const Codec& (*codec)();
  void* (*address)(void* owner) = nullptr;
  void (*getter)(void* owner, void* value) = nullptr;
  void (*setter)(void* owner, const void* value) = nullptr;
};

// A function that content may call by name.
struct Operation {
  bool Takes(const List<Value>& arguments) const;
  // Returns the operation's routine, not yet started, or an empty one.
  Routine Call(Object& target, const List<Value>& arguments) const;
  // Calls, logging a fault instead of throwing it, and starts a returned routine on the target.
  void Run(Object& target, const List<Value>& arguments) const;
  // What a bound call with these constants expects of the content; see Expectations.
  Operation Expecting(void (*check)(const List<Value>& constants, Expectations& expect)) const {
    Operation copy = *this;
    copy.expects = check;
    return copy;
  }

  std::string_view name;
  List<const Codec*> parameters;
  bool returnsRoutine;
  MemberKey function;
  Routine (*thunk)(MemberKey function, Object& target, const Value* arguments);
  void (*expects)(const List<Value>& constants, Expectations& expect) = nullptr;
};

// What the engine knows about a component, asset or record class.
class TypeInfo {
 public:
  static constexpr std::uint8_t kPhysicsStep = 1, kFrame = 2, kLateFrame = 4;

  bool IsA(const TypeInfo& other) const;
  // Whether this type or one of its bases has that name.
  bool IsNamed(std::string_view wanted) const;
  bool Accepts(const Object& object) const { return accepts(*this, object); }

  bool CanCreate() const { return bool(create); }
  template <class T = Object>
  std::unique_ptr<T> Create() const {
    return std::unique_ptr<T>(static_cast<T*>(CreateObject().release()));
  }

  // These include what is inherited: fields with the bases' first, operations with them last.
  List<const Field*> AllFields() const;
  List<const Operation*> AllOperations() const;
  const Field* FindField(std::string_view fieldName) const;
  const Operation* FindOperation(std::string_view operationName,
                                 const List<Value>& arguments) const;

  // Members of `json` that are named in `skip` are not fields.
  void Read(void* owner, const Json& json, Reader& reader,
            std::initializer_list<std::string_view> skip = {}) const;
  Json Write(const void* owner, EnumStyle style = EnumStyle::Names) const;
  void Copy(void* to, const void* from, const CloneMap& clones) const;
  // Overwrites the fields that outside JSON names: all of them, or on any problem none.
  Result<> Merge(void* owner, const Json& json) const;

  std::string name;
  const TypeInfo* base = nullptr;
  std::vector<Field> fields;
  std::vector<Operation> operations;
  std::string_view shorthand;
  List<std::string_view> extensions;
  std::uint8_t tickers = 0;
  // Declared by Type::Expects; the bases' are asked too.
  List<std::function<void(const void* owner, Expectations& expect)>> expects;
  std::function<std::unique_ptr<Object>()> create;
  bool (*accepts)(const TypeInfo& self, const Object& object) = nullptr;

 private:
  std::unique_ptr<Object> CreateObject() const;
};

}  // namespace engine
