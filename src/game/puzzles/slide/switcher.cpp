/*
 * Runs two tap puzzles on scene nodes and leaves their decisions to SliderRules and
 * SymbolEntryRules. In both, OnStart builds the rules from the fields, so it must come before the
 * first tap; Pressed finds what was hit, the rules take the step, and the fields are brought up to
 * date with them. MovePiece then shows the change. PzSwitcher lets a slider be tapped again during
 * its move, while PzTapRotateSubmit shuts canClick until the dial's move ends or the entry is
 * dealt with.
 */
#include "game/puzzles/slide/switcher.h"

#include "engine/physics/collider.h"
#include "game/level/input/input_manager.h"
#include "game/level/reactions/reaction_controller.h"

namespace game::kit {

using level::InputManager;

void PzSwitcher::Switcher::Describe(Type<Switcher>& type) {
  type.Fields(FIELD(coll), FIELD(obj), FIELD(startPos), FIELD(endPos), FIELD(finalSegment),
              FIELD(segments), FIELD(animationDuration), FIELD(eventsOnSegment), FIELD(currSegment),
              FIELD(moveSeg));
}

void PzSwitcher::Describe(Type<PzSwitcher>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(switchers), FIELD(onClick), FIELD(direction))
      .Operations(OPERATION(OnTap), OPERATION(CallReactionOnClick), OPERATION(CheckWin),
                  OPERATION(CompleteMinigame));
}

void PzSwitcher::OnStart() {
  List<SliderRules::Slider> tracks;
  targets.clear();
  for (const Switcher& each : switchers) {
    tracks.Add({each.segments, each.finalSegment, each.currSegment});
    // A slider without obj still gets an entry, because targets, the rules' tracks and switchers
    // share one index.
    targets.Add(each.obj ? each.obj->LocalPosition() : Vec3());
  }
  sliders = SliderRules(std::move(tracks), direction);
}

void PzSwitcher::Pressed(Vec3 position, const Hit& hit) {
  if (!canPlay) return;
  KitPuzzle::Pressed(position, hit);
  const Ref<Node> hitNode = hit ? hit.GetNode() : nullptr;
  for (int index = 0; hitNode && index < switchers.Count(); ++index) {
    // The search goes on after a match, so switchers that share a collider all move at one tap.
    if (switchers[index].coll && switchers[index].coll->node == hitNode) OnTap(index);
  }
}

void PzSwitcher::OnTap(int index) {
  if (index < 0 || index >= switchers.Count()) return;
  CallReactionOnClick();
  MoveObj(index);
}

void PzSwitcher::CallReactionOnClick() {
  for (const PzEvent& event : onClick.events) {
    for (const std::string& id : event.reactionId) {
      level::ReactionController::instance->InvokeReaction(id);
    }
  }
}

// A tap during a move sets off from where the slider is, for a step beyond that move's end, so
// that it never leaves the steps of its track.
void PzSwitcher::MoveObj(int index) {
  Switcher& slider = switchers[index];
  const int way = sliders.Tap(index);
  slider.currSegment = sliders.Current(index);
  direction = sliders.IsUp();
  if (slider.currSegment >= 0 && slider.currSegment < slider.eventsOnSegment.Count()) {
    slider.eventsOnSegment[slider.currSegment]();
  }
  const Ref<Node> piece = slider.obj;
  // Without a node there is no move whose end could bring a check, so it is made here.
  if (!piece) return CheckWin();
  const Vec3 from = IsMoving(*piece) ? targets[index] : piece->LocalPosition();
  // The track gives only the size of the step, and way its sign: heights 0 and 3 with 3 segments
  // make 1 a tap, whichever of the two is the start.
  const float step =
      slider.segments > 0 ? std::abs(slider.startPos.y - slider.endPos.y) / slider.segments : 0;
  targets[index] = from + Vec3(0, way * step, 0);
  MovePiece(piece, piece->Parent()->ToWorld(targets[index]), slider.animationDuration,
            core::Straight(piece, piece->Position()));
}

