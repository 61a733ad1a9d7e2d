/*
 * Picks come in through SelectPart: the first is held in `selected`, the second in `pending`, and
 * a short delay later SwapPending exchanges them on the board and on the screen. EnableMinigame
 * has to run first, since until then the board is empty and every pick is turned away. `board`
 * numbers parts by their index in `values` and slots by their index in `startPosition`, so both
 * must change together. `blocking` and `selected` are shared by all puzzles of this class in a
 * world.
 */
#include "game/puzzles/swap/swap_minigame.h"

#include "game/level/minigames/minigame_controller.h"
#include "game/level/reactions/reaction_object.h"

namespace game::kit {

using level::ReactionObject;

void PzSwapMinigame::Describe(Type<PzSwapMinigame>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(enableOnStart), FIELD(swapAnimationDuration), FIELD(startPosition),
              FIELD(finalPosition), FIELD(values), FIELD(onSelect), FIELD(onSwap))
      .Operations(OPERATION(EnableMinigame), OPERATION(SelectPart), OPERATION(CompleteMinigame))
      .Expects([](const PzSwapMinigame& self, Expectations& expect) {
        for (const Part& part : self.values) {
          if (part && !self.startPosition.Contains(part)) {
            expect.Mistake(fmt::format("part {} has no place at first", part->node->name));
          }
        }
        // Each part's id picks it, through the records that the puzzle adds as it starts.
        for (int i = 0; i < self.values.Count(); ++i) {
          expect.Uses(level::kReactionIds, ReactionIdOf(i));
        }
      });
}

// The zero depends on the index, not on the printed number: 8 gives "part09", 9 gives "part010"
// and 10 gives "part11".
std::string PzSwapMinigame::ReactionIdOf(int i) {
  return fmt::format("part{}{}", i <= 9 ? "0" : "", i + 1);
}

void PzSwapMinigame::OnStart() {
  if (enableOnStart) EnableMinigame();
}

void PzSwapMinigame::EnableMinigame() {
  blocking = false;
  selected = -1;
  pending = -1;
  // The waiting swap and the pulses belong to the old picks, so they end before the board is built
  // anew.
  Cancel(&PzSwapMinigame::SwapPending);
  StopPulses();
  if (startPosition.Count() != finalPosition.Count()) {
    return LogError("PZ: Please assign parts for both start and final positions");
  }
  List<int> starts;
  List<List<int>> accepted;
  for (const Part& part : values) {
    // A part missing from `startPosition` gets slot -1, which SelectPart refuses. One missing only
    // from `finalPosition` accepts just -1, so the board cannot be solved.
    starts.Add(startPosition.IndexOf(part));
    accepted.Add({finalPosition.IndexOf(part)});
  }
  board = rules::SwapRules(std::move(starts), std::move(accepted));
  // Wiring ends at the first part that fails, and the parts after it get no records.
  for (int i = 0; i < finalPosition.Count() && Wire(i); ++i) {
  }
}

// A reaction picks the part whether it comes as done or as undone.
bool PzSwapMinigame::Wire(int i) {
  const Part& checked = finalPosition[i];
  const Ref<ReactionObject> reactions =
      values.HasIndex(i) && values[i] ? values[i]->node->Get<ReactionObject>() : nullptr;
  if (!checked || !checked->node->Get<ReactionObject>() || !reactions) {
    const Part& named = checked ? checked : (values.HasIndex(i) ? values[i] : Part());
    LogError("PZ: Every part of minigame must have reaction object attached. Please check {}",
             named ? named->node->name : std::string("an empty part"));
    return false;
  }
  // Enabling again must not add the records twice: one reaction would then call SelectPart twice,
  // and the second call would undo the first pick.
  if (wired.Contains(reactions)) return true;
  wired.Add(reactions);
  for (const auto type : {level::CompletionType::Undone, level::CompletionType::Normal}) {
    ReactionObject::ReactionEvent& record = reactions->reactionEvents.emplace_back();
    record.reactionId = ReactionIdOf(i);
    record.completionType = type;
    record.reactionType = ReactionObject::ReactionType::PzEvent;
    record.pzEvent.eventToInvoke.Add(this, [this, i] { SelectPart(i); });
  }
  return true;
}

