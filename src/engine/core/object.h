#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

class Object;
class TypeInfo;
template <class T>
class Type;

// A programming or content mistake found while running. The engine catches it around every
// callback, logs it and goes on.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The untyped part of a Ref.
class WeakRef {
 public:
  WeakRef() = default;
  explicit WeakRef(const Object* object);
  WeakRef(const WeakRef& other) : anchor(other.anchor) {
    if (anchor) ++anchor->users;
  }
  WeakRef(WeakRef&& other) noexcept : anchor(std::exchange(other.anchor, nullptr)) {}
  WeakRef& operator=(WeakRef other) noexcept {
    std::swap(anchor, other.anchor);
    return *this;
  }
  ~WeakRef() {
    if (anchor) Release(anchor);
  }

  Object* Target() const { return anchor ? anchor->object : nullptr; }
  explicit operator bool() const { return Target() != nullptr; }

 protected:
  [[noreturn]] static void ThrowEmpty(const std::type_info& type);

 private:
  friend class Object;
  struct Anchor {
    Object* object;
    int users;
  };
  static void Release(Anchor* anchor);

  Anchor* anchor = nullptr;
};

// Anything that a Ref can point at: nodes, components and assets.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  static void Describe(Type<Object>&) {}

  // False once destroyed, although the memory stays valid until the frame ends.
  bool IsAlive() const { return anchor->object != nullptr; }
  const TypeInfo& GetType() const;
  // Says which object this is, for the log.
  virtual std::string Where() const;

 protected:
  // Makes every Ref to this object read as none.
  void Expire() { anchor->object = nullptr; }

 private:
  friend class WeakRef;
  friend class TypeInfo;

  WeakRef::Anchor* anchor;
  const TypeInfo* typeInfo = nullptr;
};

// A weak reference: it reads as none once its target is destroyed, and using it then throws.
template <class T>
class Ref : public WeakRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : WeakRef(target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : WeakRef(other) {}

  T* Get() const { return static_cast<T*>(Target()); }
  T* operator->() const {
    if (!Target()) ThrowEmpty(typeid(T*));
    return Get();
  }
  T& operator*() const { return *operator->(); }

  // The same target as a subclass, or none if it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Target());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Target() == other.Target();
  }
  bool operator==(const T* other) const { return Get() == other; }
};

// Logs the exception being handled, naming the object in whose callback it was thrown.
void ReportFault(const Object* culprit, const std::exception& error);

// Runs a callback so that a fault in it stops nothing else.
template <class Body>
void Guarded(const Object* culprit, Body&& body) {
  try {
    body();
  } catch (const std::exception& error) {
    ReportFault(culprit, error);
  }
}

// A class's name without its namespaces and enclosing classes.
std::string ShortName(const std::type_info& type);

}  // namespace engine
