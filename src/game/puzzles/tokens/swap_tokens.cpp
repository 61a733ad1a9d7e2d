/*
 * Runs a board of sliding tokens that lives twice: as nodes parented to slot nodes, and as numbers
 * in the rules object, which picks the moves and judges the win. OnStart reads the nodes into the
 * rules. TapSlot then changes both at once and only afterwards animates the token, so the rules
 * are ahead of the screen while it slides. Two flags close the board meanwhile: EndMove reopens
 * canClick, and WinCheck reopens canSwitch or ends the game. A reset moves the nodes first and
 * reads the rules from them again.
 */
#include "game/puzzles/tokens/swap_tokens.h"

namespace game::kit {

void SwapTokensCore::Neighbor::Describe(Type<Neighbor>& type) {
  type.Fields(FIELD(neighborSlot), FIELD(minidisplayNeighborSlot));
}

void SwapTokensCore::Slot::Describe(Type<Slot>& type) {
  type.Fields(FIELD(slot), FIELD(correctToken), FIELD(minidisplaySlot), FIELD(startingTokens),
              FIELD(minidisplayStartingTokens), FIELD(localPos), FIELD(neighbor),
              FIELD(onTokenCorrectEnter), FIELD(onTokenExit));
}

void SwapTokensCore::Describe(Type<SwapTokensCore>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(canClick), FIELD(speed), FIELD(slots), FIELD(onReset), FIELD(onFinish),
              FIELD(started), FIELD(canSwitch), FIELD(localPosition), FIELD(slotIndex))
      .Operations(OPERATION(InitStart), OPERATION(ResetTokens));
}

// A null object gives -1 and does not match a slot whose own node is unset.
int SwapTokensCore::GetSlotIndex(const Ref<Node>& object) const {
  for (int index = 0; object && index < slots.Count(); ++index) {
    if (slots[index].slot == object) return index;
  }
  return -1;
}

// The first child, unless it only holds the place; then the second, if any.
Ref<Node> SwapTokensCore::TokenOf(const Node& slot) {
  if (slot.ChildCount() == 0) return nullptr;
  if (slot.Child(0)->IsActive()) return slot.Child(0);
  return slot.ChildCount() > 1 ? slot.Child(1) : nullptr;
}

void SwapTokensCore::OnEnable() {
  KitPuzzle::OnEnable();
  // With a zero minidisplayLocalPosition, tokens on the small copy come to rest at the origin of
  // their slots.
  localPosition = minidisplayLocalPosition = Vec3(0);
  canSwitch = true;
}

void SwapTokensCore::OnStart() {
  // The rules are read even when the start has to wait; InitStart can then come later, as an
  // operation.
  ReadBoard();
  if (!StartsAtOnce()) return;
  InitStart();
  canSwitch = true;
  localPosition = minidisplayLocalPosition = Vec3(0);
}

// Tokens are told apart by their names.
void SwapTokensCore::ReadBoard() {
  // Placed and wanted tokens share one numbering, given in order of first sight. If slot 0 holds
  // "red" and wants "blue", and slot 1 the reverse, kinds become {0, 1} and wanted {1, 0}.
  List<std::string> names;
  const auto kindOf = [&](const Ref<Node>& token) {
    if (!token) return -1;
    if (!names.Contains(token->name)) names.Add(token->name);
    return names.IndexOf(token->name);
  };
  List<List<int>> neighbours;
  List<int> kinds, wanted;
  for (const Slot& each : slots) {
    neighbours.Add({});
    // A neighbour that is not among the slots is entered as -1, which TargetOf passes over.
    for (const Neighbor& next : each.neighbor)
      neighbours.back().Add(GetSlotIndex(next.neighborSlot));
    kinds.Add(each.slot ? kindOf(TokenOf(*each.slot)) : -1);
    wanted.Add(kindOf(each.correctToken));
  }
  board = rules::TokenSlideRules(std::move(neighbours), std::move(kinds), std::move(wanted));
}

