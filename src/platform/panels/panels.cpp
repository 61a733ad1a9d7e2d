/*
 * Registers the panel services with the host and builds the templates they show. BuildPanel turns
 * a name and arguments into a JSON node, expands it against the current assets and instantiates
 * the result.
 */
#include "platform/panels/panels.h"

#include "engine/content/expand.h"
#include "platform/panels/placeholder_ads.h"
#include "platform/panels/service_panels.h"

namespace platform {

using namespace engine;

void ProvidePanels(Host& host) {
  host.Provide<Ads, PlaceholderAds>(host);
  host.Provide<InSceneAds, PlaceholderSceneAds>();
  host.Provide<GameServices, PanelGameServices>(host);
  host.Provide<ReviewPrompt, ReviewCard>(host);
}

Ref<Node> BuildPanel(const std::string& name, const List<Json::Member>& arguments,
                     const Ref<Node>& parent) {
  // For "ads.json:card" the node reads {"use": "platform/ads.json:card", "with": {the arguments}}.
  Json use = Json::Object();
  use.Set("use", "platform/" + name);
  use.Set("with", Json::Object());
  use.Find("with")->Members() = arguments;
  const auto panel = New<Template>();
  panel->node = *Expand(use, CurrentAssets());
  return panel->Instantiate(parent);
}

}  // namespace platform
