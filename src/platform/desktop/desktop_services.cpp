/*
 * Fills a host with the desktop's services in one pass, from the data folder to the panels. Later
 * services take what earlier ones gave, such as the root path, the calendar or the host itself, so
 * the order of the calls matters.
 */
#include "platform/desktop/desktop_services.h"

#include "platform/desktop/analytics_journal.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/installed_fonts.h"
#include "platform/desktop/log_file.h"
#include "platform/desktop/threaded_network.h"
#include "platform/panels/panels.h"
#include "platform/services/configuration_file.h"
#include "platform/services/data_folder.h"
#include "platform/services/document_remote_config.h"
#include "platform/services/downloaded_packs.h"
#include "platform/services/kept_notifications.h"
#include "platform/services/sqlite_settings.h"

namespace platform {

using namespace engine;

void ProvideDesktopServices(Host& host, const DesktopOptions& options) {
  // A folder given in the options wins, and UserDataFolder is then not called, so a missing home
  // does not throw.
  const std::filesystem::path folder =
      options.dataFolder.empty() ? UserDataFolder() : std::filesystem::path(options.dataFolder);
  const auto& root = host.Provide<DataFiles, DataFolder>(folder).Root();
  // Before the save and the configuration, whose troubles the player may need to read.
  if (options.keepLog) host.Provide<LogFile>(root);
  host.Provide<StoredSettings, SqliteSettings>(root / SqliteSettings::kFile);
  // Receives the host as it stands here, with the data files and the stored settings already in
  // it.
  host.Provide<Configuration>(LoadConfiguration(host));
  const Calendar& calendar = host.Provide<Calendar, SystemCalendar>();
  host.Provide<Device, DesktopDevice>(root, options.versionName, options.messages);
  host.Provide<FontFiles, InstalledFonts>();
  host.Provide<Network, ThreadedNetwork>();
  host.Provide<Web, WebClient>(host);
  host.Provide<ContentPacks, DownloadedPacks>(host);
  host.Provide<RemoteConfig, DocumentRemoteConfig>(host);
  host.Provide<Analytics, AnalyticsJournal>(root, calendar);
  host.Provide<Notifications, KeptNotifications>(host, options.notificationPayload);
  ProvidePanels(host);
}

}  // namespace platform
