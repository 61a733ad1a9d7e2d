/*
 * Moves pieces over time and settles what follows their arrival. MovePiece lists a Move and starts
 * Travel, which places the piece frame by frame through its Way; Arrive then sets it on the target
 * and runs its callback. Once the list is empty OnMoveEnded runs, then WinCheck, which a cut-short
 * move puts off through checkWhenEnabled until OnEnable.
 */
#include "game/puzzles/core/puzzle_core.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"

namespace game::core {

void SetTouchable(const Node& piece, bool touchable) {
  if (const auto collider = piece.Get<Collider>()) collider->SetEnabled(touchable);
}

Vec3 FingerAt(Vec3 screenPosition) { return Camera::Main()->ScreenToWorld(screenPosition); }

void PuzzleCore::Describe(Type<PuzzleCore>& type) { type.Base<MiniGameInputController>(); }

bool PuzzleCore::IsMoving(const Node& piece) const { return IndexOfMove(piece) >= 0; }

int PuzzleCore::IndexOfMove(const Node& piece) const {
  for (int index = 0; index < moves.Count(); ++index) {
    if (moves[index].piece.Get() == &piece) return index;
  }
  return -1;
}

void PuzzleCore::MovePiece(const Ref<Node>& piece, Vec3 target, float seconds, Way way,
                           std::function<void()> arrived, Touch touch) {
  if (const int replaced = IndexOfMove(*piece); replaced >= 0) {
    moves[replaced].travel.Stop();
    moves.RemoveAt(replaced);
  }
  moves.Add({piece, piece->Parent()->ToLocal(target), std::move(arrived), {}, touch});
  if (touch == Touch::Off) SetTouchable(*piece, false);
  RoutineHandle travel = Start(Travel(piece, seconds, std::move(way)));
  if (const int index = IndexOfMove(*piece); index >= 0) moves[index].travel = travel;
  // A switched-off puzzle starts no routine, so its move ends at once.
  if (const int index = IndexOfMove(*piece); index >= 0 && !travel.IsRunning() && Arrive(index)) {
    OnMoveEnded();
    checkWhenEnabled = true;
  }
}

Routine PuzzleCore::Travel(Ref<Node> piece, float seconds, Way way) {
  // Worked out anew at each step, so the way still ends right if the parent moves meanwhile. The
  // index is looked up too, since other arrivals shift the list.
  const auto target = [&] { return piece->Parent()->ToWorld(moves[IndexOfMove(*piece)].target); };
  for (float elapsed = 0; elapsed < seconds;) {
    if (way.first == FirstStep::Moves) {
      elapsed += DeltaTime();
      way.place(std::min(elapsed / seconds, 1.0f), target());
      co_await NextFrame();
      continue;
    }
    way.place(elapsed / seconds, target());
    const float step = DeltaTime();  // this frame's, which the next step moves by
    co_await NextFrame();
    elapsed += step;
  }
  if (!Arrive(IndexOfMove(*piece))) co_return;
  OnMoveEnded();
  WinCheck();
}

bool PuzzleCore::Arrive(int index) {
  // The move leaves the list before its callback runs, so `arrived` may start a new move of the
  // same piece; the result is then false.
  Move move = std::move(moves[index]);
  moves.RemoveAt(index);
  move.travel.Stop();
  // A piece that is gone with its room arrives nowhere.
  if (move.piece) {
    move.piece->SetLocalPosition(move.target);
    if (move.touch == Touch::Off) SetTouchable(*move.piece, true);
    if (move.arrived) move.arrived();
  }
  return moves.empty();
}

void PuzzleCore::OnEnable() {
  MiniGameInputController::OnEnable();
  if (std::exchange(checkWhenEnabled, false)) After(0, &PuzzleCore::WinCheck);
}

void PuzzleCore::OnDisable() {
  MiniGameInputController::OnDisable();
  if (moves.empty()) return;
  while (!moves.empty()) Arrive(0);
  OnMoveEnded();
  checkWhenEnabled = true;
}

Way Glide(Ref<Node> piece) {
  return Way(
      [piece](float share, Vec3 target) {
        // The share is the step from where the piece now is, not a place between two ends, so
        // steps grow as the share does.
        piece->SetPosition(MoveTowards(piece->Position(), target, share));
      },
      FirstStep::Waits);
}

Way Waiting(Way way) {
  way.first = FirstStep::Waits;
  return way;
}

Way Straight(Ref<Node> piece, Vec3 start, std::optional<float> bow) {
  return [=](float share, Vec3 target) {
    if (!bow) return piece->SetPosition(Lerp(start, target, share));
    // The middle lies on the straight line, so a bow changes the pace, not the path: from 0 to 10
    // with a bow of 4, half the time brings the piece to 4.5 instead of 5.
    const Vec3 middle = start + Normalized(target - start) * *bow;
    piece->SetPosition(Lerp(Lerp(start, middle, share), Lerp(middle, target, share), share));
  };
}

}  // namespace game::core
