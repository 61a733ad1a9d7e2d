#pragma once

#include "engine/animation/skeleton.h"
#include "game/prelude.h"

namespace game::level {

// Shows and hides the parts of the skeleton on its node, and plays its animations, for scene calls.
class CustomSpineActions : public Component {
 public:
  struct ListToEnable {
    static void Describe(Type<ListToEnable>& type);

    List<std::string> listOfSlots;
  };

  static void Describe(Type<CustomSpineActions>& type);

  // In a loop, from its start.
  void PlayAnimation(std::string anim);
  void PlayAnimation(std::string anim, bool fadeIn, float fadeSpeed, float fadeOutAfter,
                     int startFromFrame, bool disableAfterFadeOut, bool loopValue,
                     bool playOnAwakeValue, std::string skinName, MaskInteraction maskInteraction,
                     float timeScale);

  // Only the slots in `editParts` can be shown again.
  void EnableSlot(std::string_view nameOfSlot);
  void EnableListPart(int index);
  void EnableAll();
  void DisableSlot(std::string_view nameOfSlot);
  // Hides it after every frame, whatever the animation does.
  void DisablePermanently(std::string nameOfSlot);
  // Ends the hiding, but does not show the slot.
  void EnableSlotThatWasPermanentlyDisabled(std::string_view nameOfSlot);
  void SetLayerIndex(int /*index*/) {}

 private:
  void OnStart() override;
  void OnLateFrame() override;
  Skeleton& MySkeleton() const { return *node->Get<Skeleton>(); }
  void Restore(int part);

  List<std::string> editParts;
  List<std::string> disableOnStartParts;
  List<ListToEnable> listToEnable;
  List<std::string> permanentlyDisabled;
  bool hasPermanentlyDisabled = false;
  List<std::string> permanentlyEnabled;
  bool hasPermanentlyEnabled = false;

  List<Skeleton::SlotState> attachments;  // of `editParts`, as they were at start
};

}  // namespace game::level
