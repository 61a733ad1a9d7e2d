/*
 * Turns a tapped piece to face its next target, and works out from that which pieces are placed,
 * which beams show and whether all is solved. PointingRules keeps the index each piece faces and
 * answers what is correct, while the records hold the nodes, the events and a stored count of
 * right dependants; both share the same indexes. A tap goes through RotateObject, which advances
 * the pointer, turns the node, plays placement events, recounts dependencies, redraws the beams
 * and tests for the finish, in that order. OnStart has to build the rules first, since the later
 * steps read them.
 */
#include "game/puzzles/rotate/light_reflection.h"

#include "game/level/minigames/minigame_controller.h"

namespace game::kit {

using level::MinigameController;

void PzLightReflection::RotatableObject::Describe(Type<RotatableObject>& type) {
  type.Fields(FIELD(rotatableObject), FIELD(lookAtPositions), FIELD(correctLookAt),
              FIELD(currentlyLookingAt), FIELD(correctDepenencies), FIELD(lookAtCount),
              FIELD(onCorrectPlacement), FIELD(onWronfPlacement), FIELD(dependants), FIELD(beam));
}

void PzLightReflection::Describe(Type<PzLightReflection>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(objectsToRotate), FIELD(finishEvents), FIELD(onClick), FIELD(onRotate),
              FIELD(beamLength))
      .Operations(OPERATION(SetRotation), OPERATION(CheckDependencies), OPERATION(CheckState),
                  OPERATION(CheckIFinished), OPERATION(CheckOtherObjectPosition),
                  OPERATION(CheckAllOtherObjectsPositions), OPERATION(FinishMinigame));
}

int PzLightReflection::IndexOf(const Ref<Node>& go) const {
  // An empty node gives -1 even when some record has no node of its own, so an empty dependant
  // counts as not right.
  for (int index = 0; go && index < objectsToRotate.Count(); ++index) {
    if (objectsToRotate[index].rotatableObject == go) return index;
  }
  return -1;
}

// Each record is set up in turn, and the dependencies are counted again before each.
void PzLightReflection::OnStart() {
  List<PointingRules::Pointer> pointers;
  for (const RotatableObject& each : objectsToRotate) {
    List<int> dependants;
    for (const Ref<Node>& dependant : each.dependants) dependants.Add(IndexOf(dependant));
    pointers.Add({each.lookAtPositions.Count(), each.lookAtPositions.IndexOf(each.correctLookAt),
                  std::move(dependants)});
  }
  // Built whole before the next loop, because CheckDependencies there asks about all the records
  // at once.
  pointing = PointingRules(std::move(pointers));
  for (RotatableObject& each : objectsToRotate) {
    each.lookAtCount = 0;
    each.correctDepenencies = 0;
    // This runs once per record, so with three records, one that has dependants plays its event
    // three times at the start.
    CheckDependencies();
    if (each.lookAtPositions.empty()) {
      LogError("PZ: {} has nothing to look at",
               each.rotatableObject ? each.rotatableObject->name : "");
      continue;
    }
    each.currentlyLookingAt = each.lookAtPositions[0];
    SetRotation(each.rotatableObject, each.currentlyLookingAt);
  }
  // Drawn last, because a beam runs to currentlyLookingAt, which the loop above fills in.
  DrawBeams();
}

void PzLightReflection::Pressed(Vec3, const Hit& hit) {
  const int index = core::IndexOfHit(
      objectsToRotate, hit, [](const RotatableObject& each) { return each.rotatableObject; });
  if (index < 0) return;
  onClick.InvokeEvents();
  onRotate.InvokeEvents();
  RotateObject(index);
}

void PzLightReflection::RotateObject(int index) {
  RotatableObject& turned = objectsToRotate[index];
  if (turned.lookAtPositions.empty()) return;
  pointing.Advance(index);
  turned.lookAtCount = pointing.Current(index);
  // The index stays in range as long as lookAtPositions keeps the length that OnStart gave to the
  // rules.
  turned.currentlyLookingAt = turned.lookAtPositions[turned.lookAtCount];
  SetRotation(turned.rotatableObject, turned.currentlyLookingAt);
  // This uses the count stored by the previous CheckDependencies and judges the piece's own facing
  // too, whereas the recount after it looks at dependants alone. A tapped piece that faces wrong
  // while all its dependants are right therefore plays onWronfPlacement and then
  // onCorrectPlacement.
  CheckPosition(index);
  CheckDependencies();
  DrawBeams();
  CheckIFinished();
}

