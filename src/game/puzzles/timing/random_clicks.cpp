/*
 * Deals red and blue circles over a set of positions on a timer and judges taps against the colour
 * wanted at that moment. A tick runs ChangeState, SetColor and SetClickables in turn, so the sign,
 * the touchable colour and the deal change together. Taken circles are kept away by depth and not
 * by the active flag, so a new deal, which switches circles on and off, does not bring them back.
 */
#include "game/puzzles/timing/random_clicks.h"

namespace game::kit {

namespace {

constexpr int kBlue = static_cast<int>(PzRandomClicks::ColorState::sBLUE);
constexpr int kRed = static_cast<int>(PzRandomClicks::ColorState::sRED);

}  // namespace

void PzRandomClicks::ControlObject::Describe(Type<ControlObject>& type) {
  type.Fields(FIELD(stateBlue), FIELD(stateRed));
}

void PzRandomClicks::Describe(Type<PzRandomClicks>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(allowWrongClicks), FIELD(controlObject), FIELD(blueCircles),
              FIELD(pressedBlues), FIELD(redCircles), FIELD(pressedReds), FIELD(switchTime),
              FIELD(currentState), FIELD(repeateNumber), FIELD(correctClickEvent),
              FIELD(wrongClickEvent))
      .Operations(OPERATION(CircleClick), OPERATION(CorrectClick), OPERATION(ChangeState),
                  OPERATION(SetColor), OPERATION(SetClickables), OPERATION(ResetOnWrongClick));
}

void PzRandomClicks::OnStart() {
  IDs.clear();
  for (const Ref<Node>& circle : blueCircles) IDs.Add(circle ? circle->SiblingIndex() : -1);
  currentState = kBlue;
  Every(1, switchTime, &PzRandomClicks::ChangeState);
}

PzRandomClicks::ColorState PzRandomClicks::NextWanted(ColorState current, int& repeats, int drawn) {
  const bool red = current == ColorState::sRED;
  // A draw of 2 asks for blue, 1 for red. A colour that came by draw starts at 1, so two more
  // equal draws keep it and the third forces the other. A forced colour starts at 0 and can
  // therefore last four ticks.
  if (drawn == 2) {
    if (red) {
      repeats = 1;
      return ColorState::sBLUE;
    }
    if (++repeats <= 3) return current;
    repeats = 0;
    return ColorState::sRED;
  }
  if (!red) {
    repeats = 1;
    return ColorState::sRED;
  }
  if (++repeats < 4) return current;
  repeats = 0;
  return ColorState::sBLUE;
}

void PzRandomClicks::ChangeState() {
  const auto current = static_cast<ColorState>(currentState);
  SetColor(static_cast<int>(NextWanted(current, repeateNumber, Random().Int(1, 3))));
}

void PzRandomClicks::SetColor(int colSt) {
  currentState = colSt;
  const bool red = colSt == kRed;
  // If the wanted colour has no sign, the old sign stays as it is; the state and the circles still
  // change.
  if ((red ? controlObject.stateRed : controlObject.stateBlue)) {
    if (controlObject.stateBlue) controlObject.stateBlue->SetActive(!red);
    if (controlObject.stateRed) controlObject.stateRed->SetActive(red);
  }
  SetClickables(colSt);
}

// Every position shows one circle: a random part of them blue, the rest red.
void PzRandomClicks::SetClickables(int cs) {
  // Both twins start active, because the last loop reads IsActive to see which blue circles this
  // deal has hidden.
  for (int k = 0; k < blueCircles.Count(); ++k) {
    for (const Ref<Node>& circle :
         {blueCircles[k], redCircles.HasIndex(k) ? redCircles[k] : nullptr}) {
      if (!circle) continue;
      circle->SetActive(true);
      core::SetTouchable(*circle, false);
    }
  }
  for (const Ref<Node>& circle : blueCircles) {
    if (circle) core::SetTouchable(*circle, allowWrongClicks || cs == kBlue);
  }
  for (const Ref<Node>& circle : redCircles) {
    if (circle) core::SetTouchable(*circle, allowWrongClicks || cs == kRed);
  }
  IDs.clear();
  for (const Ref<Node>& circle : blueCircles) IDs.Add(circle ? circle->SiblingIndex() : -1);
  List<int> positions;
  for (int k = 0; k < blueCircles.Count(); ++k) positions.Add(k);
  Random().Shuffle(positions);
  // The upper bound is excluded, so four positions draw one to three reds and both colours are
  // dealt; a single position draws none.
  const int reds = positions.Count() > 1 ? Random().Int(1, positions.Count()) : 0;
  for (int r = 0; r < reds; ++r) {
    if (blueCircles[positions[r]]) blueCircles[positions[r]]->SetActive(false);
  }
  for (int k = 0; k < blueCircles.Count(); ++k) {
    const bool blueShown = blueCircles[k] && blueCircles[k]->IsActive();
    if (blueShown && redCircles.HasIndex(k) && redCircles[k]) redCircles[k]->SetActive(false);
  }
}

void PzRandomClicks::SetDepth(const Ref<Node>& circle, float z) {
  if (!circle) return;
  const Vec3 at = circle->LocalPosition();
  circle->SetLocalPosition({at.x, at.y, z});
}

void PzRandomClicks::CircleClick(Ref<Node> go) {
  if (!go) return;
  const auto take = [&](const List<Ref<Node>>& own, const List<Ref<Node>>& twins,
                        const Ref<Node>& pressed, int colour) {
    if (!own.Contains(go)) return true;
    if (currentState != colour) {
      wrongClickEvent();
      ResetOnWrongClick();
      return false;
    }
    // The handlers run before the circle is moved and its marker lit, so they do not yet find this
    // one taken.
    correctClickEvent();
    // The place among the siblings stands for the position in the lists, so circles must be
    // siblings in list order, counted from 0.
    const int index = go->SiblingIndex();
    SetDepth(go, kTakenDepth);
    // The twin goes too, or a later deal could show the other colour at a taken position.
    if (twins.HasIndex(index)) SetDepth(twins[index], kTakenDepth);
    if (pressed && index < pressed->ChildCount()) pressed->Child(index)->SetActive(true);
    return true;
  };
  take(blueCircles, redCircles, pressedBlues, kBlue);
  take(redCircles, blueCircles, pressedReds, kRed);
}

void PzRandomClicks::ResetOnWrongClick() {
  // Depth is set on taken and untaken circles alike, so no record of the taken ones is needed.
  for (const Ref<Node>& circle : blueCircles) SetDepth(circle, kRestingDepth);
  for (const Ref<Node>& circle : redCircles) SetDepth(circle, kRestingDepth);
  const int markers = pressedBlues ? pressedBlues->ChildCount() : 0;
  for (int k = 0; k < markers; ++k) {
    pressedBlues->Child(k)->SetActive(false);
    if (pressedReds && k < pressedReds->ChildCount()) pressedReds->Child(k)->SetActive(false);
  }
}

}  // namespace game::kit
