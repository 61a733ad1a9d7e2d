/*
 * Small components that expose single actions to scene calls: asset bar changes, copying a
 * position, picking a random action, switching a group of colliders and matching a canvas to a
 * sprite's layer. They work independently of one another and act once per call or enabling, not
 * per frame.
 */
#include "game/level/kit/pz_scene_calls.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "game/level/interaction/interactable_object.h"
#include "game/level/inventory/asset_bar.h"

namespace game::level {
namespace {

std::string CopyName(const std::string& name) { return name + "(Clone)"; }

// The exact name wins; the copy's name is tried only if that finds nothing.
Ref<Node> FindNodeOrCopy(const std::string& name) {
  const auto found = World::Current().FindNamed(name);
  return found ? found : World::Current().FindNamed(CopyName(name));
}

}  // namespace

void PzHelper::Describe(Type<PzHelper>& type) {
  type.Operations(OPERATION(PzLog), OPERATION(PzError), OPERATION(PzWarning),
                  OPERATION(AddToAssetbar), OPERATION(RemoveFromAssetbar),
                  OPERATION(ChangeAssetbarImage));
}

void PzHelper::AddToAssetbar(Ref<InteractableObject> obj) {
  AssetBar::instance->MoveToAssetbar(obj);
}

void PzHelper::RemoveFromAssetbar(Ref<Node> obj) { AssetBar::instance->RemoveAsset(obj); }

void PzSetPosition::Describe(Type<PzSetPosition>& type) {
  type.Fields(FIELD(copyPositionFrom), FIELD(objToFollow))
      .Operations(OPERATION(SetNewPosition), OPERATION(CopyPositionFrom));
}

// Once objToFollow is set it is used as it is, and no search by name takes place.
void PzSetPosition::SetNewPosition() { CopyPositionFrom(objToFollow ? "" : copyPositionFrom); }

void PzSetPosition::CopyPositionFrom(std::string name) {
  // Saves a search through the world when the held node already fits: "Key" accepts a node called
  // "Key" or "Key(Clone)". If a search finds nothing, objToFollow becomes null and this node stays
  // where it is.
  const bool known =
      objToFollow && (objToFollow->name == name || objToFollow->name == CopyName(name));
  if (!name.empty() && !known) objToFollow = FindNodeOrCopy(name);
  if (objToFollow) node->SetPosition(objToFollow->Position());
}

void PzRandomAction::Describe(Type<PzRandomAction>& type) {
  type.Fields(FIELD(AllowSameConsecutiveRandomValues), FIELD(actions), FIELD(oldVal),
              FIELD(randomNum))
      .Operations(OPERATION(RandomAction));
}

void PzRandomAction::RandomAction() {
  if (actions.empty()) return LogWarning("PZ: {} has no actions to choose from", node->name);
  randomNum = Random().Below(actions.Count());
  if (!AllowSameConsecutiveRandomValues) {
    // Draws again until the index differs: with 3 actions and oldVal 1, only 0 or 2 ends the loop.
    // A single action is exempt, since it could never differ.
    while (randomNum == oldVal && actions.Count() > 1) {
      Log("Desilo se ponavljanje random vrednosti");
      randomNum = Random().Below(actions.Count());
    }
    oldVal = randomNum;
  }
  actions[randomNum].InvokeEvents();
}

void PzOnEnable::Describe(Type<PzOnEnable>& type) { type.Fields(FIELD(onEnableEvent)); }

void PzGroupColliderStateControl::Describe(Type<PzGroupColliderStateControl>& type) {
  type.Operations(OPERATION(ColliderGroupState));
}

// Reaches the colliders of the direct children; those on the group node itself keep their state.
void PzGroupColliderStateControl::ColliderGroupState(bool state) {
  for (const auto& child : node->Children()) {
    for (const auto& collider : child->GetAll<Collider>()) collider->SetEnabled(state);
  }
}

void PzWorldCanvasLayerOrder::Describe(Type<PzWorldCanvasLayerOrder>& type) {
  type.Fields(FIELD(canvas), FIELD(spriteRenderer));
}

// Copied once per enabling, so a later change of the sprite's layer shows only after the component
// is enabled again.
void PzWorldCanvasLayerOrder::OnEnable() { canvas->sortingLayer = spriteRenderer->sortingLayer; }

}  // namespace game::level