void PzLightReflection::SetRotation(Ref<Node> go, Ref<Node> target) {
  if (!go || !target) return;
  const Vec3 d = Normalized(target->Position() - go->Position());
  // The art points along +y, which stands at 90 degrees, hence the subtraction: a target straight
  // to the right is at angle 0 and gives -90, one straight above gives 0. Depth plays no part.
  go->SetEuler({0, 0, AngleOf({d.x, d.y}) - 90});
}

void PzLightReflection::CheckPosition(int index) {
  const RotatableObject& each = objectsToRotate[index];
  Play(pointing.IsPlaced(index, each.correctDepenencies) ? each.onCorrectPlacement
                                                         : each.onWronfPlacement);
}

// Plays again, at every call, the events of each record with dependants, by them alone.
void PzLightReflection::CheckDependencies() {
  for (int index = 0; index < objectsToRotate.Count(); ++index) {
    RotatableObject& each = objectsToRotate[index];
    each.correctDepenencies = pointing.CorrectDependants(index);
    if (each.dependants.empty()) continue;
    const bool all = each.correctDepenencies == each.dependants.Count();
    Play(all ? each.onCorrectPlacement : each.onWronfPlacement);
  }
}

bool PzLightReflection::CheckState(Ref<Node> go) const {
  // Only the piece's own facing counts here, not its dependants; a node that is in no record gives
  // false.
  const int index = IndexOf(go);
  return index >= 0 && pointing.FacesCorrect(index);
}

// Reports each time that it finds the puzzle solved; the minigame ends the first time.
void PzLightReflection::CheckIFinished() {
  if (!pointing.IsSolved()) return;
  // After the win, three more taps on a piece with three targets bring it round and play these
  // events again, while FinishOnce keeps the minigame from being ended twice.
  PlayFinishEvents();
  if (FinishOnce()) {
    const auto minigame = WonMinigame();
    if (minigame && minigame->isActive) MinigameController::instance->SetEndFinish(minigame);
  }
}

void PzLightReflection::CheckOtherObjectPosition(Ref<Node> go) {
  if (const int index = IndexOf(go); index >= 0) CheckPosition(index);
}

void PzLightReflection::CheckAllOtherObjectsPositions(Ref<Node> go) {
  for (int index = 0; index < objectsToRotate.Count(); ++index) {
    // A node that is in no record excludes nothing, so then every record is checked.
    if (objectsToRotate[index].rotatableObject != go) CheckPosition(index);
  }
}

void PzLightReflection::FinishMinigame(bool includeEvents) {
  MinigameController& minigames = *MinigameController::instance;
  if (!minigames.IsMiniGameActive()) return;
  // The result is not needed; the call marks the puzzle finished, so a later CheckIFinished does
  // not end the minigame again.
  FinishOnce();
  if (includeEvents) PlayFinishEvents();
  minigames.Finish();
}

void PzLightReflection::Play(const level::EventToInvoke& event) {
  if (!event.eventToTrigger.IsEmpty()) Start(CallAfter(event.delayTime, event.eventToTrigger));
}

// Each beam is stretched from its piece's middle to the middle of what the piece faces.
void PzLightReflection::DrawBeams() {
  for (int index = 0; index < objectsToRotate.Count(); ++index) {
    const RotatableObject& each = objectsToRotate[index];
    if (!each.beam) continue;
    // Counted afresh, not read from the record. A piece without dependants compares 0 with 0 and
    // so counts as reached.
    const bool reached = pointing.CorrectDependants(index) == each.dependants.Count();
    const Ref<Node>& from = each.rotatableObject;
    const Ref<Node>& to = each.currentlyLookingAt;
    const bool shown = reached && from && to;
    each.beam->SetActive(shown);
    if (!shown) continue;
    // The beam is the piece's child, so world distance is divided by the piece's scale. At
    // distance 6 and scale 2 the length is 3 and the beam's middle sits at local y 1.5; with a
    // beamLength of 1.5 its y scale becomes 2. A scale of zero or less is taken as 1, and
    // beamLength must not be zero.
    const float scale = from->LossyScale().y;
    const float length = Length(to->Position() - from->Position()) / (scale > 0 ? scale : 1);
    const Vec3 at = each.beam->LocalPosition();
    each.beam->SetLocalPosition({at.x, length / 2, at.z});
    each.beam->SetLocalScale({each.beam->LocalScale().x, length / beamLength, 1});
  }
}

void PzLightReflection::PlayFinishEvents() {
  // The events are started together, each with its own delay, not one after another.
  for (const level::EventToInvoke& each : finishEvents) Play(each);
}

}  // namespace game::kit
