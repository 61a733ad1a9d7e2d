/*
 * Lets the player cover dots with a limited number of straight lines, in two stages. A line is
 * drawn by a drag or by two taps, and using up the stage's last line sets off the check. Success
 * leads from the first stage to the second, or wins; failure blinks the missed dots and then wipes
 * the lines. The number of used lines picks the line to draw and the attempts still shown, and
 * ResetLines brings it back to 0. Apart from this, routines fade the lines in when the puzzle is
 * enabled and out when its close-up closes.
 */
#include "game/level_puzzles/world_j/line_puzzle.h"

#include "game/level/minigames/minigame_controller.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_j {
namespace {

constexpr float kHoldSeconds = 0.2f;  // from a press until a drag moves the line's end
constexpr float kClickReach = 0.2f;   // a second tap nearer its line's start draws nothing
constexpr float kNextStageSeconds = 0.5f;
constexpr float kWipeSeconds = 1;
constexpr float kFadeSeconds = 0.2f;
constexpr float kFadeInDelaySeconds = 0.2f;
constexpr float kSettleSeconds = 0.5f;  // after the fade in, the colours are set once more

Vec2 Flat(Vec3 point) { return {point.x, point.y}; }

}  // namespace

void PuzzlePoints_J_1::Describe(Type<PuzzlePoints_J_1>& type) {
  type.Fields(FIELD(onLine))
      .Operations(OPERATION(SetPointState), OPERATION(PlayAnimIfNeeded))
      .Expects([](const PuzzlePoints_J_1&, Expectations& expect) { expect.Children(1); });
}

// Relies on `onLine` being up to date, so CheckGameFinished marks the covered dots before it calls
// this.
void PuzzlePoints_J_1::PlayAnimIfNeeded() {
  if (!onLine) Start(BlinkError(node->Child(0)));
}

PuzzleMGController_J_1::PuzzleMGController_J_1()
    : LevelPuzzle({.id = "Cell_J1_lines", .exitDelay = 0.1f, .logs = kLogSkipLoudly}) {}

void PuzzleMGController_J_1::Describe(Type<PuzzleMGController_J_1>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(lineRenderesHolder), FIELD(ZPos), FIELD(points_mg_1), FIELD(points_mg_2),
              FIELD(attemps_mg_1), FIELD(attemps_mg_2), FIELD(mg_1_active), FIELD(mg_2_active),
              FIELD(mg_1_bckg), FIELD(mg_2_bckg), FIELD(tolerance), FIELD(attempsHolder),
              FIELD(activateHolding), FIELD(border), FIELD(startColor), FIELD(endColor),
              FIELD(lineCounter))
      .Operations(OPERATION(CheckForHolding), OPERATION(EnableGame2), OPERATION(ResetLines),
                  OPERATION(FadeOutLineRenderer))
      .Expects([](const PuzzleMGController_J_1& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::J2WrongCombination});
        // Both stages draw with the same lines and attempt markers, so there must be enough for
        // the larger limit: limits of 3 and 5 need five of each.
        const int most = std::max(self.attemps_mg_1, self.attemps_mg_2);
        if (self.lineRenderesHolder.Count() < most)
          expect.Mistake("fewer lines than a stage draws");
        expect.Children(self.attempsHolder.Get(), most);
      });
}

void PuzzleMGController_J_1::SetUp() {
  mg_1_active = true;
  mg_2_active = false;
  if (mg_1_bckg) mg_1_bckg->SetActive(true);
  if (mg_2_bckg) mg_2_bckg->SetActive(false);
  SetUpAttemps(0, attemps_mg_1);
}

void PuzzleMGController_J_1::OnEnable() {
  LevelPuzzle::OnEnable();
  zone = node->GetAbove<level::ZoomZoneClickObject>();
  // Registered under `this`, so that OnDisable can take it off again; without that, enabling the
  // puzzle twice would leave two handlers. A puzzle outside such a zone goes without.
  if (zone) zone->OnZoomZoneClosed.Add(this, [this] { FadeOutLineRenderer(); });
  Start(ResetLineRenderer());
}

void PuzzleMGController_J_1::OnDisable() {
  LevelPuzzle::OnDisable();
  if (zone) zone->OnZoomZoneClosed.RemoveAll(this);
}

