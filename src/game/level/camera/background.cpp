/*
 * Turns pointer input on the room's background into camera pans, inventory drags and click
 * feedback. A press marks a new touch, drags go through the InputManager, and the release lets the
 * camera glide on; sound and effect follow only for a click.
 */
#include "game/level/camera/background.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "game/level/camera/camera_move_controller.h"
#include "game/level/input/input_manager.h"
#include "game/level/interaction/interactable_object_events.h"
#include "game/level/inventory/asset_bar.h"
#include "game/level/inventory/inventory_object_collection.h"
#include "game/shell/sound/sound_manager.h"

namespace game::level {
namespace {

constexpr float kEffectZ = 2;

}  // namespace

void Background::Describe(Type<Background>& type) {
  type.Base<InteractableObject>().Fields(FIELD(playSound), FIELD(showEffect), FIELD(premoldEffect));
}

void Background::OnStart() {
  CameraMoveController::instance->SetupCameraForBackground(node->Get<BoxCollider>());
}

void Background::MouseDown(Vec3) {
  // Does not stop a glide that is still running; that happens when MoveBy begins the next pan.
  CameraMoveController::instance->BeginTouch();
  if (const auto slot = AssetBar::instance->selected) {
    InteractableObjectEvents::instance->inventoryDragStarted(
        slot->Get<InventoryObjectCollection>());
  }
}

void Background::MouseDrag(Vec3) { InputManager::instance->MoveWithInput(); }

void Background::MouseUp(Vec3 position, bool isClick) {
  // Comes before the click test, since the release of a drag must end the pan too.
  CameraMoveController::instance->StopMove();
  if (!isClick) return;
  if (playSound) shell::PlaySound(shell::SoundItem::Gameplay_Click);
  if (showEffect && premoldEffect) ShowEffect(position);
}

void Background::ShowEffect(Vec3 position) {
  const auto effect = premoldEffect->Instantiate();
  effect->SetPosition(WithZ(Camera::Main()->ScreenToWorld(position), kEffectZ));
  effect->SetAngle(0);
}

}  // namespace game::level
