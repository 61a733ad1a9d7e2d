/*
 * Turns a click on a button into a sound and a series of hub events. The click handler is attached
 * while the component is enabled and removed under the same owner, so enabling again does not
 * attach it twice. Nodes without a Button are left alone, though both operations can still be
 * called on them.
 */
#include "game/shell/hub/button_action.h"

#include "engine/ui/button.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/sound/sound_manager.h"

namespace game::shell {
namespace {

using ButtonType = ButtonAction::ButtonType;

// NoSound has no row, so the search in PlayButtonSound finds nothing and the button stays silent.
// A new type is silent too until it gets a row.
constexpr std::pair<ButtonType, SoundItem> kSounds[] = {
    {ButtonType::Regular, SoundItem::ButtonRegular},
    {ButtonType::Positive, SoundItem::ButtonPositive},
    {ButtonType::Negative, SoundItem::ButtonNegative},
    {ButtonType::Locked, SoundItem::ButtonLocked},
    {ButtonType::Arrow, SoundItem::ButtonArrow},
    {ButtonType::Help_Menu, SoundItem::Help_Menu_Click},
    {ButtonType::ShopClick, SoundItem::Shop_Click},
    {ButtonType::Gameplay_Click, SoundItem::Gameplay_Click},
};

}  // namespace

void ButtonAction::Describe(Type<ButtonAction>& type) {
  type.Fields(FIELD(openDialogs), FIELD(closeDialogs), FIELD(opensShop), FIELD(shopOpenedFrom),
              FIELD(buttonType))
      .Operations(OPERATION(ButtonClicked), OPERATION(PlayButtonSound));
}

void ButtonAction::OnEnable() {
  if (const auto button = node->Get<Button>()) {
    button->onClick.Add(this, &ButtonAction::ButtonClicked);
  }
}

void ButtonAction::OnDisable() {
  if (const auto button = node->Get<Button>()) button->onClick.RemoveAll(this);
}

void ButtonAction::ButtonClicked() {
  const Ref<UIManager> hub = UIManager::instance;
  // Has to come before the dialogs open: the hub remembers the last opened dialog as the way back,
  // and showing the shop first would make the shop its own origin.
  if (opensShop) hub->ShopIsOpening(shopOpenedFrom);
  PlayButtonSound();
  for (const DialogIDs id : closeDialogs) hub->closeDialog(id);
  for (const DialogIDs id : openDialogs) hub->showDialog(id);
}

void ButtonAction::PlayButtonSound() const {
  for (const auto& [type, sound] : kSounds) {
    if (type == buttonType) PlaySound(sound);
  }
}

}  // namespace game::shell
