#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/host/web.h"

namespace platform {

// One GET. Its callbacks may run on any thread.
struct Transfer {
  std::string address;
  std::int64_t mostBytes = 8 << 20;
  float mostSeconds = 20;
  // Takes the body piece by piece; a failure ends the transfer.
  std::function<engine::Result<>(std::string_view)> take = {};
  // Called once, with the HTTP status or the reason why no whole answer came.
  std::function<void(const engine::Result<int>&)> finish = {};
};

// Carries transfers out.
class Network {
 public:
  virtual ~Network() = default;
  virtual void Start(Transfer transfer) = 0;
};

// Does a transfer on the calling thread, but for calling `finish`.
engine::Result<int> Perform(const Transfer& transfer, const std::atomic<bool>& cancelled);

// The game's web requests, each gathered in memory.
class WebClient : public engine::Web {
 public:
  explicit WebClient(engine::Host& host) : inbox(host.inbox), network(host.Get<Network>()) {}

  engine::Request<engine::WebResponse> Get(const std::string& address) override;

 private:
  std::shared_ptr<engine::Inbox> inbox;
  Network& network;
};

}  // namespace platform