void SwapTokensCore::InitStart() {
  // A second call must not get further: by then tokens may have moved, and their present places
  // would be noted as the starting ones.
  if (std::exchange(started, true)) return;
  for (Slot& each : slots) {
    each.startingTokens.clear();
    each.minidisplayStartingTokens.clear();
    each.localPos = Vec3(0);
    if (!each.slot || each.slot->ChildCount() == 0) continue;
    const Node& slot = *each.slot;
    each.localPos = slot.Child(0)->LocalPosition();
    // Two children at most, the place holder and the token; on a reset both go to the one localPos
    // noted from the first child.
    for (int child = 0; child < std::min(slot.ChildCount(), 2); ++child) {
      each.startingTokens.Add(slot.Child(child));
    }
    const Ref<Node>& mini = each.minidisplaySlot;
    for (int child = 0; HasMinidisplay() && mini && child < std::min(mini->ChildCount(), 2);
         ++child) {
      each.minidisplayStartingTokens.Add(mini->Child(child));
    }
  }
  OnInitialized();
}

void SwapTokensCore::TapSlot(int tapped) {
  // HasIndex has to come before KindIn, which indexes its list unchecked.
  if (!canSwitch || IsOver() || !slots.HasIndex(tapped) || board.KindIn(tapped) < 0) return;
  canSwitch = false;
  Slot& from = slots[tapped];
  const int target = board.TargetOf(tapped);
  const Neighbor* to = nullptr;
  // The rules give only a slot number, so the link is looked up again for its nodes on the board
  // and on the small copy.
  for (const Neighbor& next : from.neighbor) {
    if (GetSlotIndex(next.neighborSlot) == target) {
      to = &next;
      break;
    }
  }
  if (!to) {
    // No slide will run, so no WinCheck would follow to reopen the board.
    canSwitch = true;
    return;
  }
  // The token ends where the tapped slot's own token stood in it.
  localPosition = from.localPos;
  // The copy's token is found by the child position of the real one. That has to be read before
  // SetParent takes the token out of its slot.
  const Ref<Node> token = TokenOf(*from.slot);
  const Ref<Node> mini = HasMinidisplay() && from.minidisplaySlot && to->minidisplayNeighborSlot &&
                                 from.minidisplaySlot->ChildCount() > token->SiblingIndex()
                             ? from.minidisplaySlot->Child(token->SiblingIndex())
                             : nullptr;
  board.Slide(tapped);
  // Kept for EndMove, which reports the arrival only once the slide is over.
  arrivedIn = target;
  token->SetParent(to->neighborSlot);
  if (mini) mini->SetParent(to->minidisplayNeighborSlot);
  from.onTokenExit.InvokeEvents();

  canClick = false;
  BlockInputForMove();
  // Read after SetParent, so both ends of the slide are in the new slot's space. A distance of 3
  // at speed 2 takes 1.5 seconds; a speed of zero or less gives a slide of no length.
  const Vec3 start = token->LocalPosition();
  const float seconds = speed > 0 ? Distance(start, localPosition) / speed : 0;
  OnSlide();
  MovePiece(token, to->neighborSlot->ToWorld(localPosition), seconds,
            core::Straight(token, token->Position()));
  // The copy moves for the same seconds, from the same local start in its own slot, to keep step
  // with the token.
  if (mini) {
    const Ref<Node>& home = to->minidisplayNeighborSlot;
    MovePiece(mini, home->ToWorld(minidisplayLocalPosition), seconds,
              core::Straight(mini, home->ToWorld(start)));
  }
}

void SwapTokensCore::EndMove() {
  // Taking the slot out leaves -1, so one slide can report only one arrival.
  const int slot = std::exchange(arrivedIn, -1);
  if (!resetting && slots.HasIndex(slot) && ReportsEntering(slots[slot])) {
    slots[slot].onTokenCorrectEnter.InvokeEvents();
  }
  canClick = true;
}

void SwapTokensCore::WinCheck() {
  // During a reset the rules still describe the board from before it, so an end of a move must not
  // be judged against them.
  if (resetting || IsOver()) return;
  if (!board.IsSolved()) {
    canSwitch = true;
    return;
  }
  WinNow();
}

