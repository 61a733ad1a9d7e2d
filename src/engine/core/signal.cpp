/*
 * Keeps listeners in a shared list that a subscription replaces instead of altering. A raise walks
 * the list it began with, so newcomers wait for the next one. A removal clears the owner in the
 * entries themselves, which old and new lists share, so it counts even in the middle of a raise.
 */
#include "engine/core/signal.h"

#include <algorithm>

namespace engine {

bool SignalBase::HasListeners() const {
  // Dead entries may linger, so the list's length proves nothing.
  return listeners && std::any_of(listeners->begin(), listeners->end(),
                                  [](const auto& listener) { return bool(listener->owner); });
}

void SignalBase::Subscribe(Listener listener, bool first) {
  auto changed = std::make_shared<std::vector<std::shared_ptr<Listener>>>();
  if (listeners) {
    std::copy_if(listeners->begin(), listeners->end(), std::back_inserter(*changed),
                 [](const auto& other) { return bool(other->owner); });
  }
  changed->insert(first ? changed->begin() : changed->end(),
                  std::make_shared<Listener>(std::move(listener)));
  listeners = std::move(changed);
}

void SignalBase::Raise(void* arguments) const {
  const auto snapshot = listeners;
  if (!snapshot) return;
  for (const auto& listener : *snapshot) {
    if (const Object* owner = listener->owner.Target()) {
      // The guard logs a standard exception from one listener and lets the rest run.
      Guarded(owner, [&] { listener->call(arguments); });
    }
  }
}

// A listener without an owner is dead; the next subscription sweeps it out.
void SignalBase::Drop(const Object* owner, const MemberKey* key) {
  if (!listeners) return;
  for (const auto& listener : *listeners) {
    // A null owner or key matches everything, which is how Clear and RemoveAll work.
    const bool ownerMatches = !owner || listener->owner.Target() == owner;
    if (ownerMatches && (!key || listener->key == *key)) listener->owner = {};
  }
}

}  // namespace engine
