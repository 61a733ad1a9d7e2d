#pragma once

#include <atomic>
#include <future>

#include "platform/services/network.h"

namespace platform {

// Gives each transfer a thread, so that no frame ever waits for one.
class ThreadedNetwork : public Network {
 public:
  // Cancels what is under way; the futures then wait for it to stop.
  ~ThreadedNetwork() override { cancelled = true; }

  void Start(Transfer transfer) override {
    running.RemoveIf([](const std::future<void>& job) {
      return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    running.Add(std::async(std::launch::async, [this, waiting = std::move(transfer)]() mutable {
      // Moved out, so that what it holds ends with the transfer and not with its future.
      const Transfer current = std::move(waiting);
      current.finish(Perform(current, cancelled));
    }));
  }

 private:
  std::atomic<bool> cancelled = false;
  engine::List<std::future<void>> running;
};

}  // namespace platform
