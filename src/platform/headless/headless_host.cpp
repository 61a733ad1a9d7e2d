/*
 * Fills a host with services that a test can steer. The switchboard is provided first, because the
 * storage and the scripted services look to it for how to behave. Storage and configuration
 * follow, then the services, some of which find earlier ones in their constructors, so the order
 * of the calls matters.
 */
#include "platform/headless/headless_host.h"

#include "platform/desktop/installed_fonts.h"
#include "platform/headless/scripted_ads.h"
#include "platform/headless/scripted_calendar.h"
#include "platform/headless/scripted_network.h"
#include "platform/headless/scripted_packs.h"
#include "platform/headless/scripted_services.h"
#include "platform/services/configuration_file.h"
#include "platform/services/data_folder.h"
#include "platform/services/sqlite_settings.h"

namespace platform {
namespace {

using namespace engine;

// A save in memory, which a full disk refuses while the walk says so.
class ScriptedSettings : public StoredSettings {
 public:
  explicit ScriptedSettings(Switchboard& switchboard) : switchboard(switchboard) {}

 private:
  Result<> Write(const Changes&) override {
    // Only a failing disk refuses. A stalled one still writes, since the result must be returned
    // on the spot.
    if (switchboard.ConductOf(Service::Disk) == Conduct::Fails) return Failure{"the disk is full"};
    return Done();
  }

  Switchboard& switchboard;
};

void ProvideStorage(Host& host, const HeadlessOptions& options, Switchboard& switchboard) {
  const Access access = options.readOnly ? Access::ReadOnly : Access::ReadWrite;
  auto& folder = host.Provide<DataFiles, DataFolder>(options.dataFolder, access);
  // The conduct is asked for at each call, so a test can break the disk and mend it midway. The
  // switchboard must outlive the folder's use of this.
  folder.injectFault = [&] { return switchboard.ConductOf(Service::Disk) == Conduct::Fails; };
  if (options.dataFolder.empty()) {
    host.Provide<StoredSettings, ScriptedSettings>(switchboard);
  } else {
    // The settings share the folder's root and its access, so a read-only run opens both that way.
    host.Provide<StoredSettings, SqliteSettings>(folder.Root() / SqliteSettings::kFile, access);
  }
}

}  // namespace

void ProvideHeadless(Host& host, const HeadlessOptions& options) {
  ProvideStorage(host, options, host.Provide<Switchboard>(host));
  Configuration& configuration = host.Provide<Configuration>(LoadConfiguration(host));
  // A check of a saved game reaches for nothing that the data folder's configuration names.
  if (options.readOnly) {
    configuration.remoteSettings.clear();
    configuration.contentCatalogue.clear();
    configuration.connectivityProbe.clear();
  }
  std::string& probe = configuration.connectivityProbe;
  // Comes after the clearing above, so that a read-only run also gets this address, for which
  // ScriptedNetwork holds a page with status 200.
  if (probe.empty()) probe = ScriptedNetwork::kProbe;
  host.Provide<Calendar, ScriptedCalendar>(host);
  host.Provide<FontFiles, InstalledFonts>();
  host.Provide<Device, ScriptedDevice>(host);
  // ScriptedNetwork looks up the ScriptedDevice as it is made, so the device has to be there
  // already.
  host.Provide<Network, ScriptedNetwork>(host);
  host.Provide<Web, WebClient>(host);
  host.Provide<ContentPacks, ScriptedPacks>(host);
  host.Provide<RemoteConfig, ScriptedRemoteConfig>(host);
  host.Provide<Analytics, ScriptedAnalytics>(host);
  host.Provide<Ads, ScriptedAds>(host);
  host.Provide<InSceneAds, ScriptedSceneAds>(host);
  host.Provide<GameServices, ScriptedGameServices>(host);
  host.Provide<ReviewPrompt, ScriptedReview>(host);
  host.Provide<Notifications, ScriptedNotifications>();
}

}  // namespace platform
