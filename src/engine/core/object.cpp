/*
 * Object and WeakRef meet in a small counted anchor that can outlive the object. The object's
 * constructor makes it, each reference to the object adds a user, and the destructor clears the
 * anchor's pointer before giving up the object's own share. The remaining functions name types and
 * objects for faults and the log.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace engine {

WeakRef::WeakRef(const Object* object) : anchor(object ? object->anchor : nullptr) {
  if (anchor) ++anchor->users;
}

void WeakRef::Release(Anchor* anchor) {
  if (--anchor->users == 0) std::default_delete<Anchor>()(anchor);
}

void WeakRef::ThrowEmpty(const std::type_info& type) {
  throw Fault("empty reference to " + ShortName(type));
}

// The count starts at 1 for the object itself, so the anchor stays while the object lives.
Object::Object() : anchor(std::make_unique<WeakRef::Anchor>(WeakRef::Anchor{this, 1}).release()) {}

Object::~Object() {
  Expire();
  WeakRef::Release(anchor);
}

const TypeInfo& Object::GetType() const {
  if (!typeInfo) throw Fault(Where() + " was not created through its type");
  return *typeInfo;
}

std::string Object::Where() const { return ShortName(typeid(*this)); }

void ReportFault(const Object* culprit, const std::exception& error) {
  WriteLog(LogLevel::Fault, (culprit ? culprit->Where() + ": " : "") + error.what());
}

std::string ShortName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = full ? full.get() : type.name();
  if (name.ends_with('*')) name.pop_back();
  // Searching back from the first `<` skips scopes inside template arguments:
  // `engine::Ref<engine::Node>` gives `Ref<engine::Node>`.
  const auto scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
