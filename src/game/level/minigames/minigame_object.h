#pragma once

#include "game/level/interaction/interactable_object.h"

namespace game::level {

// The root of a minigame. It is `isActive` until solved, swaps the overlay's help button for the
// skip button meanwhile, and leads the hint hand through a keypad slot by slot.
class MinigameObject : public InteractableObject {
 public:
  struct KeypadSlot {
    static void Describe(Type<KeypadSlot>& type);

    Ref<Node> position;  // carries the slot's box collider
    bool done = false;
  };

  static void Describe(Type<MinigameObject>& type);

  void EnableMiniGame();
  void DisableMiniGame() { isActive = false; }
  void ActivateSkipButton(bool state);
  void SetCurrentMG(Ref<MinigameObject> mgo);
  void SetAsCurrentMG(Ref<MinigameObject> mgo) { SetCurrentMG(mgo); }

  void ShowHint();
  // While the hint plays, a slot that is right can no longer be tapped.
  void SetStepDone(int id, bool done);
  void ResetHints();
  void RepeatKeypadHint();
  bool isHintPlaying() const { return hintPlaying; }
  // It is still to solve, but every step that waits for it has been made needless by another.
  bool IsMadeNeedless() const;

  bool keypadHint = false;  // a keypad: it has hints instead of a skip button
  bool isInScene = false;   // it stands in the room, not in a close-up
  List<KeypadSlot> keypadSlots;
  bool hintPlaying = false;
  bool registerOnEnable = false;
  bool registerOnEnableIfActive = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OpenOverlay();
  Routine OpenOverlayAtEndOfFrame();
};

}  // namespace game::level
