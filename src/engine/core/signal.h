#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/member_key.h"
#include "engine/core/object.h"

namespace engine {

// The part of a Signal that does not depend on its arguments.
class SignalBase {
 public:
  // Removes every subscription of `owner` to this member function.
  template <class Method>
  void Remove(const Object* owner, Method method) {
    const MemberKey key = MemberKey::Of(method);
    Drop(owner, &key);
  }
  void RemoveAll(const Object* owner) { Drop(owner, nullptr); }
  void Clear() { Drop(nullptr, nullptr); }
  bool HasListeners() const;

 protected:
  struct Listener {
    WeakRef owner;
    MemberKey key;
    std::function<void(void* arguments)> call;
  };

  void Subscribe(Listener listener, bool first);
  void Raise(void* arguments) const;

 private:
  void Drop(const Object* owner, const MemberKey* key);

  // Never changed in place, so that a raise can walk it while listeners come and go.
  std::shared_ptr<const std::vector<std::shared_ptr<Listener>>> listeners;
};

// An event. Listeners run at once, in subscription order, and end with their owner. One added
// during a raise hears the next raise; one removed during a raise is not called any more.
template <class... Args>
class Signal : public SignalBase {
 public:
  // `handler` is a member function of `owner` or any callable; it may leave out all the arguments.
  template <class Owner, class Handler>
  void Add(Owner* owner, Handler handler) {
    Subscribe(Bind(owner, std::move(handler)), false);
  }
  // For the rare listener that must hear before those already there.
  template <class Owner, class Handler>
  void AddFirst(Owner* owner, Handler handler) {
    Subscribe(Bind(owner, std::move(handler)), true);
  }

  void operator()(Args... args) const {
    Pack pack(args...);
    Raise(&pack);
  }

 private:
  using Pack = std::tuple<Args&...>;

  template <class Owner, class Handler>
  static Listener Bind(Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return {WeakRef(owner), MemberKey::Of(handler), Unpacking(std::bind_front(handler, owner))};
    } else {
      return {WeakRef(owner), MemberKey(), Unpacking(std::move(handler))};
    }
  }

  template <class Handler>
  static auto Unpacking(Handler handler) {
    return [handler = std::move(handler)]([[maybe_unused]] void* pack) mutable {
      if constexpr (std::is_invocable_v<Handler&, Args&...>) {
        std::apply(handler, *static_cast<Pack*>(pack));
      } else {
        handler();
      }
    };
  }
};

}  // namespace engine
