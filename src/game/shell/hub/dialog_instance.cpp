/*
 * Shows and hides one screen or dialog in answer to the hub's two signals, which reach every
 * instance and are filtered by id. Opening and closing mirror each other: asset bar, sound,
 * gameplay block, visibility and ad banner. While shown, it also watches the back key and closes
 * itself by raising the hub's signal, so that the hub's list and other listeners learn of it too.
 */
#include "game/shell/hub/dialog_instance.h"

#include "engine/animation/animator.h"
#include "game/economy/ads/ads_manager.h"
#include "game/level/inventory/asset_bar.h"
#include "game/shell/constants.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/visual/blur_renderer.h"

namespace game::shell {

using economy::AdsManager;
using level::AssetBar;

void DialogInstance::Describe(Type<DialogInstance>& type) {
  type.Fields(FIELD(dialogInstanceId), FIELD(controlEscapeButton), FIELD(openDialogsOnClose),
              FIELD(playAnimation), FIELD(UseBlur), FIELD(blockGameplay), FIELD(playOpenSound),
              FIELD(playCloseSound), FIELD(loopSound), FIELD(soundVolume), FIELD(soundItemOpen),
              FIELD(soundItemClose))
      .Expects([](const DialogInstance& self, Expectations& expect) {
        // SetVisible takes the first child without checking. The second level is needed only
        // without animation, when that grandchild is switched on and off directly.
        expect.Children(1);
        const Node* frame = expect.GetNode();
        if (!self.playAnimation && frame && frame->ChildCount() > 0) {
          expect.Children(frame->Child(0).Get(), 1);
        }
      });
}

void DialogInstance::OnStart() {
  // Subscribing happens once, at start, so an instance that starts without a hub never hears of a
  // show or close.
  if (!UIManager::instance) return;
  UIManager::instance->showDialog.Add(this, &DialogInstance::ShowDialog);
  UIManager::instance->closeDialog.Add(this, &DialogInstance::CloseDialog);
}

void DialogInstance::ShowDialog(DialogIDs id) {
  // Showing a dialog that is already open does nothing, so the sound and the gameplay block happen
  // once per opening.
  if (id != dialogInstanceId || dialogShown) return;
  if (id == DialogIDs::GamePlayMenu && AssetBar::instance) AssetBar::instance->ShowAssetBar();
  dialogShown = true;
  if (playOpenSound) PlayOpeningSound();
  if (blockGameplay) UIManager::instance->BlockGameplay(id);
  SetVisible(true);
  // A dialog without UseBlur actively removes a blur left by an earlier one. Closing does not
  // touch the blur.
  if (const auto blur = BlurRenderer::instance) UseBlur ? blur->ShowBlur() : blur->HideBlur();
  if (AdsManager::instance) AdsManager::instance->CheckBanner(true);
}

void DialogInstance::CloseDialog(DialogIDs id) {
  // Whichever dialog closes, so that one press of the back key closes no more than one.
  didStartEscape = false;
  if (id != dialogInstanceId || !dialogShown) return;
  if (id == DialogIDs::GamePlayMenu && AssetBar::instance) AssetBar::instance->HideAssetBar();
  dialogShown = false;
  if (playCloseSound) PlaySound(soundItemClose);
  if (blockGameplay) UIManager::instance->UnblockGameplay(id);
  SetVisible(false);
  if (AdsManager::instance) AdsManager::instance->CheckBanner(false);
}

void DialogInstance::PlayOpeningSound() const {
  if (!SoundManager::instance) return LogError("SoundManager je null");
  SoundManager::instance->PlaySound(soundItemOpen, loopSound, soundVolume);
}

void DialogInstance::SetVisible(bool visible) {
  // The root itself stays active, since it has to hear the next show signal; only what lies below
  // it changes.
  const Ref<Node> frame = node->Child(0);
  if (!playAnimation) return frame->Child(0)->SetActive(visible);
  const Ref<Animator> animator = frame->Get<Animator>();
  // An opening that still waits for the previous closing to end must not outlast this one.
  if (!visible) animator->ResetTrigger("ShowDialog");
  animator->SetTrigger(visible ? "ShowDialog" : "CloseDialog");
}

void DialogInstance::OnFrame() {
  if (!dialogShown) return;
  if (CurrentInput().BackWentDown()) didStartEscape = true;
  // The release counts only if this dialog also saw the press while shown. If a press closes one
  // dialog and opens another, the new one has no press on record and ignores the release. The flag
  // is cleared as it is read, even when LeaveByBackKey then declines.
  if (CurrentInput().BackWentUp() && std::exchange(didStartEscape, false)) LeaveByBackKey();
}

void DialogInstance::LeaveByBackKey() {
  if (!controlEscapeButton || Constants::nativeFullscreenShown) return;
  UIManager::instance->closeDialog(dialogInstanceId);
  // Followers open only after this dialog has left the hub's open list.
  for (const DialogIDs next : openDialogsOnClose) UIManager::instance->showDialog(next);
}

}  // namespace game::shell
