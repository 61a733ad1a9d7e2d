/*
 * Turns symbols or their pieces by fixed steps, and on the merge button gathers the pieces, locks
 * the symbols that stand right and spreads the others out again. A merge takes phase through
 * Gathering, Waiting and Spreading to Idle, and EndMove uses it to tell which stage has just
 * ended. Ordinary turns leave phase alone. The lock rules and the symbol list share their indexes,
 * so their order must stay the same after OnStart.
 */
#include "game/puzzles/rotate/puzzle_lock.h"

#include "game/level/reactions/reaction_controller.h"

namespace game::kit {

void PzPuzzleLock::SymbolPiece::Describe(Type<SymbolPiece>& type) {
  type.Fields(FIELD(piece), FIELD(startLocalPos), FIELD(correctAngle));
}

void PzPuzzleLock::Symbol::Describe(Type<Symbol>& type) {
  type.Fields(FIELD(rotateAroundSelfBtn), FIELD(rotateCircleBtn), FIELD(symbolToRotate),
              FIELD(correctAngle), FIELD(piece), FIELD(onCorrect), FIELD(isCorrect));
}

void PzPuzzleLock::Describe(Type<PzPuzzleLock>& type) {
  type.Base<KitPuzzle>().Fields(
      FIELD(angleToRotateCircle), FIELD(timeToRotateCircle), FIELD(angleToRotateSelf),
      FIELD(timeToRotateSelf), FIELD(buttonMergeAll), FIELD(timeToMerge),
      FIELD(mergeButtonAngleRotation), FIELD(symbol), FIELD(reactionOnFinish), FIELD(onClick),
      FIELD(onMergePress), FIELD(onRotateCirclePress), FIELD(onRotateSelfPress), FIELD(onFinish));
}

void PzPuzzleLock::OnStart() {
  List<rules::LockRules::Goal> goals;
  for (Symbol& each : symbol) {
    for (SymbolPiece& part : each.piece) {
      // The position the piece is placed at replaces any stored one, and is where it returns to
      // after a merge.
      if (part.piece) part.startLocalPos = part.piece->LocalPosition();
    }
    // The first piece's angle stands for all the pieces of a symbol, here and when the angles are
    // read in EndMove.
    const int pieceAngle = each.piece.empty() ? 0 : RoundToInt(each.piece[0].correctAngle);
    goals.Add({RoundToInt(each.correctAngle), pieceAngle});
  }
  lock = rules::LockRules(std::move(goals));
  if (buttonMergeAll) buttonStart = buttonMergeAll->LocalRotation();
}

void PzPuzzleLock::Pressed(Vec3, const Hit& hit) {
  if (!canPlay || !hit) return;
  const Ref<Node> hitNode = hit.GetNode();
  for (Symbol& each : symbol) {
    // A node that serves as both buttons of a symbol turns the pieces, since self is tested first.
    const bool self = each.rotateAroundSelfBtn == hitNode;
    if (!self && each.rotateCircleBtn != hitNode) continue;
    onClick.InvokeEvents();
    return self ? TurnPieces(each) : TurnSymbol(each);
  }
  if (!buttonMergeAll || hitNode != buttonMergeAll) return;
  onClick.InvokeEvents();
  Merge();
}

void PzPuzzleLock::Turn(const Ref<Node>& turned, float degrees, float seconds, bool local) {
  const Quat start = local ? turned->LocalRotation() : turned->Rotation();
  // The step is added to the rotation held now, so repeated turns add up: two of 90 make 180. The
  // piece moves to its own position, so only its rotation changes.
  const Quat end = start * TurnZ(degrees);
  auto set = [=](Quat rotation) {
    local ? turned->SetLocalRotation(rotation) : turned->SetRotation(rotation);
  };
  MovePiece(
      turned, turned->Position(), seconds, [=](float share, Vec3) { set(Lerp(start, end, share)); },
      [=] { set(end); });
}

void PzPuzzleLock::TurnSymbol(Symbol& chosen) {
  // A locked symbol no longer turns, so the angles it was locked at are kept.
  if (!CanStart() || chosen.isCorrect || !chosen.symbolToRotate) return;
  BlockInputForMove();
  onRotateCirclePress.InvokeEvents();
  Turn(chosen.symbolToRotate, angleToRotateCircle, timeToRotateCircle, false);
}

void PzPuzzleLock::TurnPieces(Symbol& chosen) {
  if (!CanStart() || chosen.isCorrect) return;
  BlockInputForMove();
  onRotateSelfPress.InvokeEvents();
  for (const SymbolPiece& part : chosen.piece) {
    if (part.piece) Turn(part.piece, angleToRotateSelf, timeToRotateSelf, false);
  }
}

// The pieces of the unlocked symbols go to their centres, or back out.
void PzPuzzleLock::MovePieces(bool toCentre) {
  for (const Symbol& each : symbol) {
    // Locked symbols are passed over both ways, so their pieces stay at the centre where they were
    // gathered when they locked.
    if (each.isCorrect) continue;
    for (const SymbolPiece& part : each.piece) {
      if (!part.piece) continue;
      const Ref<Node> piece = part.piece;
      // The target is worked out from the parent as it stands now, so pieces spread to the right
      // places even after their symbol has been turned. Each piece needs a parent.
      const Vec3 target = piece->Parent()->ToWorld(toCentre ? Vec3{} : part.startLocalPos);
      MovePiece(piece, target, timeToMerge, core::Straight(piece, piece->Position()));
    }
  }
}

void PzPuzzleLock::Merge() {
  if (!CanStart()) return;
  onMergePress.InvokeEvents();
  BlockInputForMove();
  // Set before the moves, since EndMove acts on the phase it finds when they are done.
  phase = Phase::Gathering;
  if (buttonMergeAll) Turn(buttonMergeAll, mergeButtonAngleRotation, timeToMerge, true);
  MovePieces(true);
  // With nothing to move, no move's end would call EndMove, and the merge would stay in Gathering.
  if (!IsMoving()) EndMove();
}

// Gathered: those that stand right lock, and a moment later the others spread out again.
void PzPuzzleLock::EndMove() {
  if (phase == Phase::Gathering) {
    // WinCheck passes in Idle alone, so a win waits through this pause and the spreading after it.
    phase = Phase::Waiting;
    List<rules::LockRules::Reading> readings;
    for (const Symbol& each : symbol) {
      const float pieceAngle =
          each.piece.empty() || !each.piece[0].piece ? 0 : each.piece[0].piece->LocalAngle();
      // One reading is added for every symbol, with 0 for an empty node, so that the indexes still
      // match those of the goals.
      readings.Add({each.symbolToRotate ? each.symbolToRotate->LocalAngle() : 0, pieceAngle});
    }
    for (const int locked : lock.Merge(readings)) {
      symbol[locked].isCorrect = true;
      symbol[locked].onCorrect.InvokeEvents();
    }
    After(0.25f, &PzPuzzleLock::Spread);
  } else if (phase == Phase::Spreading) {
    phase = Phase::Idle;
  }
}

void PzPuzzleLock::Spread() {
  phase = Phase::Spreading;
  BlockInputForMove();
  if (buttonMergeAll) {
    const Ref<Node> button = buttonMergeAll;
    // The button goes back to the rotation saved in OnStart instead of turning by the opposite
    // angle, so repeated merges cannot make it drift.
    const Quat from = button->LocalRotation(), to = buttonStart;
    MovePiece(
        button, button->Position(), timeToMerge,
        [=](float share, Vec3) { button->SetLocalRotation(Lerp(from, to, share)); },
        [=] { button->SetLocalRotation(to); });
  }
  MovePieces(false);
  // When every symbol is locked and there is no button, nothing moves, so the step to Idle and the
  // win test are made here.
  if (!IsMoving()) {
    phase = Phase::Idle;
    WinCheck();
  }
}

// The ids go before the events; the minigame is left to them.
void PzPuzzleLock::WinCheck() {
  // FinishOnce comes last in the chain, so it is not called, and its one success not used up,
  // while the lock is unsolved or still moving.
  if (phase != Phase::Idle || !lock.IsSolved() || !FinishOnce()) return;
  for (const std::string& id : reactionOnFinish) {
    level::ReactionController::instance->InvokeReaction(id);
  }
  onFinish.InvokeEvents();
}

}  // namespace game::kit
