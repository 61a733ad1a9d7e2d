/*
 * Runs a one-stroke walk over a graph of dots. A tap goes from Pressed to TryMove, which either
 * refuses it or marks the dot, shows the line and sets off the token or a timer; EndMove and the
 * timer both lead to AfterMove, which wins, resets or allows the next tap. Pressed disables input,
 * so the refusal and AfterMove each have to enable it again. A line's active flag is the only
 * record that it was drawn.
 */
#include "game/puzzles/path/visit_once.h"

#include "game/level/input/input_manager.h"
#include "game/puzzles/helpers/sprite_fader.h"

namespace game::kit {

using kit::FadeFromCurrent;
using kit::PzSpriteFader;
using level::InputManager;

void PzVisitOnce::NeighborState::Describe(Type<NeighborState>& type) {
  type.Fields(FIELD(neighbor), FIELD(connectingLine), FIELD(defaultState));
}

void PzVisitOnce::Slot::Describe(Type<Slot>& type) {
  type.Fields(FIELD(dot), FIELD(dotGlow), FIELD(neighbor), FIELD(isVisited));
}

void PzVisitOnce::Describe(Type<PzVisitOnce>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(visitType), FIELD(dontUseToken), FIELD(movementTime), FIELD(token),
              FIELD(tokenIndex), FIELD(neighbor), FIELD(onClick), FIELD(onFinish), FIELD(onReset),
              FIELD(onStartMove), FIELD(onEndMove), FIELD(canClick), FIELD(canReset))
      .Operations(OPERATION(ResetMg));
}

void PzVisitOnce::OnStart() {
  if (!dontUseToken && token) {
    // The dot that holds the token wins over the stored tokenIndex, which stands if the parent is
    // not one of the dots.
    if (const int start = SlotOf(token->Parent()); start >= 0) tokenIndex = start;
  }
  canClick = true;
  tokenDefaultIndex = tokenIndex;
  if (!dontUseToken && token) tokenDefaultParent = token->Parent();
  // No move arrives at the start dot, so it is marked here; otherwise IsWon, which wants every
  // slot visited, could not come true.
  if (visitType == VisitType::Visit_Dot_Once && neighbor.HasIndex(tokenDefaultIndex)) {
    neighbor[tokenDefaultIndex].isVisited = true;
  }
}

int PzVisitOnce::SlotOf(const Ref<Node>& object) const {
  for (int index = 0; object && index < neighbor.Count(); ++index) {
    if (neighbor[index].dot == object) return index;
  }
  return -1;
}

// An edge without a line never counts as drawn. Both dots' edges have to name the same line node,
// or a line drawn one way would still look free from the other end.
bool PzVisitOnce::LineDrawn(const NeighborState& edge) const {
  return edge.connectingLine && edge.connectingLine->IsActive();
}

void PzVisitOnce::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver() || !hit) return;
  const int target = SlotOf(hit.GetNode());
  if (target < 0 || target == tokenIndex) return;
  onClick.InvokeEvents();
  InputManager::instance->DisableInputs();
  // With canReset down, ResetMg returns at once and cannot pull the token back in mid-move.
  canClick = canReset = false;
  TryMove(target);
}

void PzVisitOnce::TryMove(int target) {
  Slot& to = neighbor[target];
  const NeighborState* edge = nullptr;
  for (const NeighborState& each : neighbor[tokenIndex].neighbor) {
    if (each.neighbor == to.dot) {
      edge = &each;
      break;
    }
  }
  const bool refused = !edge || (visitType == VisitType::Visit_Line_Once && LineDrawn(*edge)) ||
                       (visitType == VisitType::Visit_Dot_Once && to.isVisited);
  if (refused) {
    InputManager::instance->EnableInputs();
    canClick = canReset = true;
    return;
  }
  onStartMove.InvokeEvents();
  // Set under either visit type, but read only under Visit_Dot_Once.
  to.isVisited = true;
  if (visitType == VisitType::Visit_Dot_Once) FadeFromCurrent(to.dotGlow, true);
  if (edge->connectingLine) {
    edge->connectingLine->SetActive(true);
    FadeFromCurrent(edge->connectingLine, true);
  }
  tokenIndex = target;
  if (dontUseToken || !token) {
    // With no token to travel, a wait stands in for the move: 0.25 s plus the line's fade-in, so
    // 0.75 s for a fade of 0.5 s.
    float wait = 0.25f;
    if (edge->connectingLine) {
      if (const auto fader = edge->connectingLine->Get<PzSpriteFader>()) {
        wait += fader->fadeInDuration;
      }
    }
    // A delayed call, which goes on while the close-up is shut.
    After(wait, [this] { AfterMove(); });
    return;
  }
  token->SetParent(to.dot);
  const Vec3 start = token->Position();
  MovePiece(token, to.dot->Position(), movementTime, core::Straight(token, start));
}

