#pragma once

#include <map>

#include "platform/headless/scripted_device.h"
#include "platform/services/network.h"

namespace platform {

// A network that holds only the pages a test puts there, and servers on the loopback address.
// Those are waited for on the spot, so that a walk cannot outrun them.
class ScriptedNetwork : public Network {
 public:
  // The connectivity probe when none is configured.
  static constexpr const char* kProbe = "https://probe.test/";

  explicit ScriptedNetwork(engine::Host& host)
      : switchboard(host.Get<Switchboard>()), device(host.Get<ScriptedDevice>()) {}

  void Start(Transfer transfer) override;

  std::map<std::string, engine::WebResponse> pages{{kProbe, {200, ""}}};

 private:
  engine::Result<int> Answer(const Transfer& transfer) const;

  Switchboard& switchboard;
  const ScriptedDevice& device;
};

}  // namespace platform
