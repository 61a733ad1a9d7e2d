#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/reflect/type.h"

namespace engine {

// The component and asset types that content may name.
class Registry {
 public:
  // A function that can be called as if it were an operation of the receiver's subclasses.
  struct Extension {
    const TypeInfo* receiver;
    Operation operation;
  };

  template <class... Each>
  void Add() {
    (Add(TypeOf<Each>()), ...);
  }
  void Add(const TypeInfo& type);

  // Registers T again under another name, for classes that differ only in values. `setUp` runs on
  // each new instance, before content sets its fields.
  template <class T, class SetUp>
  const TypeInfo& AddVariant(std::string name, SetUp setUp) {
    return AddVariant(std::move(name), TypeOf<T>(),
                      [setUp](Object& object) { setUp(static_cast<T&>(object)); });
  }

  template <class T, class R, class... Args>
  void AddExtension(std::string_view name, R (*function)(T&, Args...)) {
    extensions.Add({&TypeOf<T>(), MakeOperation(name, function)});
  }

  const TypeInfo* Find(std::string_view name) const;
  // Reports a name that is unknown, or is not a kind of `base` that can be created.
  const TypeInfo* Resolve(const Json& name, const TypeInfo& base, Reader& reader) const;
  const Table<const TypeInfo*>& Types() const { return types; }
  const List<Extension>& Extensions() const { return extensions; }

 private:
  const TypeInfo& AddVariant(std::string name, const TypeInfo& base,
                             std::function<void(Object&)> setUp);

  Table<const TypeInfo*> types;
  std::deque<TypeInfo> variants;
  List<Extension> extensions;
};

}  // namespace engine
