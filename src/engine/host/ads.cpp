/*
 * Hands an ad surface to the in-scene ad service each time it is enabled.
 */
#include "engine/host/ads.h"

#include "engine/reflect/type.h"

namespace engine {

void AdSurface::Describe(Type<AdSurface>& type) {
  type.Fields(FIELD(placementId), FIELD(size), FIELD(order));
}

void AdSurface::OnEnable() { Outside<InSceneAds>().Fill(*this); }

}  // namespace engine
