#pragma once

#include "game/level/interaction/interactable_object.h"
#include "game/shell/sound/sound_item.h"

namespace game::level {

// Reports a tap to the level's tasks. A press that wanders or lingers pans the view instead.
class ClickableObject : public InteractableObject {
 public:
  static void Describe(Type<ClickableObject>& type);

  void MouseDown(Vec3 position) override;
  void MouseDrag(Vec3 position) override;
  void MouseUp(Vec3 position, bool isClick) override;
  virtual void InteractableClicked();
  virtual void ActLikePan();

  // Whether this tap delivers the selected item to a drop spot on the same node, and so is no
  // click.
  bool CheckDropClickConflict();

  // A short wiggle about its own angle, by which it answers a tap that it has no more use for.
  // A tap during the wiggle changes nothing.
  void Refuse();

 protected:
  void OnDisable() override;

 private:
  Routine Wiggle();

  static constexpr float minMagnitude = 2000;  // square pixels
  static constexpr float minSecounds = 0.8f;

  float timeOfMouseDown = 0;
  Vec3 positionOfMouseDown;
  bool clickIsValid = false;
  std::optional<float> restingAngle;  // its own angle, while it wiggles
};

// A clickable with a sound, which can also click itself when it appears.
class ClickEventObject : public ClickableObject {
 public:
  static void Describe(Type<ClickEventObject>& type);

  void InteractableClicked() override;
  void PlaySound();

 private:
  void OnEnable() override;

  bool enableClickSound = false;
  bool autoClick = false;
  shell::SoundItem soundIDZZ{};
  float delay = 0;  // seconds before the sound
};

// Each tap selects or deselects it in turn.
class SelectableObject : public ClickableObject {
 public:
  static void Describe(Type<SelectableObject>& type);

  void InteractableClicked() override;

 private:
  bool selected = false;
};

// The clickable of a node that is also a drop spot.
class DropSpotClickableObject : public ClickableObject {
 public:
  void InteractableClicked() override;
};

}  // namespace game::level
