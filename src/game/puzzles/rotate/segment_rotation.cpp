/*
 * Runs two puzzles whose parts turn one step per selection. Set-up works out the step and gives
 * each part's ReactionObject records that call SelectPart with the part's index. A selection sets
 * blocking, starts the turn and checks for the win straight away. EndMove opens selection again,
 * except after a win in PzRotateMinigame. In both puzzles a win ends in the Finish of
 * MinigameController.
 */
#include "game/puzzles/rotate/segment_rotation.h"

#include "game/level/minigames/minigame_controller.h"
#include "game/level/objects/clickable_object.h"
#include "game/level/reactions/reaction_object.h"
#include "game/puzzles/rotate/segment_rules.h"

namespace game::kit {

using level::ClickEventObject;
using level::MinigameController;
using level::ReactionObject;

void SegmentPuzzle::Describe(Type<SegmentPuzzle>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(enableOnStart), FIELD(rotationSegments), FIELD(angle), FIELD(partsVA))
      .Operations(OPERATION(EnableMinigame));
}

void SegmentPuzzle::OnCreate() {
  if (enableOnStart) EnableMinigame();
}

// A second set-up adds the records again, and each id then selects its part twice.
void SegmentPuzzle::EnableMinigame() {
  // Whatever angle was configured is replaced here: 8 segments give 45.
  angle = static_cast<float>(segments::Step(rotationSegments));
  Blocking() = false;
  // Stops at the first index without a node, so an empty entry in the list also leaves out the
  // parts behind it.
  for (int index = 0; PartNode(index); ++index) {
    const Ref<Node> part = PartNode(index);
    if (!part->Get<ReactionObject>()) {
      LogError("PZ: Every part of puzzle must have reaction object attached. Please check {}",
               part->name);
      // Parts before this one keep their records, and SetUp below still runs.
      break;
    }
    AddRecords(part, index);
  }
  SetUp();
}

void SegmentPuzzle::AddRecords(const Ref<Node>& part, int index) {
  level::PzEvent select;
  select.eventToInvoke.Add(this, [this, index] { SelectPart(index); });
  for (const auto type : {level::CompletionType::Undone, level::CompletionType::Normal}) {
    ReactionObject::ReactionEvent& record =
        part->Get<ReactionObject>()->reactionEvents.emplace_back();
    record.reactionId = "part" + PartNumber(index);
    record.completionType = type;
    record.reactionType = ReactionObject::ReactionType::PzEvent;
    record.pzEvent = select;
  }
}

// Runs `place` one frame ahead of the share it is given: over 0.25 seconds with frames of 0.05, a
// share of 0 is placed as 0.2. A duration of 0 goes straight to the end, which also avoids the
// division.
void SegmentPuzzle::TurnFromNow(const Ref<Node>& part, Vec3 target, float seconds,
                                std::function<void(float)> place, std::function<void()> arrived) {
  const auto ahead = [=](float share, Vec3) {
    place(seconds > 0 ? Clamp01(share + DeltaTime() / seconds) : 1);
  };
  MovePiece(part, target, seconds, ahead, std::move(arrived));
}

void PzPuzzleRotate::Describe(Type<PzPuzzleRotate>& type) {
  type.Base<SegmentPuzzle>()
      .Fields(FIELD(rotationDuration), FIELD(parts), FIELD(onSelect), FIELD(onSwap))
      .Operations(OPERATION(DisableMinigame), OVERLOAD(SelectPart, void(int)),
                  OVERLOAD(SelectPart, void(Ref<Node>)), OPERATION(CompleteMinigame))
      .Expects([](const PzPuzzleRotate& self, Expectations& expect) {
        for (int index = 0; index < self.parts.Count(); ++index) {
          expect.Uses(level::kReactionIds, "part" + self.PartNumber(index));
        }
      });
}

// The null given here is also what ends the loops in EnableMinigame and WinCheck.
Ref<Node> PzPuzzleRotate::PartNode(int index) const {
  return parts.HasIndex(index) && parts[index] ? parts[index]->node : nullptr;
}

std::string PzPuzzleRotate::PartNumber(int index) const {
  return segments::PartNumber(index, false);
}

void PzPuzzleRotate::SelectPart(int index) {
  Log("1");
  if (const Ref<Node> part = PartNode(index)) {
    if (blocking) return;
    onSelect.InvokeEvents();
    Log("2");
    Turn(part);
    WinCheck();
  }
}

void PzPuzzleRotate::SelectPart(Ref<Node> go) {
  if (blocking || !go) return;
  onSelect.InvokeEvents();
  Turn(go);
  WinCheck();
}

