#include "engine/host/host.h"

namespace engine {

void Inbox::Post(std::function<void()> delivery) {
  const std::scoped_lock lock(mutex);
  waiting.push_back(std::move(delivery));
}

void Inbox::Deliver() {
  for (const auto& delivery : TakeAll()) Guarded(nullptr, delivery);
}

void Inbox::Clear() { TakeAll(); }

std::vector<std::function<void()>> Inbox::TakeAll() {
  const std::scoped_lock lock(mutex);
  return std::exchange(waiting, {});
}

Host::~Host() {
  while (!owned.empty()) owned.pop_back();
  inbox->Clear();
}

}  // namespace engine
