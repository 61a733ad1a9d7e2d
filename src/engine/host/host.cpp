/*
 * Holds deliveries posted under a lock until their time comes, then runs them on the thread that
 * calls Deliver.
 */
#include "engine/host/host.h"

#include <limits>

namespace engine {

void Inbox::Post(std::function<void()> delivery, float delay) {
  const std::scoped_lock lock(mutex);
  waiting.push_back({std::move(delivery), elapsed + delay});
  if (wake) wake();
}

void Inbox::SetWaker(std::function<void()> waker) {
  const std::scoped_lock lock(mutex);
  wake = std::move(waker);
}

void Inbox::Deliver(float seconds) {
  // The lock is free again by now, so a delivery may post; what it posts waits for a later call.
  for (const Letter& letter : TakeDue(seconds)) Guarded(nullptr, letter.delivery);
}

// A dropped Reply posts its failure, so the letters are dropped outside the lock, and in rounds.
void Inbox::Clear() {
  for (bool more = true; more;) {
    // Declared before the lock, so it is destroyed after the lock is released.
    std::vector<Letter> dropped;
    const std::scoped_lock lock(mutex);
    dropped.swap(waiting);
    more = !dropped.empty();
  }
}

double Inbox::SecondsToNextLetter() {
  const std::scoped_lock lock(mutex);
  double earliest = std::numeric_limits<double>::infinity();
  for (const Letter& letter : waiting) earliest = std::min(earliest, letter.due - elapsed);
  // Zero when a letter is overdue, infinity when none waits.
  return std::max(0.0, earliest);
}

std::vector<Inbox::Letter> Inbox::TakeDue(float seconds) {
  const std::scoped_lock lock(mutex);
  elapsed += seconds;
  std::vector<Letter> due;
  // Keeps posting order among due letters, whatever their due times.
  for (Letter& letter : std::exchange(waiting, {})) {
    (letter.due <= elapsed ? due : waiting).push_back(std::move(letter));
  }
  return due;
}

Host::~Host() {
  while (!owned.empty()) owned.pop_back();
  // Comes after the owned objects, whose destruction may still post.
  inbox->Clear();
}

}  // namespace engine
