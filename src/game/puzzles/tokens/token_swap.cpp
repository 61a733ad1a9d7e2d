/*
 * Sends tokens along drawn paths between linked slots. The rules object chooses the free neighbour
 * and judges the win, while the slot records and nodes hold the same state for the scene; Tap
 * changes them together, before the token travels. When it arrives, the path's own end event is
 * raised, and the handler that Listen attached to it enables input and checks for the win.
 */
#include "game/puzzles/tokens/token_swap.h"

#include "game/level/input/input_manager.h"
#include "game/puzzles/common/path_moves.h"
#include "game/shell/visual/bezier_curve_transform_animation.h"

namespace game::kit {

using level::InputManager;
using Path = shell::BezierCurveTransformAnimation;

void PzTokenSwap::TokenNeighbour::Describe(Type<TokenNeighbour>& type) {
  type.Fields(FIELD(neighbour), FIELD(pathToNeighbour));
}

void PzTokenSwap::TokenSlot::Describe(Type<TokenSlot>& type) {
  type.Fields(FIELD(isEmpty), FIELD(currentlyHolds), FIELD(slot), FIELD(startingToken),
              FIELD(finalToken), FIELD(neighbours));
}

void PzTokenSwap::Describe(Type<PzTokenSwap>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(inputBlockDuration), FIELD(tokens), FIELD(finishEvent))
      .Operations(OPERATION(PzTokenSwap_onAnimationEndEvent))
      .Expects([](const PzTokenSwap& self, Expectations& expect) {
        for (const TokenSlot& each : self.tokens) {
          for (const TokenNeighbour& next : each.neighbours) {
            // A link may name a path of the base type, but Tap needs the Path component on that
            // node and refuses the move without it.
            if (next.pathToNeighbour && !next.pathToNeighbour->node->Get<Path>()) {
              expect.Mistake(fmt::format("the path to {} moves no node", next.neighbour->name));
            }
          }
        }
      });
}

void PzTokenSwap::OnEnable() {
  KitPuzzle::OnEnable();
  Listen(true);
}

void PzTokenSwap::OnDisable() {
  Listen(false);
  KitPuzzle::OnDisable();
  // Changes still waiting for their delay are made now, so that they do not depend on a call after
  // the disabling.
  SwitchColliders();
}

void PzTokenSwap::Listen(bool listening) {
  for (const TokenSlot& each : tokens) {
    for (const TokenNeighbour& next : each.neighbours) {
      if (!next.pathToNeighbour) continue;
      auto& ended = next.pathToNeighbour->onAnimationEndEvent;
      // Removing first keeps a path from being heard twice, whether two links share it or enabling
      // is repeated.
      ended.Remove(this, &PzTokenSwap::PzTokenSwap_onAnimationEndEvent);
      if (listening) ended.Add(this, &PzTokenSwap::PzTokenSwap_onAnimationEndEvent);
    }
  }
}

int PzTokenSwap::SlotIndex(const Ref<Node>& slot) const {
  for (int index = 0; slot && index < tokens.Count(); ++index) {
    if (tokens[index].slot == slot) return index;
  }
  return -1;
}

void PzTokenSwap::OnStart() {
  List<List<int>> neighbours;
  List<int> kinds, wanted;
  for (int index = 0; index < tokens.Count(); ++index) {
    TokenSlot& each = tokens[index];
    // Both are derived from the starting token, so values set beforehand do not count.
    each.isEmpty = !each.startingToken;
    each.currentlyHolds = each.startingToken;
    if (each.startingToken && each.slot) {
      each.startingToken->SetParent(each.slot);
      each.startingToken->SetLocalPosition(Vec3(0));
    }
    neighbours.Add({});
    for (const TokenNeighbour& next : each.neighbours)
      neighbours.back().Add(SlotIndex(next.neighbour));
    // A token is known by the slot where it starts.
    kinds.Add(each.startingToken ? index : -1);
  }
  // This needs its own loop, as a final token may start in a later slot. With starts A, B, none
  // and finals none, A, B, kinds are {0, 1, -1} and wanted is {-1, 0, 1}.
  for (const TokenSlot& each : tokens) {
    int kind = -1;
    for (int slot = 0; each.finalToken && slot < tokens.Count(); ++slot) {
      if (tokens[slot].startingToken == each.finalToken) kind = slot;
    }
    // A final token that starts nowhere can never come.
    wanted.Add(each.finalToken && kind < 0 ? tokens.Count() : kind);
  }
  board = rules::TokenSlideRules(std::move(neighbours), std::move(kinds), std::move(wanted));
}

void PzTokenSwap::Pressed(Vec3, const Hit& hit) {
  if (!canPlay || !hit) return;
  const int slot = SlotIndex(hit.GetNode());
  if (slot >= 0) Tap(slot);
}

void PzTokenSwap::Tap(int tapped) {
  TokenSlot& from = tokens[tapped];
  // A token still on its way cannot be sent on, though others can move if input allows.
  if (!from.currentlyHolds || IsMoving(*from.currentlyHolds)) return;
  const int free = board.TargetOf(tapped);
  if (free < 0) return;
  const TokenNeighbour* link = nullptr;
  for (const TokenNeighbour& next : from.neighbours) {
    if (next.neighbour == tokens[free].slot) {
      link = &next;
      break;
    }
  }
  const Ref<Path> path =
      link && link->pathToNeighbour ? link->pathToNeighbour->node->Get<Path>() : nullptr;
  // Left before anything has changed, so the rules and the slots still agree.
  if (!path) return LogError("PZ: No path from {} to {}", from.slot->name, tokens[free].slot->name);

  board.Slide(tapped);
  const Ref<Node> token = std::exchange(from.currentlyHolds, nullptr);
  TokenSlot& to = tokens[free];
  token->SetParent(to.slot);
  // At -1 the block is tied to the move itself; otherwise it lasts the given seconds, however long
  // the path takes.
  if (inputBlockDuration == -1) {
    BlockInputForMove();
  } else {
    InputManager::instance->DisableInputsForDuration(inputBlockDuration);
  }
  const float seconds = PlayOn(*path, token);
  // The token already belongs to the new slot, so only its place is animated. At the end the path
  // is stopped and its event raised by hand, which leads to the handler below.
  MovePiece(token, to.slot->Position(), seconds, AlongPath(path, seconds), [path] {
    path->Stop();
    path->onAnimationEndEvent();
  });
  to.isEmpty = false;
  to.currentlyHolds = token;
  from.isEmpty = true;
  switches.Add({to.slot, true});
  switches.Add({from.slot, false});
  // A second move within the delay restarts it. The list keeps the changes of both moves in order,
  // so for a slot named twice the later one holds.
  Cancel(&PzTokenSwap::SwitchColliders);
  After(kColliderDelay, &PzTokenSwap::SwitchColliders);
}

void PzTokenSwap::SwitchColliders() {
  // The list is emptied as it is taken, so a later call finds only newer changes.
  for (const auto& [slot, touchable] : std::exchange(switches, {})) {
    if (slot) core::SetTouchable(*slot, touchable);
  }
}

void PzTokenSwap::PzTokenSwap_onAnimationEndEvent() {
  InputManager::instance->EnableInputs();
  WinCheck();
}

void PzTokenSwap::WinCheck() {
  // IsOver keeps another path's end from winning again.
  if (IsOver() || !board.IsSolved()) return;
  Win(&finishEvent);
}

}  // namespace game::kit
