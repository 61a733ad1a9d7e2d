/*
 * Walks a token over a grid of slots and compares each step with winSequence. The first press must
 * pick the token; after that, presses on neighbouring slots move it. Pressed shuts input off,
 * MoveToken starts the move, and EndMove leads to CheckStep, which opens input again, resets or
 * wins. clickAmount is the index of the latest step, -1 before the first.
 */
#include "game/puzzles/path/world_directions.h"

#include "game/level/input/input_manager.h"
#include "game/puzzles/helpers/sprite_fader.h"

namespace game::kit {

using level::InputManager;

void PzWorldDirections::Slot::Describe(Type<Slot>& type) { type.Fields(FIELD(slot), FIELD(glow)); }

void PzWorldDirections::Slots::Describe(Type<Slots>& type) { type.Fields(FIELD(slot)); }

void PzWorldDirections::Describe(Type<PzWorldDirections>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(token), FIELD(moveTime), FIELD(resetEventDuration), FIELD(slot),
              FIELD(winSequence), FIELD(onClick), FIELD(onTokenMove), FIELD(onFinish),
              FIELD(onReset), FIELD(isWrong), FIELD(canClick), FIELD(clickAmount),
              FIELD(isTokenSelected))
      .Operations(OPERATION(CanClick), OPERATION(ResetMg));
}

void PzWorldDirections::OnStart() {
  // The starting slot is kept as the place ResetMg returns to. With no token, or one whose parent
  // is no slot, both indices stay at (0,0).
  if (const std::optional<Index> start = SlotOf(token ? token->Parent() : nullptr)) {
    tokenIndex = tokenOriginalIndex = *start;
  }
}

std::optional<PzWorldDirections::Index> PzWorldDirections::SlotOf(const Ref<Node>& object) const {
  for (int row = 0; object && row < slot.Count(); ++row) {
    for (int coll = 0; coll < slot[row].slot.Count(); ++coll) {
      if (slot[row].slot[coll].slot == object) return Index{row, coll};
    }
  }
  return std::nullopt;
}

// Besides this puzzle's own flag it switches the shared input manager, so each path that passes
// false must later turn inputs on again.
void PzWorldDirections::CanClick(bool value) {
  canClick = value;
  if (value) {
    InputManager::instance->EnableInputs();
  } else {
    InputManager::instance->DisableInputs();
  }
}

void PzWorldDirections::LightReachable(bool lit) const {
  for (int row = 0; row < slot.Count(); ++row) {
    for (int coll = 0; coll < slot[row].slot.Count(); ++coll) {
      const Ref<kit::PzSpriteFader>& glow = slot[row].slot[coll].glow;
      if (!glow) continue;
      if (!lit) {
        glow->FadeOut(true);
      } else if (tokenIndex.Distance(row, coll) == 1) {
        glow->FadeIn(true);
      }
    }
  }
}

void PzWorldDirections::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canClick || !canPlay || !hit) return;
  CanClick(false);
  if (!isTokenSelected) {
    CanClick(true);
    if (hit.GetNode() != token) return;
    onClick.InvokeEvents();
    isTokenSelected = true;
    LightReachable(true);
    return;
  }
  const std::optional<Index> target = SlotOf(hit.GetNode());
  // A refused slot leaves the token selected and its neighbours lit, so the player can simply
  // press another.
  if (!target || tokenIndex.Distance(*target) != 1) return CanClick(true);
  onClick.InvokeEvents();
  ++clickAmount;
  // Runs before tokenIndex changes. Lighting only fades glows in, so the old neighbours would
  // otherwise stay lit.
  LightReachable(false);
  onTokenMove.InvokeEvents();
  MoveToken(*target);
}

// The token lies in its new slot at once; the picture follows.
void PzWorldDirections::MoveToken(const Index& target) {
  token->SetParent(At(target).slot);
  tokenIndex = target;
  const Vec3 start = token->Position();
  // The goal is the slot's origin at the token's own local depth, the same spot where ResetMg puts
  // it.
  const Vec3 home = token->Parent()->ToWorld({0, 0, token->LocalPosition().z});
  MovePiece(token, home, moveTime, core::Straight(token, start));
}

void PzWorldDirections::EndMove() { CheckStep(); }

void PzWorldDirections::CheckStep() {
  // A wrong step is only remembered here. With three slots in winSequence, steps 0 and 1 go on
  // regardless and the verdict falls at step 2.
  if (!winSequence.HasIndex(clickAmount) || winSequence[clickAmount] != At(tokenIndex).slot) {
    isWrong = true;
  }
  if (clickAmount < winSequence.Count() - 1) {
    LightReachable(true);
    return CanClick(true);
  }
  if (isWrong) return ResetMg();
  // Turns the shared inputs on directly, not through CanClick, so canClick stays false and the
  // solved puzzle ignores further presses.
  InputManager::instance->EnableInputs();
  Win(&onFinish, EventOrder::BeforeReport);
}

void PzWorldDirections::ResetMg() {
  isTokenSelected = isWrong = false;
  clickAmount = -1;
  // The index goes back first, since At(tokenIndex) then names the slot that the token is put in.
  tokenIndex = tokenOriginalIndex;
  token->SetParent(At(tokenIndex).slot);
  token->SetLocalPosition({0, 0, token->LocalPosition().z});
  LightReachable(false);
  CanClick(true);
  onReset.InvokeEvents();
}

}  // namespace game::kit