// Gives a point in the space of this node, at the fixed depth ZPos, so that ends drawn at
// different times lie in one plane.
Vec3 PuzzleMGController_J_1::BoardPoint(Vec3 screenPosition) const {
  Vec3 point = node->ToLocal(core::FingerAt(screenPosition));
  point.z = ZPos;
  return point;
}

bool PuzzleMGController_J_1::InsideBorder(Vec3 screenPosition) const {
  // Without a border no point is inside, and no line can be begun.
  return border && border->Contains(Flat(core::FingerAt(screenPosition)));
}

// The lines keep their points in their own space, so that they move and grow with the close-up.
void PuzzleMGController_J_1::SetEnd(int index, Vec3 boardPoint) {
  const Vec3 point = current_lineRenderer->node->ToLocal(node->ToWorld(boardPoint));
  // Missing points up to `index` are filled with the new one. Setting end 1 of an empty line would
  // therefore set its start too, which is why Holding turns empty lines away.
  List<Vec3>& positions = current_lineRenderer->positions;
  while (positions.Count() <= index) positions.Add(point);
  positions[index] = point;
}

// Undoes the conversion of SetEnd: the ends come back in the board's space, without depth, where
// they can be compared with dots and taps. A line not yet drawn gives an empty result.
LineRules::Line PuzzleMGController_J_1::EndsOf(const Ref<LineRenderer>& line) const {
  LineRules::Line ends;
  for (const Vec3& point : line->positions) {
    ends.push_back(Flat(node->ToLocal(line->node->ToWorld(point))));
  }
  return ends;
}

void PuzzleMGController_J_1::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  // A refused press moves no end: the hold after it would reach the thread drawn last.
  activateHolding = false;
  Cancel(&PuzzleMGController_J_1::CheckForHolding);
  if (!InsideBorder(position)) return;
  // All the lines may be used up for a moment, until a failed try is wiped.
  if (lineCounter >= lineRenderesHolder.Count()) return;
  BlockExit();
  current_lineRenderer = lineRenderesHolder[lineCounter];
  // A line that has its start keeps it. This is how a second tap ends the line that the first
  // began, and how a line let go outside the border is taken up again.
  if (current_lineRenderer->positions.empty()) {
    SetEnd(0, BoardPoint(position));
    current_lineRenderer->node->SetActive(true);
  }
  After(kHoldSeconds, &PuzzleMGController_J_1::CheckForHolding);
  PlaySound(SoundItem::C2LockButton);
}

void PuzzleMGController_J_1::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (!activateHolding || !current_lineRenderer || !InsideBorder(position)) return;
  // A drag begun beside the linen moves no end: the thread it would reach was wiped, or not yet
  // begun, and a stray end would become the start of its next turn.
  if (current_lineRenderer->positions.empty()) return;
  SetEnd(1, BoardPoint(position));
}

void PuzzleMGController_J_1::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (InsideBorder(position)) {
    const Vec3 end = BoardPoint(position);
    // One point means that the line has a start but no end, as after a tap. The first tap releases
    // close to the start it has just set and so leaves the line waiting; a second tap 1.5 away
    // sets the end and uses the line up.
    const bool started = current_lineRenderer && current_lineRenderer->positions.Count() == 1;
    if (isClick && started) {
      // A tap at the line's own start neither ends nor uses it up.
      if (Distance(EndsOf(current_lineRenderer)[0], Flat(end)) > kClickReach) {
        SetEnd(1, end);
        ChechAndAddNewLine();
      }
    } else {
      // A drag has set its end in Holding, so the line just has to be counted.
      ChechAndAddNewLine();
    }
  }
  FreeExitSoon();
  PlaySound(SoundItem::C2LockButton);
}

// The limit of the running stage, or 0 when neither is active, which makes ChechAndAddNewLine skip
// the check.
int PuzzleMGController_J_1::Limit() const {
  if (mg_1_active) return attemps_mg_1;
  if (mg_2_active) return attemps_mg_2;
  return 0;
}

void PuzzleMGController_J_1::ChechAndAddNewLine() {
  ++lineCounter;
  const int limit = Limit();
  if (limit == 0) return;
  // Equality, not "at least", lets the check run once in a try; the count has to go back to 0
  // before it can run again.
  if (lineCounter == limit) CheckGameFinished();
  SetUpAttemps(lineCounter, limit);
}

