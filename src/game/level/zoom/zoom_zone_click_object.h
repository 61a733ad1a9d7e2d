#pragma once

#include "game/level/objects/clickable_object.h"

namespace game::level {

// Opens the close-up of its id when it is tapped. On a direct child of the zone container it is
// also that close-up itself, whose content is the first child.
class ZoomZoneClickObject : public ClickableObject {
 public:
  static void Describe(Type<ZoomZoneClickObject>& type);

  // A close-up that holds only a board made needless by another step no longer opens: its
  // opener shakes instead.
  void InteractableClicked() override;
  void Open();
  // Unless `isActiveZoomZone`, this component takes no more taps.
  void Close(bool isActiveZoomZone);
  void Refresh();
  void SetCustomClosePosition();
  void SetIsActive(bool value) { isActive = value; }
  void CompleteMinigame();

  Ref<Node> Content() const { return node->Child(0); }
  bool IsAnimating() const { return animation.has_value(); }

  // The zone that opened last was raised by one unit, to clear a banner.
  static inline PerWorld<bool> zoomZoneOffsetActive{false};

  std::string zoomZoneId = "default";
  bool craftingObject = false;
  std::string craftsInto;
  float craftsIntoDelay = 0;  // seconds
  bool isOpened = false;      // from the start of the grow to the start of the shrink
  Signal<> OnZoomZoneClosed;

 private:
  // The open end of a grow or a shrink; the closed end is `startPos`.
  struct Animation {
    Vec3 openPosition;
    float openScale = 1;
  };

  void OnStart() override;
  void OnDisable() override;
  void Grow();
  void Shrink();
  void Animate(Vec3 openPosition, Routine steps);
  Routine OpenZoomZone();
  Routine CloseZoomZone();
  void Pose(float openness);
  void EndAnimation();
  bool IsMadeNeedless() const;

  float minigameSpeed = 0.2f;  // seconds for the grow and the shrink
  Vec3 zeroFix{0.01f};         // the content's scale when closed
  bool overrideOpenSound = false;
  shell::SoundItem openSound{};
  bool overrideCloseSound = false;
  shell::SoundItem closeSound{};

  Vec3 startPos;
  std::optional<Animation> animation;
};

}  // namespace game::level
