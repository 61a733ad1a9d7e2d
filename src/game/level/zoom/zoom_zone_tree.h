#pragma once

#include "game/prelude.h"

namespace game::level {

class ZoomZoneClickObject;

// An opener, with the openers found inside the close-up that it opens.
struct ZoomZoneLinking {
  Ref<ZoomZoneClickObject> zzco;
  List<ZoomZoneLinking> zoomZones;
};

// Which close-up is reached through which, so that a hint can lead the player there.
class ZoomZoneTree {
 public:
  using Path = List<Ref<ZoomZoneClickObject>>;

  // Adds the openers that are direct children of `container`, and all that they lead to.
  void AddOpeners(const Node& container);
  // The openers from the room down to that zone; empty when none opens it.
  Path FindZoomZoneDestination(std::string_view zoneId) const;
  // The name of the top-level opener that leads to the opener of this name, or "default".
  std::string GetParentName(std::string_view openerName) const;

 private:
  List<ZoomZoneLinking> zoomZonesLinks;
};

}  // namespace game::level
