/*
 * Answers the engine's questions about a desktop system: where saves belong, the language, the
 * version, the network, the free space and the time. The answers come from environment variables,
 * POSIX calls and the standard library, and are worked out afresh on each call. Most failures turn
 * into a plain value such as an empty text, zero or no network; only a missing home folder throws.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool LeadsOutside(const ifaddrs& link) {
  // getifaddrs may list an interface without an address, so the pointer is tested before the
  // family is read.
  const int family = link.ifa_addr ? link.ifa_addr->sa_family : AF_UNSPEC;
  return (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK) &&
         (family == AF_INET || family == AF_INET6);
}

}  // namespace

fs::path UserDataFolder() {
  const fs::path data = Environment("XDG_DATA_HOME");
  // A relative path is passed over like an unset one, and the home folder decides.
  if (data.is_absolute()) return data / "latchkey";
  const fs::path home = Environment("HOME");
  if (home.empty()) throw Fault("There is no home folder for the save. Choose one with --data.");
  return home / ".local/share/latchkey";
}

std::string DesktopDevice::Locale() const {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    // LANGUAGE may hold a list, of which the first entry counts: "de:en" gives "de". The encoding
    // is cut off next, so "en_US.UTF-8" gives "en_US".
    const std::string first = Split(Environment(name), ':').front();
    if (!first.empty()) return Split(first, '.').front();
  }
  return "";
}

int DesktopDevice::VersionCode() const {
  int code = 0;
  for (const std::string& part : Split(versionName, '.')) {
    // Each part takes two decimal digits: "1.4.12" becomes 1, 104, then 10412. Codes compare
    // properly only between names with equally many parts, each below 100; a part that is no
    // number counts as 0.
    code = code * 100 + ParseInt(part).value_or(0);
  }
  return code;
}

Reachability DesktopDevice::NetworkReachability() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return Reachability::None;
  // Owns the whole list, so that the return from inside the loop frees it too.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, &freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    if (LeadsOutside(*link)) return Reachability::WifiOrWired;
  }
  return Reachability::None;
}

int DesktopDevice::FreeMegabytes() const {
  std::error_code error;
  const fs::space_info space = fs::space(dataFolder, error);
  // Shifting by 20 bits turns bytes into units of 1,048,576.
  return error ? 0 : TruncateToInt(static_cast<double>(space.available >> 20));
}

// SDL hands the address to the opener as one argument; no shell reads it.
void DesktopDevice::Browse(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) LogWarning("Cannot open {}: {}", address, SDL_GetError());
}

Instant SystemCalendar::Now() const {
  return std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemCalendar::UtcOffset(Instant moment) const {
  const std::time_t time = EpochSeconds(moment);
  std::tm local{};
  // The offset belongs to the given moment, so summer time is included when it applies then. A
  // failed conversion counts as UTC.
  return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

}  // namespace platform
