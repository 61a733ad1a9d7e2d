/*
 * Moves the tokens of all tracks by one arrow and lets TokenTracks decide where each goes. OnStart
 * copies the slots and their links into `rules` as indexes; Go asks it for the tracks that moved,
 * hangs their tokens and mirror copies under the new slots and starts the glide. WinCheck ends the
 * move, starts the events of tracks that have become correct, and either finishes or allows the
 * next move. canMove is false from the start of a move until then, and stays false after the win.
 */
#include "game/puzzles/board/hanoi.h"

#include "game/level/reactions/reaction_controller.h"

namespace game::kit {

void PzHanoiMinigame::Slot::Describe(engine::Type<Slot>& type) {
  type.Fields(FIELD(name), FIELD(slot), FIELD(vaSlotName), FIELD(isFinal), FIELD(neighborLeft),
              FIELD(neighborRight), FIELD(neighborDown), FIELD(neighborUp), FIELD(vaSlot));
}

Ref<Node> PzHanoiMinigame::Slot::VaSlot() {
  // A name that finds nothing, or an inactive node, is not remembered, so the next call looks
  // again.
  if (!vaSlot && !vaSlotName.empty()) {
    const Ref<Node> found = World::Current().FindNamed(vaSlotName);
    if (found && found->IsActiveInHierarchy()) vaSlot = found;
  }
  return vaSlot;
}

Ref<Node> PzHanoiMinigame::Slot::VaToken() {
  const Ref<Node> mirror = VaSlot();
  return mirror && mirror->ChildCount() ? mirror->Child(0) : nullptr;
}

void PzHanoiMinigame::SlotContainer::Describe(engine::Type<SlotContainer>& type) {
  type.Fields(FIELD(slotName), FIELD(slot), FIELD(onCorrect), FIELD(onCorrectReactionID),
              FIELD(isCorrect));
}

int PzHanoiMinigame::SlotContainer::TokenId() const {
  for (int i = 0; i < slot.Count(); ++i) {
    if (slot[i].Token()) return i;
  }
  return -1;
}

void PzHanoiMinigame::Describe(engine::Type<PzHanoiMinigame>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(moveDuration), FIELD(slotContainer), FIELD(onMoveStart), FIELD(onMoveEnd),
              FIELD(onFinish), FIELD(canMove))
      .Operations(OPERATION(GoLeft), OPERATION(GoRight), OPERATION(GoUp), OPERATION(GoDown));
}

int PzHanoiMinigame::GetNeighborSlotId(int slotContainerId, const Ref<Node>& neighbor) const {
  const List<Slot>& slots = slotContainer[slotContainerId].slot;
  // A null neighbour ends the loop at once and gives -1, as does a node that is not a slot of this
  // track.
  for (int i = 0; neighbor && i < slots.Count(); ++i) {
    if (slots[i].slot == neighbor) return i;
  }
  return -1;
}

void PzHanoiMinigame::OnStart() {
  canMove = true;
  finish.events = onFinish;
  TokenTracks tracks;
  for (int c = 0; c < slotContainer.Count(); ++c) {
    TokenTracks::Track& track = tracks.tracks.emplace_back();
    for (const Slot& each : slotContainer[c].slot) {
      track.slots.Add({each.isFinal, GetNeighborSlotId(c, each.neighborLeft),
                       GetNeighborSlotId(c, each.neighborRight),
                       GetNeighborSlotId(c, each.neighborDown),
                       GetNeighborSlotId(c, each.neighborUp)});
    }
    track.token = slotContainer[c].TokenId();
    track.isCorrect = slotContainer[c].isCorrect;
    // Returning here leaves `rules` empty, and Go and WinCheck then do nothing.
    if (track.token < 0) return LogError("PZ: every track needs its token");
  }
  rules = std::move(tracks);
}

void PzHanoiMinigame::Go(TokenTracks::Direction way) {
  if (!rules || !canMove || !TakesInput()) return;
  canMove = false;
  StartEvents(onMoveStart);
  // Move changes the tracks' token indexes, so the old slots are noted first.
  List<int> from;
  for (const TokenTracks::Track& track : rules->tracks) from.Add(track.token);
  List<Ref<Node>> moved;
  for (const int c : rules->Move(way)) {
    Slot& old = slotContainer[c].slot[from[c]];
    Slot& next = slotContainer[c].slot[rules->tracks[c].token];
    const Ref<Node> token = old.Token(), mirror = old.VaToken();
    token->SetParent(next.slot);
    moved.Add(token);
    if (mirror && next.VaSlot()) {
      mirror->SetParent(next.VaSlot());
      moved.Add(mirror);
    }
  }
  // No piece glides, so the move ends here instead of in WinCheck; otherwise canMove would stay
  // false and block every later arrow.
  if (moved.empty()) {
    StartEvents(onMoveEnd);
    canMove = true;
    return;
  }
  BlockInputForMove();
  for (const Ref<Node>& token : moved) {
    // The token already hangs under its new slot, so its parent gives the goal; its own local z is
    // kept.
    const Vec3 centre = token->Parent()->ToWorld({0, 0, token->LocalPosition().z});
    MovePiece(token, centre, moveDuration, core::Straight(token, token->Position()));
  }
}

// Any final slot counts, not only a track's first.
void PzHanoiMinigame::WinCheck() {
  // A true canMove means that no move is under way.
  if (!rules || canMove) return;
  StartEvents(onMoveEnd);
  for (const int c : rules->NewlyCorrect()) {
    slotContainer[c].isCorrect = true;
    StartEvents(slotContainer[c].onCorrect);
    for (const std::string& id : slotContainer[c].onCorrectReactionID) level::RaiseReaction(id);
  }
  if (rules->Won()) return StartEvents(onFinish);
  canMove = true;
}

void PzHanoiInputController::Describe(engine::Type<PzHanoiInputController>& type) {
  type.Base<MiniGameInputController>().Fields(FIELD(hanoiMg), FIELD(leftArrow), FIELD(rightArrow),
                                              FIELD(downArrow), FIELD(upArrow));
}

void PzHanoiInputController::Pressed(Vec3, const Hit& hit) {
  const Ref<Node> object = hit.GetNode();
  // With a null object turned away here, an arrow that is not set matches nothing.
  if (!hanoiMg || !object) return;
  if (object == leftArrow) return hanoiMg->GoLeft();
  if (object == rightArrow) return hanoiMg->GoRight();
  if (object == upArrow) return hanoiMg->GoUp();
  if (object == downArrow) hanoiMg->GoDown();
}

}  // namespace game::kit
