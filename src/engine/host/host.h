#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// The one queue through which every outside answer reaches the game. Any thread may post; the
// World delivers at the start of a frame.
class Inbox {
 public:
  // `delay` is in seconds of the World's real time.
  void Post(std::function<void()> delivery, float delay = 0);
  // Lets that much time pass, and runs what was posted before this call and is due.
  void Deliver(float seconds);
  void Clear();
  // Until the earliest letter that waits, in seconds; infinity if none.
  double SecondsToNextLetter();
  // Seconds that have passed in all the Worlds so far. For the main thread.
  double Elapsed() const { return elapsed; }
  // Called by each Post, on the poster's thread, so that a loop that waits for its next letter
  // hears of an earlier one. Null to stop.
  void SetWaker(std::function<void()> waker);

 private:
  struct Letter {
    std::function<void()> delivery;
    double due;
  };
  std::vector<Letter> TakeDue(float seconds);

  std::mutex mutex;
  std::vector<Letter> waiting;
  std::function<void()> wake;
  double elapsed = 0;
};

// Everything outside the process, as a platform provides it: one implementation per interface of
// this folder. It outlives the World, so a restarted game finds the same save.
class Host {
 public:
  Host() = default;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host();

  // Creates the implementation of `Interface`, in place of any earlier one. Implementations are
  // destroyed in reverse order, so one may keep a reference to those provided before it.
  template <class Interface, class Implementation = Interface, class... Args>
  Implementation& Provide(Args&&... args) {
    auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
    services[typeid(Interface)] = static_cast<Interface*>(service.get());
    services[typeid(Implementation)] = service.get();
    owned.push_back(service);
    return *service;
  }

  // By interface, or by implementation for a test that scripts it.
  template <class Service>
  Service* Find() const {
    const auto found = services.find(typeid(Service));
    return found == services.end() ? nullptr : static_cast<Service*>(found->second);
  }
  template <class Service>
  Service& Get() const {
    if (Service* service = Find<Service>()) return *service;
    throw Fault("the platform provides no " + ShortName(typeid(Service)));
  }

  const std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();

 private:
  std::map<std::type_index, void*> services;
  std::vector<std::shared_ptr<void>> owned;
};

// The host of the running World.
Host& CurrentHost();

// The game's door to the outside: Outside<Device>().Language().
template <class Interface>
Interface& Outside() {
  return CurrentHost().Get<Interface>();
}

}  // namespace engine