// Nothing is latched: the sliders still move once it is won, but it wins once.
void PzSwitcher::CheckWin() {
  if (sliders.IsSolved()) CompleteMinigame();
}

void PzTapRotateSubmit::SymbolsAndRotation::Describe(Type<SymbolsAndRotation>& type) {
  type.Fields(FIELD(symbol), FIELD(symbolRotationPos));
}

void PzTapRotateSubmit::Describe(Type<PzTapRotateSubmit>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(rotateObject), FIELD(submitButton), FIELD(positionCounter),
              FIELD(rotationMoveTime), FIELD(canClick), FIELD(submitBlockClickDuration),
              FIELD(incorrectBlockClickDuration), FIELD(symbolsAndRotation),
              FIELD(correctSymbolCode), FIELD(currentCode), FIELD(submitEvent),
              FIELD(submitCounter), FIELD(completed), FIELD(incorrect), FIELD(onClick),
              FIELD(onSubmit))
      .Operations(OPERATION(SubmitSymbol));
}

void PzTapRotateSubmit::OnStart() {
  List<std::string> symbols;
  for (const SymbolsAndRotation& each : symbolsAndRotation) symbols.Add(each.symbol);
  // The number of submit events sets the code's length, not correctSymbolCode: with four events
  // the fourth entry completes the code.
  entry =
      SymbolEntryRules(std::move(symbols), submitEvent.Count(), correctSymbolCode, positionCounter);
}

void PzTapRotateSubmit::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canClick || !canPlay || !hit) return;
  const Ref<Node> hitNode = hit.GetNode();
  // The empty test matters because Turn gives -1 for a dial without symbols, and that would then
  // index the list.
  if (rotateObject && hitNode == rotateObject && !symbolsAndRotation.empty()) {
    canClick = false;
    onClick.InvokeEvents();
    positionCounter = entry.Turn();
    BlockInputForMove();
    RotateTo(symbolsAndRotation[positionCounter].symbolRotationPos);
  }
  if (submitButton && hitNode == submitButton) {
    canClick = false;
    onSubmit.InvokeEvents();
    SubmitSymbol();
  }
}

// From the angle it shows to the symbol's, the shorter way round.
void PzTapRotateSubmit::RotateTo(float symbolRotationPos) {
  const Ref<Node> dial = rotateObject;
  const Quat start = dial->LocalRotation(), end = TurnZ(symbolRotationPos);
  // The destination is where the dial already is, so the move only times the turn; the last
  // function sets the end angle exactly.
  MovePiece(
      dial, dial->Position(), rotationMoveTime,
      [=](float share, Vec3) { dial->SetLocalRotation(Lerp(start, end, share)); },
      [=] { dial->SetLocalRotation(end); });
}

void PzTapRotateSubmit::SubmitSymbol() {
  // Read before Submit, which counts from 0 again on the last entry: with four events the fourth
  // entry reads 3 here and raises event 3, and submitCounter then becomes 0.
  const int submission = entry.Submitted();
  const bool complete = entry.Submit() == SymbolEntryRules::Outcome::Complete;
  currentCode = entry.Entered();
  if (submission < submitEvent.Count()) submitEvent[submission].InvokeEvents();
  CheckWin(complete);
  submitCounter = entry.Submitted();
}

void PzTapRotateSubmit::CheckWin(bool complete) {
  if (!complete) {
    // An entry turns no dial, so there is no EndMove to open canClick again; it is done here, and
    // the timed block holds off the next press.
    canClick = true;
    InputManager::instance->DisableInputsForDuration(submitBlockClickDuration);
    return;
  }
  Log("Ima ih 4");
  if (entry.Judge() == SymbolEntryRules::Outcome::Right) {
    canClick = false;
    canPlay = false;
    Log("Tacan je");
    return Win(&completed);
  }
  currentCode = entry.Entered();
  Log("Netacan je");
  incorrect.InvokeEvents();
  InputManager::instance->DisableInputsForDuration(incorrectBlockClickDuration);
  canClick = true;
}

}  // namespace game::kit