// The position target is where the part already stands, so the move only supplies the timing.
// Blending Euler angles instead of rotations keeps the full way round: a step of 360 is a whole
// circle, not a standstill. On arrival the target is set exactly.
void PzPuzzleRotate::Turn(const Ref<Node>& part) {
  blocking = true;
  const Vec3 start = part->Euler();
  const Vec3 target = start + Vec3(0, 0, static_cast<float>(RoundToInt(angle)));
  onSwap.InvokeEvents();
  TurnFromNow(
      part, part->Position(), rotationDuration,
      [=](float share) { part->SetEuler(start + (target - start) * share); },
      [=] { part->SetEuler(target); });
}

void PzPuzzleRotate::WinCheck() {
  List<float> angles;
  List<int> upright;
  for (int index = 0; PartNode(index); ++index) {
    angles.Add(PartNode(index)->LocalAngle());
    upright.Add(0);
  }
  // FinishOnce is asked last, so it is not reached while a part is still off zero.
  if (segments::AllAt(angles, upright) && FinishOnce()) CompleteMinigame();
}

void PzPuzzleRotate::CompleteMinigame() {
  Log("PZ: Finished minigame puzzle rotate.");
  MinigameController::instance->Finish();
}

void PzRotateMinigame::RotatePart::Describe(Type<RotatePart>& type) {
  type.Fields(FIELD(obj), FIELD(correctAngle), FIELD(rotationCenter));
}

void PzRotateMinigame::Describe(Type<PzRotateMinigame>& type) {
  type.Base<SegmentPuzzle>()
      .Fields(FIELD(rotationSpeed), FIELD(parts))
      .Operations(OPERATION(SelectPart), OPERATION(CompleteMinigame))
      .Expects([](const PzRotateMinigame& self, Expectations& expect) {
        for (int index = 0; index < self.parts.Count(); ++index) {
          expect.Uses(level::kReactionIds, "part" + self.PartNumber(index));
        }
      });
}

Ref<Node> PzRotateMinigame::PartNode(int index) const {
  return parts.HasIndex(index) && parts[index].obj ? parts[index].obj->node : nullptr;
}

std::string PzRotateMinigame::PartNumber(int index) const {
  return segments::PartNumber(index, true);
}

void PzRotateMinigame::SelectPart(int index) {
  if (blocking || !PartNode(index)) return;
  Turn(parts[index]);
  WinCheck();
}

// In whole degrees a frame, about the centre; the last step lands on the whole step exactly.
void PzRotateMinigame::Turn(const RotatePart& turned) {
  blocking = true;
  const Ref<Node> part = turned.obj->node;
  const Vec3 centre = turned.rotationCenter ? turned.rotationCenter->Position() : part->Position();
  const Vec3 start = part->Position();
  const Quat startRotation = part->Rotation();
  // Each placement is worked out from the start pose, not from the one before, so rounding does
  // not build up over the frames.
  const auto carried = [=](float degrees) {
    const Quat turn = TurnZ(-degrees);
    return std::pair{centre + turn * (start - centre), turn * startRotation};
  };
  const float whole = angle;
  // The frame time at the start fixes the step for the whole turn. At 0.016 seconds, angle 45 and
  // speed 10 it is 7 degrees, which takes 7 frames; the last would reach 49 and is held at 45.
  const float step = static_cast<float>(segments::FrameStep(DeltaTime(), whole, rotationSpeed));
  const int frames = CeilToInt(whole / step);  // none when no time passes
  const auto [end, endRotation] = carried(whole);
  TurnFromNow(
      part, end, frames * DeltaTime(),
      [=](float share) {
        const auto [at, rotation] = carried(std::min(whole, step * RoundToInt(share * frames)));
        part->SetPosition(at);
        part->SetRotation(rotation);
      },
      [=] { part->SetRotation(endRotation); });
}

void PzRotateMinigame::WinCheck() {
  List<float> angles;
  List<int> correct;
  for (const RotatePart& part : parts) {
    // An entry without an object stays in as angle 0, so both lists keep the order of `parts`.
    angles.Add(part.obj ? part.obj->node->LocalAngle() : 0);
    correct.Add(part.correctAngle);
  }
  if (won || parts.empty() || !segments::AllAt(angles, correct)) return;
  // Set before the spin, so that EndMove leaves blocking on when the spin is over.
  won = true;
  blocking = true;
  // The closing spin, one degree short of a whole turn.
  angle = 359;
  rotationSpeed = 0.5f;
  for (const RotatePart& part : parts) {
    if (part.obj) Turn(part);
  }
  // The spins have only just begun here; finishing does not wait for them.
  if (FinishOnce()) CompleteMinigame();
}

void PzRotateMinigame::CompleteMinigame() {
  Log("PZ: Finished minigame rotate.");
  MinigameController::instance->Finish();
}

}  // namespace game::kit
