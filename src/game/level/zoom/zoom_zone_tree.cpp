/*
 * Builds a tree of openers by walking the scene from a container into each close-up that it leads
 * to, then searches that tree depth first. AddOpeners has to run before the queries find anything,
 * and it needs ZoomZoneController::instance, through which it looks up each zone's root. Both
 * queries share PathTo and differ in what they match and which end of the path they use.
 */
#include "game/level/zoom/zoom_zone_tree.h"

#include "engine/physics/collider.h"
#include "game/level/zoom/zoom_zone_click_object.h"
#include "game/level/zoom/zoom_zone_controller.h"

namespace game::level {
namespace {

// `branch` holds the ids of the zones around the container, none of which is entered again.
void GoThroughZoomZones(const Node& container, List<std::string>& branch,
                        List<ZoomZoneLinking>& links) {
  for (const auto& child : container.Children()) {
    const auto opener = child->Get<ZoomZoneClickObject>();
    if (!opener || (!child->Get<BoxCollider>() && !opener->craftingObject)) continue;
    // Added before the checks below, so an opener whose zone is already on the branch, or is
    // missing, stays as a leaf that a search can still match.
    links.Add({opener, {}});
    if (branch.Contains(opener->zoomZoneId)) continue;
    const auto root = ZoomZoneController::instance->GetZoomZone(opener->zoomZoneId);
    if (!root) {
      LogError("{} opens the zoom zone \"{}\", but there is none", child->Path(),
               opener->zoomZoneId);
      continue;
    }
    branch.Add(opener->zoomZoneId);
    GoThroughZoomZones(*root->Child(0), branch, links.back().zoomZones);
    // Without this a zone with two openers side by side would be expanded under the first alone.
    branch.pop_back();
  }
}

// The openers down to the first one that matches, depth first.
template <class Matches>
ZoomZoneTree::Path PathTo(const List<ZoomZoneLinking>& links, const Matches& matches) {
  for (const ZoomZoneLinking& link : links) {
    if (!link.zzco) continue;
    if (matches(*link.zzco)) return {link.zzco};
    ZoomZoneTree::Path path = PathTo(link.zoomZones, matches);
    if (path.empty()) continue;
    path.Insert(0, link.zzco);
    return path;
  }
  return {};
}

}  // namespace

void ZoomZoneTree::AddOpeners(const Node& container) {
  List<std::string> branch;
  GoThroughZoomZones(container, branch, zoomZonesLinks);
}

ZoomZoneTree::Path ZoomZoneTree::FindZoomZoneDestination(std::string_view zoneId) const {
  return PathTo(zoomZonesLinks,
                [&](const ZoomZoneClickObject& opener) { return opener.zoomZoneId == zoneId; });
}

std::string ZoomZoneTree::GetParentName(std::string_view openerName) const {
  const Path path = PathTo(zoomZonesLinks, [&](const ZoomZoneClickObject& opener) {
    return opener.GetInteractableName() == openerName;
  });
  // For a path A, B, C the answer for C is A; a top-level opener is its own answer.
  return path.empty() ? std::string(kNoZoomZone) : path.front()->GetInteractableName();
}

}  // namespace game::level