void PzVisitOnce::EndMove() { AfterMove(); }

bool PzVisitOnce::IsStuck() const {
  const Slot& here = neighbor[tokenIndex];
  for (const NeighborState& edge : here.neighbor) {
    if (visitType == VisitType::Visit_Line_Once) {
      // One undrawn line is enough to go on. In the other mode an edge whose neighbour is none of
      // the dots offers no way out.
      if (!LineDrawn(edge)) return false;
    } else if (const int next = SlotOf(edge.neighbor); next >= 0 && !neighbor[next].isVisited) {
      return false;
    }
  }
  return true;
}

bool PzVisitOnce::IsWon() const {
  if (visitType == VisitType::Visit_Dot_Once) {
    return neighbor.All([](const Slot& slot) { return slot.isVisited; });
  }
  return neighbor.All([this](const Slot& slot) {
    return slot.neighbor.All([this](const NeighborState& edge) { return LineDrawn(edge); });
  });
}

void PzVisitOnce::AfterMove() {
  onEndMove.InvokeEvents();
  const bool stuck = IsStuck();
  InputManager::instance->EnableInputs();
  // A finished board is stuck as well, since no line or dot is left to take, so the win is asked
  // about before the reset.
  if (IsWon()) {
    canReset = false;
    Win(&onFinish, EventOrder::AfterReport);
    return;
  }
  // Has to come before ResetMg, which does nothing while canReset is false.
  canReset = true;
  if (stuck) return ResetMg();
  canClick = true;
}

// Taps come back only once the drawn lines have faded, from a delayed call that a shut close-up
// cannot stop.
void PzVisitOnce::ResetMg() {
  // Taking the flag down lets one reset through; it comes back with the end of a move or a refused
  // tap.
  if (!std::exchange(canReset, false)) return;
  canClick = false;
  for (Slot& slot : neighbor) {
    slot.isVisited = false;
    if (visitType == VisitType::Visit_Dot_Once) FadeFromCurrent(slot.dotGlow, false);
  }
  if (visitType == VisitType::Visit_Dot_Once && neighbor.HasIndex(tokenDefaultIndex)) {
    neighbor[tokenDefaultIndex].isVisited = true;
  }
  tokenIndex = tokenDefaultIndex;
  if (!dontUseToken && token && tokenDefaultParent) {
    token->SetParent(tokenDefaultParent);
    token->SetLocalPosition({0, 0, token->LocalPosition().z});
  }
  onReset.InvokeEvents();
  // The lines stay active while they fade and so still count as drawn. The wait is for the
  // slowest: fades of 0.3 s and 0.5 s give 0.5 s.
  float longest = 0;
  for (const Slot& slot : neighbor) {
    for (const NeighborState& edge : slot.neighbor) {
      if (!LineDrawn(edge)) continue;
      FadeFromCurrent(edge.connectingLine, false);
      if (const auto fader = edge.connectingLine->Get<PzSpriteFader>()) {
        longest = std::max(longest, fader->fadeOutDuration);
      }
    }
  }
  Cancel(&PzVisitOnce::DeactivateLines);
  After(longest, &PzVisitOnce::DeactivateLines);
}

void PzVisitOnce::DeactivateLines() {
  for (const Slot& slot : neighbor) {
    for (const NeighborState& edge : slot.neighbor) {
      if (edge.connectingLine) edge.connectingLine->SetActive(false);
    }
  }
  // Only now are the lines free again for LineDrawn, so a tap let in earlier could be refused.
  canClick = true;
}

}  // namespace game::kit
