/*
 * Lists the configuration's fields for the reflection system; a new setting must be added here too
 * to be part of its Type.
 */
#include "engine/host/configuration.h"

#include "engine/reflect/type.h"

namespace engine {

void Configuration::Describe(Type<Configuration>& type) {
  type.Fields(FIELD(remoteSettings), FIELD(contentCatalogue), FIELD(connectivityProbe),
              FIELD(exchangeRates), FIELD(storePage), FIELD(appId), FIELD(leaderboardId),
              FIELD(analyticsKey), FIELD(adTestDevices));
}

}  // namespace engine
