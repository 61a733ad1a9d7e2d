/*
 * Announces each transfer, then lets the switchboard decide when and whether it is answered from
 * the pages.
 */
#include "platform/headless/scripted_network.h"

namespace platform {

using namespace engine;

void ScriptedNetwork::Start(Transfer transfer) {
  switchboard.happened("fetched", transfer.address);
  switchboard.Route(Service::Web, [this, transfer](const Result<>& outcome) {
    transfer.finish(outcome ? Answer(transfer) : Failure{outcome.Error()});
  });
}

Result<int> ScriptedNetwork::Answer(const Transfer& transfer) const {
  // Checked when the answer is due, so a device that goes offline during a stall fails the
  // transfers that were waiting.
  if (device.reachability == Reachability::None) return Failure{"the device is offline"};
  if (transfer.address.starts_with("http://127.0.0.1:")) return Perform(transfer, false);
  const auto page = pages.find(transfer.address);
  if (page == pages.end()) return Failure{"no such server"};
  const Result<> taken = transfer.take(page->second.body);
  if (!taken) return Failure{taken.Error()};
  return page->second.status;
}

}  // namespace platform
