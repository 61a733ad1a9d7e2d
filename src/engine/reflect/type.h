#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/reflect/expectations.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/component.h"

// For use inside `static void Describe(Type<T>& type)`.
#define ENGINE_SELF typename std::remove_reference_t<decltype(type)>::Self

// A data member that content may set. FIELD_AS gives it another name there.
#define FIELD(member) FIELD_AS(#member, member)
#define FIELD_AS(name, member)                                                             \
  ::engine::Field {                                                                        \
    name, &::engine::CodecOf<decltype(std::declval<ENGINE_SELF&>().member)>,               \
        [](void* owner) -> void* { return &::engine::OwnerAs<ENGINE_SELF>(owner).member; } \
  }
// A field that is read and written through two member functions.
#define PROPERTY(name, Getter, Setter) \
  ::engine::MakeProperty<ENGINE_SELF, &ENGINE_OWN(Getter), &ENGINE_OWN(Setter)>(name)

// A member function that content may call. OVERLOAD picks one by signature: OVERLOAD(Play,
// void(int)). OPERATION_AS names a lambda without captures whose first parameter is the object.
#define OPERATION(Method) ::engine::MakeOperation(#Method, &ENGINE_OWN(Method))
#define OVERLOAD(Method, ...) \
  ::engine::MakeOperation(#Method, ::engine::PickOverload<__VA_ARGS__>(&ENGINE_OWN(Method)))
#define OPERATION_AS(name, ...) ::engine::MakeOperation(name, +__VA_ARGS__)
#define ENGINE_OWN(member) std::remove_reference_t<decltype(type)>::Self::member

namespace engine {

class Asset;

template <class T>
T& OwnerAs(void* owner);

// What a class's Describe fills in. A class with nothing to add to its base needs no Describe.
template <class T>
class Type {
 public:
  using Self = T;

  explicit Type(TypeInfo& info) : info(info) {}

  // Inherits the fields and operations of a base other than Component or Asset.
  template <class Parent>
  Type& Base() {
    static_assert(std::is_base_of_v<Parent, T>);
    info.base = &TypeOf<Parent>();
    return *this;
  }
  template <class... Each>
  Type& Fields(Each... each) {
    info.fields.insert(info.fields.end(), {each...});
    return *this;
  }
  template <class... Each>
  Type& Operations(Each... each) {
    info.operations.insert(info.operations.end(), {each...});
    return *this;
  }
  // Content may write just this field's value in place of the whole record.
  Type& Shorthand(std::string_view field) {
    info.shorthand = field;
    return *this;
  }
  // What each object of this class expects of its content, for the lint; see Expectations.
  Type& Expects(void (*check)(const T& self, Expectations& expect)) {
    info.expects.Add([check](const void* owner, Expectations& expect) {
      check(OwnerAs<T>(const_cast<void*>(owner)), expect);
    });
    return *this;
  }
  // An asset of this type is a file with one of these endings, handed to its Decode.
  Type& Files(List<std::string_view> extensions) {
    info.extensions = std::move(extensions);
    return *this;
  }

 private:
  TypeInfo& info;
};

template <class T>
T& OwnerAs(void* owner) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<T&>(*static_cast<Object*>(owner));
  } else {
    return *static_cast<T*>(owner);
  }
}

template <class T>
void* AsOwner(const T& value) {
  using Part = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
  return const_cast<Part*>(static_cast<const Part*>(&value));
}

template <class T, auto getter, auto setter>
Field MakeProperty(std::string_view name) {
  using V = std::decay_t<decltype((std::declval<T&>().*getter)())>;
  return {name, &CodecOf<V>, nullptr,
          [](void* owner, void* value) { *static_cast<V*>(value) = (OwnerAs<T>(owner).*getter)(); },
          [](void* owner, const void* value) {
            (OwnerAs<T>(owner).*setter)(*static_cast<const V*>(value));
          }};
}

template <class Signature, class T>
constexpr auto PickOverload(Signature T::*method) {
  return method;
}

// How an operation's argument is held until the call.
template <class Parameter>
using StoredArgument = std::conditional_t<std::is_same_v<std::decay_t<Parameter>, std::string_view>,
                                          std::string, std::decay_t<Parameter>>;

