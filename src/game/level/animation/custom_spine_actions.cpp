/*
 * Hides and shows slots of a skeleton by name and starts its animations. OnStart saves the slots
 * named in editParts, and the Enable methods bring back only those, with their saved attachment
 * and opacity, so OnStart must have run first. The two permanent lists are applied again in each
 * OnLateFrame while their flags are set, and so win over single calls made earlier in the frame.
 */
#include "game/level/animation/custom_spine_actions.h"

#include "game/level/animation/skeleton_playback.h"

namespace game::level {

void CustomSpineActions::ListToEnable::Describe(Type<ListToEnable>& type) {
  type.Fields(FIELD(listOfSlots)).Shorthand("listOfSlots");
}

void CustomSpineActions::Describe(Type<CustomSpineActions>& type) {
  type.Fields(FIELD(editParts), FIELD(disableOnStartParts), FIELD(listToEnable),
              FIELD(permanentlyDisabled), FIELD(hasPermanentlyDisabled), FIELD(permanentlyEnabled),
              FIELD(hasPermanentlyEnabled))
      .Operations(OVERLOAD(PlayAnimation, void(std::string)),
                  OVERLOAD(PlayAnimation, void(std::string, bool, float, float, int, bool, bool,
                                               bool, std::string, MaskInteraction, float)),
                  OPERATION(EnableSlot), OPERATION(EnableListPart), OPERATION(EnableAll),
                  OPERATION(DisableSlot), OPERATION(DisablePermanently),
                  OPERATION(EnableSlotThatWasPermanentlyDisabled), OPERATION(SetLayerIndex));
}

void CustomSpineActions::OnStart() {
  // Saved before the loop below clears slots, so a part in both lists can still be restored.
  // Entries are matched to editParts by position, so the order of that list must not change
  // afterwards.
  for (const std::string& name : editParts) attachments.Add(MySkeleton().Slot(name));
  for (const std::string& name : disableOnStartParts) MySkeleton().Slot(name).attachment.clear();
}

void CustomSpineActions::OnLateFrame() {
  if (hasPermanentlyDisabled) {
    for (const std::string& name : permanentlyDisabled) DisableSlot(name);
  }
  // Comes second, so a slot from editParts that is in both permanent lists ends up enabled.
  if (hasPermanentlyEnabled) {
    for (const std::string& name : permanentlyEnabled) EnableSlot(name);
  }
}

void CustomSpineActions::PlayAnimation(std::string anim) {
  SkeletonPlayback playback;
  playback.animationName = std::move(anim);
  playback.loop = playback.playOnAwake = true;
  PlayCustomSpineAnimation(MySkeleton(), playback);
}

void CustomSpineActions::PlayAnimation(std::string anim, bool fadeIn, float fadeSpeed,
                                       float fadeOutAfter, int startFromFrame,
                                       bool disableAfterFadeOut, bool loopValue,
                                       bool playOnAwakeValue, std::string skinName,
                                       MaskInteraction maskInteraction, float timeScale) {
  // Filled by position: the order must match SkeletonPlayback's members, and neighbouring flags
  // could be swapped without an error. The cast is needed because braces do not allow narrowing
  // from int to float.
  PlayCustomSpineAnimation(
      MySkeleton(),
      {fadeIn, fadeSpeed, fadeOutAfter, static_cast<float>(startFromFrame), disableAfterFadeOut,
       loopValue, playOnAwakeValue, anim, skinName, maskInteraction, timeScale});
}

void CustomSpineActions::Restore(int part) {
  Skeleton::SlotState& slot = MySkeleton().Slot(editParts[part]);
  slot.attachment = attachments[part].attachment;
  slot.color.a = attachments[part].color.a;
}

void CustomSpineActions::EnableSlot(std::string_view nameOfSlot) {
  Log("EnableSlot: {}", nameOfSlot);
  // A name outside editParts has no saved state and is passed over.
  if (const int part = editParts.IndexOf(nameOfSlot); part >= 0) Restore(part);
}

void CustomSpineActions::EnableListPart(int index) {
  for (const std::string& name : listToEnable[index].listOfSlots) EnableSlot(name);
}

void CustomSpineActions::EnableAll() {
  Log("EnableAll spine slots: ");
  for (int part = 0; part < editParts.Count(); ++part) {
    // Unlike EnableSlot, this leaves permanently disabled slots alone while the flag is set.
    if (!hasPermanentlyDisabled || !permanentlyDisabled.Contains(editParts[part])) Restore(part);
  }
}

void CustomSpineActions::DisableSlot(std::string_view nameOfSlot) {
  Skeleton::SlotState& slot = MySkeleton().Slot(nameOfSlot);
  slot.color.a = 0;
  slot.attachment.clear();
}

void CustomSpineActions::DisablePermanently(std::string nameOfSlot) {
  hasPermanentlyDisabled = true;
  // The slot itself is hidden at the next OnLateFrame, not here.
  permanentlyDisabled.Add(std::move(nameOfSlot));
}

void CustomSpineActions::EnableSlotThatWasPermanentlyDisabled(std::string_view nameOfSlot) {
  if (!hasPermanentlyDisabled) return;
  // Stops the repeated hiding but does not restore the slot; EnableSlot or EnableAll does that.
  permanentlyDisabled.Remove(nameOfSlot);
  hasPermanentlyDisabled = !permanentlyDisabled.empty();
}

}  // namespace game::level
