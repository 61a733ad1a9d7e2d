/*
 * Runs a letter ring in which a middle pointer picks a place and a switch trades the held circle
 * for the one there. A press first changes `ring`, then starts a move of the nodes, and `moving`
 * remembers which kind it was. EndMove has to run before WinCheck, which clears `moving`.
 * `circles` with `emptyCircle` and the letters in `ring` describe the same state by the same
 * indices, so a change to one needs the same change to the other.
 */
#include "game/puzzles/rings/circle_switch_place.h"

namespace game::kit {

void PzCircleSwitchPlace::Circles::Describe(Type<Circles>& type) {
  type.Fields(FIELD(circleTransform), FIELD(circleLetter));
}

void PzCircleSwitchPlace::Describe(Type<PzCircleSwitchPlace>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(moveTime), FIELD(finalWord), FIELD(mainParentObject), FIELD(emptyCircleObject),
              FIELD(middleCircle), FIELD(switcher), FIELD(moveLeft), FIELD(moveRight),
              FIELD(circles), FIELD(completed), FIELD(rotateLeft), FIELD(rotateRight),
              FIELD(onSwap))
      .Operations(OPERATION(SwitchWithHolder), OPERATION(GameWon));
}

void PzCircleSwitchPlace::OnStart() {
  emptyCircle = {emptyCircleObject, "_"};
  List<std::string> letters;
  for (const Circles& each : circles) letters.Add(each.circleLetter);
  ring = LetterRingRules(std::move(letters), emptyCircle.circleLetter);
}

void PzCircleSwitchPlace::Pressed(Vec3, const Hit& hit) {
  // An empty list must stop here, because the selection steps take a remainder by the number of
  // letters.
  if (!canPlay || !canClick || !hit || circles.empty() || !TakesInput()) return;
  const Ref<Node> pressed = hit.GetNode();
  if (moveRight && pressed == moveRight) {
    // The selection changes before TurnPointer, which reads it: of five circles, right from place
    // 0 points at place 4.
    ring.SelectPrevious();
    TurnPointer();
    rotateRight.InvokeEvents();
  } else if (moveLeft && pressed == moveLeft) {
    ring.SelectNext();
    TurnPointer();
    rotateLeft.InvokeEvents();
  } else if (switcher && pressed == switcher) {
    const bool holdsEmpty = emptyCircle.circleTransform == emptyCircleObject;
    SwitchWithHolder(holdsEmpty ? mainParentObject : middleCircle, middleCircle, mainParentObject);
    onSwap.InvokeEvents();
  }
}

// The pointer is the middle circle's up; it turns the shorter way to the chosen circle.
void PzCircleSwitchPlace::TurnPointer() {
  const Ref<Node> chosen = circles[ring.Selected()].circleTransform;
  if (!middleCircle || !chosen) return;
  const Vec3 up = middleCircle->Rotation() * Vec3(0, 1, 0);
  const Vec3 toChosen = chosen->Position() - middleCircle->Position();
  const float degrees = SignedAngle(Vec2(up), Vec2(toChosen));
  canClick = false;
  moving = Moving::Pointer;
  BlockInputForMove();
  TurnPiece(middleCircle, degrees, moveTime);
}

void PzCircleSwitchPlace::SwitchWithHolder(Ref<Node> par1, Ref<Node> par2, Ref<Node> par3) {
  if (circles.empty() || IsMoving()) return;
  Circles& placed = circles[ring.Selected()];
  // Tested before anything changes, so that a refusal leaves nodes and letters in step.
  if (!placed.circleTransform || !emptyCircle.circleTransform) return;
  canClick = false;
  moving = Moving::Circles;
  BlockInputForMove();
  if (par1) emptyCircle.circleTransform->SetParent(par1);
  // From here `emptyCircle` is the circle taken out of the ring and `placed` the one going in.
  std::swap(placed, emptyCircle);
  ring.Exchange();
  // Each goes where the other was, turned as the other was.
  const Ref<Node> held = emptyCircle.circleTransform, put = placed.circleTransform;
  // Both places are read before the parents change below, so the paths do not depend on what a new
  // parent does to a node.
  const Vec3 p1 = held->Position(), p2 = put->Position();
  const Quat r1 = held->Rotation(), r2 = put->Rotation();
  if (par2) held->SetParent(par2);
  if (par3) put->SetParent(par3);
  MovePiece(
      put, p1, moveTime,
      [=](float share, Vec3) {
        put->SetPosition(Lerp(p2, p1, share));
        put->SetRotation(Lerp(r2, r1, share));
      },
      [=] { put->SetRotation(r1); });
  MovePiece(
      held, p2, moveTime,
      [=](float share, Vec3) {
        held->SetPosition(Lerp(p1, p2, share));
        held->SetRotation(Lerp(r1, r2, share));
      },
      [=] { held->SetRotation(r2); });
}

void PzCircleSwitchPlace::EndMove() {
  // After an exchange, clicks stay off until WinCheck has compared the word.
  if (moving == Moving::Pointer) canClick = !IsOver();
}

// Only an exchange can spell the word.
void PzCircleSwitchPlace::WinCheck() {
  if (std::exchange(moving, Moving::Nothing) != Moving::Circles) return;
  // The held letter does not count: with C, _, T in the ring and A held, an exchange at place 1
  // gives CAT.
  if (ring.Word() == finalWord) return GameWon();
  canClick = true;
}

void PzCircleSwitchPlace::GameWon() { Win(&completed); }

}  // namespace game::kit
