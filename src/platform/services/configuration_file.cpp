/*
 * Builds the configuration in layers: the type's own defaults, then the content's file, then the
 * data folder's, so a later layer wins.
 */
#include "platform/services/configuration_file.h"

#include "engine/core/log.h"
#include "engine/host/content_files.h"
#include "engine/host/data_files.h"
#include "engine/reflect/type.h"

namespace platform {
namespace {

using namespace engine;

void LayOver(Configuration& configuration, const std::optional<std::string>& text,
             std::string_view place) {
  // Either file may be absent, which changes nothing and is not logged.
  if (!text) return;
  const Result<Json> json = Json::Parse(*text, kConfigurationFile);
  const Result<> merged =
      json ? TypeOf<Configuration>().Merge(&configuration, *json) : Failure{json.Error()};
  if (!merged) LogError("{} in the {}: {}", kConfigurationFile, place, merged.Error());
}

}  // namespace

Configuration LoadConfiguration(const Host& host) {
  Configuration configuration;
  LayOver(configuration, host.Get<ContentFiles>().Read(kConfigurationFile), "content");
  LayOver(configuration, host.Get<DataFiles>().Read(kConfigurationFile), "data folder");
  // Has to come after both layers, so that it copies the final catalogue address and does not hide
  // a probe set in the data folder.
  if (configuration.connectivityProbe.empty()) {
    configuration.connectivityProbe = configuration.contentCatalogue;
  }
  return configuration;
}

}  // namespace platform