void PzSwapMinigame::SelectPart(int i) {
  // The range tests come before `values[i]` and SlotOf, which both index by `i`.
  if (blocking || IsMoving() || IsOver() || i < 0 || i >= board.Count() || !values[i] ||
      board.SlotOf(i) < 0) {
    return;
  }
  onSelect.InvokeEvents();
  if (selected == -1) {
    Log("PZ: SELECTED {}", i);
    selected = i;
    return StartPulse(i);
  }
  // Picking the first part again drops the whole choice, with any second part that waits.
  if (i == selected) {
    Cancel(&PzSwapMinigame::SwapPending);
    pending = -1;
    StopPulses();
    selected = -1;
    return;
  }
  Log("PZ: SWAP {}", i);
  // Another pick during the wait replaces the second part and restarts the delay. After picks 0, 3
  // and 5 in quick succession, 3 stops pulsing and 0 changes places with 5.
  if (pending >= 0 && pending != i) StopPulse(pending);
  pending = i;
  StartPulse(i);
  Cancel(&PzSwapMinigame::SwapPending);
  After(0.25f, &PzSwapMinigame::SwapPending);
}

void PzSwapMinigame::StartPulse(int i) {
  if (pulses.contains(i)) return;
  pulses[i] = Start(Pulse(values[i]->node));
}

Routine PzSwapMinigame::Pulse(Ref<Node> part) {
  // Without a positive duration the endless loop below would never reach its co_await.
  if (swapAnimationDuration <= 0) co_return;
  for (;;) {
    for (const auto& [from, to] : {std::pair{1.0f, 1.2f}, {1.2f, 1.0f}}) {
      for (float time = 0; time < swapAnimationDuration; time += DeltaTime()) {
        part->SetLocalScale(Vec3(Lerp(from, to, time / swapAnimationDuration)));
        co_await NextFrame();
      }
    }
  }
}

void PzSwapMinigame::StopPulse(int i) {
  const auto pulse = pulses.find(i);
  if (pulse == pulses.end()) return;
  pulse->second.Stop();
  // The routine may stop at any size between 1 and 1.2, so the scale is put back by hand.
  if (values[i]) values[i]->node->SetLocalScale(Vec3(1));
  pulses.erase(pulse);
}

void PzSwapMinigame::StopPulses() {
  while (!pulses.empty()) StopPulse(pulses.begin()->first);
}

// The order changes at once; the two parts then glide to each other's places. A swap that comes
// while the puzzle is off lands at once.
void PzSwapMinigame::SwapPending() {
  const int a = selected, b = std::exchange(pending, -1);
  if (a < 0 || b < 0) return;
  StopPulses();
  selected = -1;
  onSwap.InvokeEvents();
  blocking = true;
  // Both places are read before the board changes. `startPosition` follows the swap too, so that
  // enabling the puzzle again starts from the present order.
  const int placeA = board.SlotOf(a), placeB = board.SlotOf(b);
  startPosition[placeA] = values[b];
  startPosition[placeB] = values[a];
  board.Swap(a, b);
  const Ref<Node> first = values[a]->node, second = values[b]->node;
  // Each part's goal is where the other stands, so both positions are taken before either part
  // moves.
  const Vec3 from = first->Position(), to = second->Position();
  BlockInputForMove();
  MovePiece(first, to, swapAnimationDuration, core::Waiting(core::Straight(first, from)));
  MovePiece(second, from, swapAnimationDuration, core::Waiting(core::Straight(second, to)));
}

void PzSwapMinigame::EndMove() { blocking = false; }

void PzSwapMinigame::WinCheck() {
  if (board.IsSolved()) CompleteMinigame();
}

void PzSwapMinigame::CompleteMinigame() {
  Log("PZ: Finished minigame swap.");
  if (!FinishOnce()) return;
  level::MinigameController& minigames = *level::MinigameController::instance;
  if (minigames.IsMiniGameActive()) minigames.Finish();
}

// The pulses that the close-up's shutting stopped.
void PzSwapMinigame::OnEnable() {
  KitPuzzle::OnEnable();
  // `selected` can be -1 or come from another puzzle, hence the index test.
  for (const int part : {int(selected), pending}) {
    if (values.HasIndex(part) && values[part]) StartPulse(part);
  }
}

void PzSwapMinigame::OnDisable() {
  KitPuzzle::OnDisable();
  // Only the pulses end here; the picks stay, so that OnEnable can start them again.
  StopPulses();
}

}  // namespace game::kit
