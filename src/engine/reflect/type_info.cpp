/*
 * Reads, writes, copies and calls objects through their type descriptions. TypeInfo walks its own
 * and its base's members and leaves each value to Field, which works directly on a member with an
 * address and otherwise goes through a getter, a setter and a temporary Value. Operations check
 * their arguments before the untyped call.
 */
#include "engine/reflect/type_info.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/scene/component.h"

namespace engine {

void Field::Read(void* owner, const Json& json, Reader& reader) const {
  const Reader::Step step(reader, name);
  if (address) return codec().Read(address(owner), json, reader);
  const Value value(codec());
  // The temporary starts from the present value, since a codec may overwrite only part of it, as
  // with a record whose JSON names one field of three. The setter then runs once, with the whole
  // value.
  Get(owner, value.Data());
  codec().Read(value.Data(), json, reader);
  Set(owner, value.Data());
}

Json Field::Write(const void* owner, EnumStyle style) const {
  const Value value(codec());
  Get(owner, value.Data());
  return codec().Write(value.Data(), style);
}

void Field::Copy(void* to, const void* from, const CloneMap& clones) const {
  if (address) return codec().Copy(address(to), address(const_cast<void*>(from)), clones);
  const Value value(codec());
  Get(from, value.Data());
  Set(to, value.Cloned(clones).Data());
}

void Field::Get(const void* owner, void* value) const {
  if (getter) return getter(const_cast<void*>(owner), value);
  codec().Copy(value, address(const_cast<void*>(owner)), {});
}

void Field::Set(void* owner, const void* value) const {
  if (setter) return setter(owner, value);
  codec().Copy(address(owner), value, {});
}

bool Operation::Takes(const List<Value>& arguments) const {
  // Both ends are given, so a different number of arguments fails too.
  return std::equal(arguments.begin(), arguments.end(), parameters.begin(), parameters.end(),
                    [](const Value& value, const Codec* codec) { return value.Fits(*codec); });
}

Routine Operation::Call(Object& target, const List<Value>& arguments) const {
  // The thunk casts the stored values without looking at their types, so a mismatch has to stop
  // here.
  if (!Takes(arguments)) throw Fault(fmt::format("{} was given the wrong arguments", name));
  return thunk(function, target, arguments.data());
}

void Operation::Run(Object& target, const List<Value>& arguments) const {
  Guarded(&target, [&] {
    Routine routine = Call(target, arguments);
    auto* host = dynamic_cast<Component*>(&target);
    // An operation that returns no routine yields an empty one, and there is nothing to start. A
    // routine from a target that is not a component is dropped at the end of this block.
    if (routine && host) host->Start(name, std::move(routine));
  });
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  return this == &other || (base && base->IsA(other));
}

bool TypeInfo::IsNamed(std::string_view wanted) const {
  return name == wanted || (base && base->IsNamed(wanted));
}

std::unique_ptr<Object> TypeInfo::CreateObject() const {
  if (!create) throw Fault(name + " cannot be created");
  std::unique_ptr<Object> object = create();
  // Set after `create` returns, so a variant, whose `create` goes through its base, ends up with
  // its own type info.
  object->typeInfo = this;
  return object;
}

List<const Field*> TypeInfo::AllFields() const {
  // Base fields come first, which also fixes the order in which Write puts them out.
  List<const Field*> all = base ? base->AllFields() : List<const Field*>();
  for (const Field& field : fields) all.Add(&field);
  return all;
}

List<const Operation*> TypeInfo::AllOperations() const {
  List<const Operation*> all;
  // Here the order is the reverse of AllFields: own operations come before those of the base.
  for (const TypeInfo* type = this; type; type = type->base) {
    for (const Operation& operation : type->operations) all.Add(&operation);
  }
  return all;
}

const Field* TypeInfo::FindField(std::string_view fieldName) const {
  for (const Field& field : fields) {
    // Own fields are tried first, so one here hides a base field of the same name.
    if (field.name == fieldName) return &field;
  }
  return base ? base->FindField(fieldName) : nullptr;
}

const Operation* TypeInfo::FindOperation(std::string_view operationName,
                                         const List<Value>& arguments) const {
  for (const Operation& operation : operations) {
    // Overloads share a name, so one that does not take the arguments is passed over and the
    // search goes on, into the base if need be.
    if (operation.name == operationName && operation.Takes(arguments)) return &operation;
  }
  return base ? base->FindOperation(operationName, arguments) : nullptr;
}

void TypeInfo::Read(void* owner, const Json& json, Reader& reader,
                    std::initializer_list<std::string_view> skip) const {
  if (!json.IsObject() && !shorthand.empty() && !reader.IsOutsideData()) {
    // With the shorthand "clip", a plain "Creak" reads like {"clip": "Creak"}. The shorthand must
    // name a field of this type or a base. An object is always taken as the whole record.
    return FindField(shorthand)->Read(owner, json, reader);
  }
  if (!reader.Expect(json.IsObject(), json, "an object for " + name)) return;
  for (const auto& [key, value] : json.Members()) {
    if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
    if (const Field* field = FindField(key)) {
      field->Read(owner, value, reader);
    } else if (!reader.IsOutsideData()) {
      // Skipped names are still valid here, so they are offered as suggestions along with the
      // fields.
      List<std::string> names(skip.begin(), skip.end());
      for (const Field* other : AllFields()) names.emplace_back(other->name);
      reader.Report(value,
                    fmt::format("{} has no field \"{}\"{}", name, key, DidYouMean(key, names)));
    }
  }
}

Json TypeInfo::Write(const void* owner, EnumStyle style) const {
  Json json = Json::Object();
  for (const Field* field : AllFields()) json.Set(field->name, field->Write(owner, style));
  return json;
}

void TypeInfo::Copy(void* to, const void* from, const CloneMap& clones) const {
  if (base) base->Copy(to, from, clones);
  for (const Field& field : fields) field.Copy(to, from, clones);
}

// Works in two passes to keep all or nothing: each value is read into a copy, and the owner is
// touched only once no problem is left. If one of two members is bad, neither is set, and the
// first problem is returned.
Result<> TypeInfo::Merge(void* owner, const Json& json) const {
  Reader reader;
  reader.Expect(json.IsObject(), json, "an object");
  std::vector<std::pair<const Field*, Value>> changes;
  for (const auto& [key, member] : json.Members()) {
    const Field* field = FindField(key);
    if (!field) continue;
    const Reader::Step step(reader, key);
    const Value value(field->codec());
    // Starting from the present value lets a nested record keep the members that the JSON leaves
    // out.
    field->Get(owner, value.Data());
    field->codec().Read(value.Data(), member, reader);
    changes.emplace_back(field, value);
  }
  if (!reader.problems.empty()) return Failure{reader.problems.front()};
  for (const auto& [field, value] : changes) field->Set(owner, value.Data());
  return Done();
}

}  // namespace engine
