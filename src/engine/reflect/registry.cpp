/*
 * Maps names to type infos, which it points to but does not copy, and finds the type that content
 * names where a given base is wanted. Variants are the exception: their infos are built and owned
 * here, then added like the others.
 */
#include "engine/reflect/registry.h"

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace engine {

void Registry::Add(const TypeInfo& type) {
  const auto [entry, added] = types.emplace(type.name, &type);
  // Adding the same type again changes nothing; only a different type under a taken name throws.
  if (!added && entry->second != &type) throw Fault("two types are named " + type.name);
}

const TypeInfo& Registry::AddVariant(std::string name, const TypeInfo& base,
                                     std::function<void(Object&)> setUp) {
  // A deque keeps its elements in place as it grows, so the pointers in `types` stay valid.
  TypeInfo& variant = variants.emplace_back();
  variant.name = std::move(name);
  variant.base = &base;
  variant.tickers = base.tickers;
  // A variant's objects have the same C++ class as the base's, so only their type info can tell
  // them apart.
  variant.accepts = [](const TypeInfo& self, const Object& object) {
    return object.GetType().IsA(self);
  };
  variant.create = [&base, setUp = std::move(setUp)] {
    std::unique_ptr<Object> object = base.Create();
    setUp(*object);
    return object;
  };
  Add(variant);
  return variant;
}

const TypeInfo* Registry::Find(std::string_view name) const {
  const auto found = types.find(name);
  return found == types.end() ? nullptr : found->second;
}

const TypeInfo* Registry::Resolve(const Json& name, const TypeInfo& base, Reader& reader) const {
  const auto fits = [&](const TypeInfo* type) {
    return type && type->IsA(base) && type->CanCreate();
  };
  if (const TypeInfo* type = Find(name.Text()); fits(type)) return type;
  List<std::string> names;
  for (const auto& [other, type] : types) {
    if (fits(type)) names.Add(other);
  }
  reader.Report(name, fmt::format("{} is no type of {}{}", name.Dump(), base.name,
                                  DidYouMean(name.Text(), names)));
  return nullptr;
}

}  // namespace engine