template <class Target, class Function, class R, class... Args>
Operation WrapOperation(std::string_view name, Function function) {
  const auto thunk = [](MemberKey key, Object& object, const Value* values) -> Routine {
    return [&]<std::size_t... i>(std::index_sequence<i...>) {
      const auto call = [&]() -> R {
        return std::invoke(key.As<Function>(), static_cast<Target&>(object),
                           *static_cast<StoredArgument<Args>*>(values[i].Data())...);
      };
      if constexpr (std::is_same_v<R, Routine>) {
        return call();
      } else {
        call();
        return Routine();
      }
    }
    (std::index_sequence_for<Args...>());
  };
  return {name,
          {&CodecOf<StoredArgument<Args>>()...},
          std::is_same_v<R, Routine>,
          MemberKey::Of(function),
          thunk};
}

// Member functions are kept as members of Object, so all with one signature share their code.
template <class T, class R, class... Args>
Operation MakeOperation(std::string_view name, R (T::*method)(Args...)) {
  using Function = R (Object::*)(Args...);
  return WrapOperation<Object, Function, R, Args...>(name, static_cast<Function>(method));
}

template <class T, class R, class... Args>
Operation MakeOperation(std::string_view name, R (T::*method)(Args...) const) {
  using Function = R (Object::*)(Args...) const;
  return WrapOperation<Object, Function, R, Args...>(name, static_cast<Function>(method));
}

template <class T, class R, class... Args>
Operation MakeOperation(std::string_view name, R (*function)(T&, Args...)) {
  return WrapOperation<T, decltype(function), R, Args...>(name, function);
}

// The per-frame callbacks that a class overrides. An override that is private fails the test too.
template <class T>
constexpr std::uint8_t TickersOf() {
  using Inherited = void (Component::*)();
  constexpr bool noPhysics = requires {
    requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
  };
  constexpr bool noFrame = requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
  constexpr bool noLate = requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; };
  return (noPhysics ? 0 : TypeInfo::kPhysicsStep) | (noFrame ? 0 : TypeInfo::kFrame) |
         (noLate ? 0 : TypeInfo::kLateFrame);
}

template <class T, class Described>
TypeInfo BuildTypeInfo(void (*describe)(Type<Described>&)) {
  TypeInfo info;
  info.name = ShortName(typeid(T));
  if constexpr (std::is_base_of_v<Object, T>) {
    info.accepts = [](const TypeInfo&, const Object& object) {
      return dynamic_cast<const T*>(&object) != nullptr;
    };
    if constexpr (std::is_default_constructible_v<T>) {
      using Factory = std::unique_ptr<Object> (*)();
      info.create = Factory([]() -> std::unique_ptr<Object> { return std::make_unique<T>(); });
    }
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) {
      info.base = &TypeOf<Component>();
      info.tickers = TickersOf<T>();
    } else if constexpr (std::is_convertible_v<T*, Asset*> && !std::is_same_v<T, Asset>) {
      info.base = &TypeOf<std::conditional_t<true, Asset, T>>();
    } else if constexpr (!std::is_same_v<T, Object>) {
      info.base = &TypeOf<Object>();
    }
  }
  if constexpr (std::is_same_v<T, Described>) {
    Type<T> type(info);
    describe(type);
  } else {
    info.base = &TypeOf<Described>();
  }
  return info;
}

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = BuildTypeInfo<T>(&T::Describe);
  return info;
}

// An object that belongs to its caller, not to a node or to the content.
template <class T>
std::unique_ptr<T> New() {
  return TypeOf<T>().template Create<T>();
}

// A record or asset as stored and remote data has it: fields in declaration order, enumerations
// as numbers. Dump gives the compact text.
template <class T>
Json ToJson(const T& value) {
  return TypeOf<T>().Write(AsOwner(value), EnumStyle::Numbers);
}

// Overwrites the fields that `text` names and ignores other members: all or nothing.
template <class T>
Result<> MergeJson(T& value, std::string_view text) {
  const Result<Json> json = Json::Parse(text);
  if (!json) return Failure{json.Error()};
  return TypeOf<T>().Merge(AsOwner(value), *json);
}

}  // namespace engine