void PuzzleMGController_J_1::CheckGameFinished() {
  std::vector<Vec2> dots;
  // Dots and line ends are brought into the same flat space, so `tolerance` is measured in the
  // board's units whatever the size of the close-up.
  for (const Ref<Node>& dot : ActiveDots()) dots.push_back(Flat(node->ToLocal(dot->Position())));
  std::vector<LineRules::Line> lines;
  for (const Ref<LineRenderer>& line : lineRenderesHolder) lines.push_back(EndsOf(line));
  const std::vector<bool> covered = LineRules::Covered(dots, lines, tolerance);
  for (std::size_t i = 0; i < covered.size(); ++i) {
    // The results are in the order of `dots`, which was filled from ActiveDots(), so the same
    // index finds the dot again.
    if (covered[i]) ActiveDots()[static_cast<int>(i)]->Get<PuzzlePoints_J_1>()->onLine = true;
  }
  const bool success = LineRules::AllCovered(covered);
  Log("GAME FINISHED!!!! {}", BoolText(success));
  if (success && mg_1_active) {
    // The finished lines stay in view for half a second before the second stage clears them.
    After(kNextStageSeconds, &PuzzleMGController_J_1::EnableGame2);
  } else if (success) {
    Win();
  } else {
    for (const Ref<Node>& dot : ActiveDots()) dot->Get<PuzzlePoints_J_1>()->PlayAnimIfNeeded();
    // The wipe waits a second, during which the failed lines stay in view while the missed dots
    // blink.
    After(kWipeSeconds, &PuzzleMGController_J_1::ResetLines);
    PlaySound(SoundItem::J2WrongCombination);
  }
}

void PuzzleMGController_J_1::EnableGame2() {
  mg_1_active = false;
  mg_2_active = true;
  if (mg_1_bckg) mg_1_bckg->SetActive(false);
  if (mg_2_bckg) mg_2_bckg->SetActive(true);
  // Comes after the flags are switched, because ResetLines shows as many attempts as the stage now
  // active allows.
  ResetLines();
  PlaySound(SoundItem::E3Correct);
}

void PuzzleMGController_J_1::ResetLines() {
  for (const Ref<LineRenderer>& line : lineRenderesHolder) {
    // An empty line is what tells Pressed to set a new start.
    line->positions.clear();
    line->node->SetActive(false);
  }
  lineCounter = 0;
  SetUpAttemps(0, Limit());
  // The dots of both stages are cleared, so nothing marked in the first is carried into the
  // second.
  for (const auto* dots : {&points_mg_1, &points_mg_2}) {
    for (const Ref<Node>& dot : *dots) dot->Get<PuzzlePoints_J_1>()->onLine = false;
  }
}

void PuzzleMGController_J_1::SetUpAttemps(int counter, int limit) {
  if (!attempsHolder) return;
  for (int i = 0; i < attempsHolder->ChildCount(); ++i) {
    // With a limit of 5 and two lines used, children 0 to 2 stay visible. A count at or above the
    // limit hides them all.
    attempsHolder->Child(i)->SetActive(i < limit - counter);
  }
}

void PuzzleMGController_J_1::FadeOutLineRenderer() {
  Start(FadeLines(startColor, endColor, kFadeSeconds));
}

// Takes about 0.9 seconds in all: the delay, the fade from `endColor` to `startColor`, and the
// wait before the colour is set again.
Routine PuzzleMGController_J_1::ResetLineRenderer() {
  co_await Seconds(kFadeInDelaySeconds);
  co_await FadeLines(endColor, startColor, kFadeSeconds);
  co_await Seconds(kSettleSeconds);
  for (const Ref<LineRenderer>& line : lineRenderesHolder) line->SetColor(startColor);
}

Routine PuzzleMGController_J_1::FadeLines(Color from, Color to, float seconds) {
  // The share stays below 1: with frames of 0.08 seconds and a fade of 0.2, it is 0, 0.4 and 0.8,
  // and the line after the loop sets the exact final colour. A fade of 0 seconds skips the loop,
  // and with it the division.
  for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
    for (const Ref<LineRenderer>& line : lineRenderesHolder) {
      line->SetColor(Lerp(from, to, elapsed / seconds));
    }
    co_await NextFrame();
  }
  for (const Ref<LineRenderer>& line : lineRenderesHolder) line->SetColor(to);
}

}  // namespace game::world_j
