/*
 * Adds pretended packs to the real ones and takes them away once they are "installed", subject to
 * the switchboard and the device's reachability.
 */
#include "platform/headless/scripted_packs.h"

#include "engine/host/device.h"
#include "platform/headless/switchboard.h"

namespace platform {

using namespace engine;

void ScriptedPacks::Withhold(const std::string& label, std::int64_t size) {
  withheld.Add({.name = label, .size = size, .labels = {label}});
}

List<ContentPack> ScriptedPacks::Missing() const {
  List<ContentPack> missing = DownloadedPacks::Missing();
  missing.insert(missing.end(), withheld.begin(), withheld.end());
  return missing;
}

Request<> ScriptedPacks::Install(const ContentPack& pack, Asker asker) {
  // A withheld pack has no hash, which is how it is told from a real one here.
  if (!pack.sha256.empty()) return DownloadedPacks::Install(pack, asker);
  return host.Get<Switchboard>().Serve(Service::Download, [this, name = pack.name]() -> Result<> {
    if (host.Get<Device>().NetworkReachability() == Reachability::None) {
      return Failure{"the device is offline"};
    }
    // Removal is by name, so a label withheld twice is cleared by one install.
    withheld.RemoveIf([&](const ContentPack& other) { return other.name == name; });
    return Done();
  });
}

}  // namespace platform