// A token that is sliding lands on its starting place at once, and frees the board.
void SwapTokensCore::Put(const Ref<Node>& token, const Ref<Node>& slot, Vec3 local) {
  if (!token || !slot) return;
  token->SetParent(slot);
  token->SetLocalPosition(local);
  if (IsMoving(*token)) MovePiece(token, token->Position(), 0, core::Glide(token));
}

void SwapTokensCore::ResetTokens() {
  onReset.InvokeEvents();
  canSwitch = false;
  // Waiting taps stop before any token is put back, so that none slides one afterwards from a
  // choice made on the old board. The resetting flag silences EndMove and WinCheck while Put ends
  // slides early, and ReadBoard comes last because it reads where the tokens now hang. Before
  // InitStart the starting lists are empty, and no token moves.
  StopTaps();
  resetting = true;
  for (const Slot& each : slots) {
    for (const Ref<Node>& token : each.startingTokens) Put(token, each.slot, each.localPos);
    for (const Ref<Node>& token : each.minidisplayStartingTokens) {
      Put(token, each.minidisplaySlot, each.localPos);
    }
  }
  resetting = false;
  ReadBoard();
  canSwitch = true;
}

void PzSwapTokens::Describe(Type<PzSwapTokens>& type) {
  type.Base<SwapTokensCore>().Fields(FIELD(minidisplayLocalPosition), FIELD(resetButton));
}

void PzSwapTokens::Pressed(Vec3, const Hit& hit) {
  // The reset button is behind canClick too, so it does not answer during a slide.
  if (!canClick || !canPlay || !hit) return;
  const Ref<Node> tapped = hit.GetNode();
  Log("Clicked object is {}", tapped->name);
  if (tapped == resetButton) return ResetTokens();
  // A node that is no slot gives -1, which TapSlot turns away.
  slotIndex = GetSlotIndex(tapped);
  TapSlot(slotIndex);
}

// Only when the token that belongs here has come.
bool PzSwapTokens::ReportsEntering(const Slot& slot) const {
  if (!slot.correctToken || !slot.slot) return false;
  // Names are compared, as in ReadBoard, so a twin of the correct token counts as well.
  const Ref<Node> token = TokenOf(*slot.slot);
  return token && token->name == slot.correctToken->name;
}

void PzSwapTokensT5::Describe(Type<PzSwapTokensT5>& type) {
  type.Base<SwapTokensCore>().Fields(FIELD(canStart), FIELD(finishMinigame), FIELD(onSelect),
                                     FIELD(onSlide));
}

bool PzSwapTokensT5::StartsAtOnce() {
  if (canStart) Log("Pokrenuta");
  return canStart;
}

void PzSwapTokensT5::Pressed(Vec3, const Hit& hit) {
  if (!hit) return;
  Log("Object clicked {}", hit.GetNode()->name);
  if (!canClick || !canPlay) return;
  Log("Click allowed");
  // Handles of finished taps are dropped here, which keeps the list from growing with every press.
  taps.RemoveIf([](const RoutineHandle& tap) { return !tap.IsRunning(); });
  taps.Add(Start(TapSoon(hit.GetNode())));
}

Routine PzSwapTokensT5::TapSoon(Ref<Node> tapped) {
  co_await Seconds(0.1f);
  if (!canClick && !canPlay) co_return;
  // Searched from the end: a node listed for two slots counts as the later one, whereas
  // GetSlotIndex gives the earlier.
  for (int index = slots.Count() - 1; index >= 0; --index) {
    if (slots[index].slot != tapped) continue;
    slotIndex = index;
    // Raised before TapSlot decides, so picking an empty or blocked slot raises it as well.
    onSelect.InvokeEvents();
    TapSlot(index);
    co_return;
  }
}

void PzSwapTokensT5::StopTaps() {
  for (RoutineHandle& tap : taps) tap.Stop();
  taps.clear();
}

void PzSwapTokensT5::Released(Vec3, bool, const Hit& hit) {
  if (hit) Log("Object released {}", hit.GetNode()->name);
}

void PzSwapTokensT5::WinNow() {
  Win(&onFinish, EventOrder::AfterReport);
  canClick = false;
  finishMinigame = true;
}

}  // namespace game::kit
