/*
 * Ties a minigame's life to the overlay and runs its keypad hint. Being enabled, disabled or
 * destroyed opens or closes the overlay, depending on isActive and on whether the board stands in
 * the room or in a close-up. For a keypad, ShowHint points at the first slot that is not done, and
 * SetStepDone and ResetHints call it again after changing the slots.
 */
#include "game/level/minigames/minigame_object.h"

#include "game/economy/hints/hint_hand_controller.h"
#include "game/level/minigames/minigame_controller.h"
#include "game/level/tasks/single_level_controller.h"
#include "game/shell/screens/gameplay_screen.h"

namespace game::level {
namespace {

using economy::HintHandController;
using shell::GameplayScreen;

void CloseOverlay() {
  if (GameplayScreen::instance) GameplayScreen::instance->MiniGameClose();
}

void SetTappable(const MinigameObject::KeypadSlot& slot, bool tappable) {
  slot.position->Get<BoxCollider>()->SetEnabled(tappable);
}

}  // namespace

void MinigameObject::KeypadSlot::Describe(Type<KeypadSlot>& type) {
  type.Fields(FIELD(position), FIELD(done)).Shorthand("position");
}

void MinigameObject::Describe(Type<MinigameObject>& type) {
  type.Base<InteractableObject>()
      .Fields(FIELD(keypadHint), FIELD(isInScene), FIELD(keypadSlots), FIELD(hintPlaying),
              FIELD(registerOnEnable), FIELD(registerOnEnableIfActive))
      .Operations(OPERATION(EnableMiniGame), OPERATION(DisableMiniGame),
                  OPERATION(ActivateSkipButton), OPERATION(SetCurrentMG), OPERATION(SetAsCurrentMG),
                  OPERATION(ShowHint), OPERATION(SetStepDone), OPERATION(ResetHints),
                  OPERATION(RepeatKeypadHint));
}

void MinigameObject::OnEnable() {
  if (isActive && !isInScene) {
    Log("MG nije u sceni i aktivan je: {} : {}", node->name, BoolText(keypadHint));
    // With no screen yet, a close-up opens nothing here, while a board in the room goes on to
    // OpenOverlay below, which can wait for the screen.
    if (GameplayScreen::instance) OpenOverlay();
  }
  if (registerOnEnable || (registerOnEnableIfActive && isActive)) SetCurrentMG(this);
  if (isActive && isInScene) {
    Log("MG je u sceni i aktivan je: {}", node->name);
    OpenOverlay();
  }
}

void MinigameObject::OnDisable() {
  if (isActive && !isInScene) CloseOverlay();
}

// One that stands in the room keeps its skip button while it is switched off, but not past its
// level.
void MinigameObject::OnDestroy() {
  if (isActive && isInScene) CloseOverlay();
}

void MinigameObject::EnableMiniGame() {
  isActive = true;
  if (isInScene) return;
  Log("MG nije u sceni i aktivan je i upavo je enableovana: {}", node->name);
  if (GameplayScreen::instance) return OpenOverlay();
  // There is no screen to open yet, so the request is left in its static fields.
  GameplayScreen::isKeypadNext = keypadHint;
  GameplayScreen::skipOnEnable = true;
}

void MinigameObject::ActivateSkipButton(bool state) {
  if (!state) return CloseOverlay();
  Log("Aktivira se skip mg dugme {}", node->name);
  OpenOverlay();
}

bool MinigameObject::IsMadeNeedless() const {
  const auto tasks = SingleLevelController::instance;
  const auto named = node->Get<InteractableCollection>();
  // A solved minigame, or one without a collection to name it, is not reported as needless.
  return isActive && tasks && named && tasks->IsMadeNeedless(named->interactableName);
}

// A board that another step has made needless offers no skip.
void MinigameObject::OpenOverlay() {
  if (IsMadeNeedless()) return CloseOverlay();
  if (GameplayScreen::instance) return GameplayScreen::instance->MiniGameOpen(keypadHint);
  // The screen may be created later in this same frame, so the attempt is repeated once at its
  // end.
  Start(OpenOverlayAtEndOfFrame());
}

Routine MinigameObject::OpenOverlayAtEndOfFrame() {
  co_await EndOfFrame();
  // Without this check a missing screen would make OpenOverlay start another routine every frame.
  if (GameplayScreen::instance) OpenOverlay();
}

void MinigameObject::SetCurrentMG(Ref<MinigameObject> mgo) {
  MinigameController::instance->SetMinigame(mgo);
}

void MinigameObject::ShowHint() {
  if (!keypadHint) return;
  // Slots are led through in list order: with done flags true, false, true the hand goes to slot
  // 1.
  const auto wrong = std::find_if(keypadSlots.begin(), keypadSlots.end(),
                                  [](const KeypadSlot& slot) { return !slot.done; });
  hintPlaying = wrong != keypadSlots.end();
  // An empty list ends here too, as it has no slot left to do.
  if (!hintPlaying) return HintHandController::instance->StopHint();
  HintHandController::instance->ShowPointerClickOnPosition(wrong->position, true, false);
  // SetStepDone may have switched this slot off while it was right, and it must be tappable again
  // to be corrected.
  SetTappable(*wrong, true);
}

void MinigameObject::SetStepDone(int id, bool done) {
  // The id is an index into keypadSlots and has to lie within it.
  keypadSlots[id].done = done;
  if (!hintPlaying) return;
  // Starts from 0 because earlier slots may have been done before the hint began. With 0 and 1
  // done, finishing 2 locks all three and the hand moves to 3. A step that is undone locks
  // nothing.
  for (int i = 0; done && i <= id; ++i) {
    if (keypadSlots[i].done) SetTappable(keypadSlots[i], false);
  }
  ShowHint();
}

void MinigameObject::ResetHints() {
  for (KeypadSlot& slot : keypadSlots) {
    slot.done = false;
    SetTappable(slot, true);
  }
  // On a keypad with slots this starts the hint at slot 0 even if none was playing.
  ShowHint();
}

void MinigameObject::RepeatKeypadHint() {
  if (hintPlaying) ShowHint();
}

}  // namespace game::level
