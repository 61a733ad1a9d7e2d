/*
 * Lets ingredients be dragged to the bottle and judges the order in which they were poured.
 * Pressed finds the ingredient and grabs it, and Drop either sends it home at once or fires its
 * pour event and leaves input off. WinCheck must then be called to count the pour and free the
 * next one. selectedID stays set between the two, which is how WinCheck knows that a pour is
 * waiting.
 */
#include "game/puzzles/drag/cocktail.h"

#include "engine/graphics/camera.h"
#include "game/level/input/input_manager.h"

namespace game::kit {

using level::InputManager;

void PzCocktail::Obj::Describe(Type<Obj>& type) {
  type.Fields(FIELD(obj), FIELD(order), FIELD(onSelect), FIELD(onDeselect), FIELD(onFillBottle),
              FIELD(startLayerOrder));
}

void PzCocktail::Describe(Type<PzCocktail>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(onDragLayerOrder), FIELD(obj), FIELD(bottle), FIELD(winCheckDelay),
              FIELD(onClick), FIELD(onCorrect), FIELD(onWrong), FIELD(selectedID),
              FIELD(clickAmount), FIELD(canClick), FIELD(canWin))
      .Operations(OPERATION(WinCheck));
}

void PzCocktail::OnStart() {
  for (Obj& each : obj) {
    // These home places are what PutAllBack and a missed drop return to, so they are taken before
    // anything is dragged.
    if (each.obj) each.startLocalPosition = each.obj->node->LocalPosition();
  }
}

void PzCocktail::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver() || !hit) return;
  canClick = false;
  selectedID = -1;
  for (int index = 0; index < obj.Count(); ++index) {
    if (obj[index].obj == hit.collider) selectedID = index;
  }
  if (selectedID < 0) {
    canClick = true;
    return;
  }
  onClick.InvokeEvents();
  selectedObj = obj[selectedID].obj->node;
  drag.Grab(selectedObj, Camera::Main()->ScreenToWorld(position),
            {.keepGrabOffset = false, .sortingOrder = onDragLayerOrder, .childSprites = true});
  obj[selectedID].onSelect.InvokeEvents();
}

void PzCocktail::Holding(Vec3 position) {
  KitPuzzle::Holding(position);
  if (drag.IsHolding()) drag.Follow(Camera::Main()->ScreenToWorld(position));
}

void PzCocktail::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  Drop(hit ? hit.GetNode() : nullptr);
}

void PzCocktail::Drop(const Ref<Node>& target) {
  if (!canPlay || !drag.IsHolding() || !obj.HasIndex(selectedID)) return;
  InputManager::instance->DisableInputs();
  drag.LetGo();
  obj[selectedID].onDeselect.InvokeEvents();
  // A miss costs no step: the ingredient goes home, clickAmount stays as it is and input returns
  // at once.
  if (!target || target != bottle) {
    selectedObj->SetLocalPosition(obj[selectedID].startLocalPosition);
    Forget();
    canClick = true;
    InputManager::instance->EnableInputs();
    return;
  }
  obj[selectedID].onFillBottle.InvokeEvents();
  PutAllBack();
}

void PzCocktail::WinCheck() {
  // Only a pour onto the bottle waits for this.
  if (!obj.HasIndex(selectedID) || drag.IsHolding()) return;
  // An ingredient with steps 0 and 2 that is poured at step 1 spoils the recipe, but the round
  // goes on and the verdict waits for the last pour.
  if (!obj[selectedID].order.Contains(clickAmount)) canWin = false;
  Forget();
  PutAllBack();
  // With 3 ingredients, steps 0 and 1 lead on to the next pour and step 2 is judged.
  if (clickAmount < obj.Count() - 1) {
    canClick = true;
    InputManager::instance->EnableInputs();
    ++clickAmount;
    return;
  }
  // Input stays off after the verdict, until the scene's events free it.
  if (canWin) return Win(&onCorrect, EventOrder::AfterReport);
  // A failed round starts afresh, with the step count back at 0.
  canWin = true;
  onWrong.InvokeEvents();
  clickAmount = 0;
  canClick = true;
}

void PzCocktail::PutAllBack() {
  for (const Obj& each : obj) {
    if (each.obj) each.obj->node->SetLocalPosition(each.startLocalPosition);
  }
}

void PzCocktail::Forget() {
  selectedID = -1;
  selectedObj = nullptr;
}

// An ingredient held when the close-up shuts is let go over nothing.
void PzCocktail::OnDisable() {
  KitPuzzle::OnDisable();
  // Drop returns early when nothing is held, so a pour already waiting for WinCheck keeps its
  // selectedID.
  Drop(nullptr);
}

}  // namespace game::kit
