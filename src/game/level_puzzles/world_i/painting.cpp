/*
 * Lets the player carry a brush from a paint to the picture until all three colours are laid on.
 * Holding casts at the brush's tip, Touch turns what it meets into a taken paint or a stroke, and
 * PaintRules decides whether that counts before a reaction is raised. The win rests on the child
 * nodes being active and not on the rules alone, so AwaitParts goes on checking after the last
 * stroke. The flag mg_finished shuts out input, while mgFinished marks the end and prevents a
 * second win.
 */
#include "game/level_puzzles/world_i/painting.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/level/reactions/reaction_controller.h"

namespace game::world_i {
namespace {

// An index here is also one into Paints() and Looks(), so the three must keep the same order.
constexpr std::array<std::string_view, PaintRules::kColours> kColourNames = {"green", "pink",
                                                                             "white"};

void Raise(std::string_view colour, std::string_view what) {
  // Pink laid on the picture raises "pink_paint_finished".
  level::ReactionController::instance->InvokeReaction(fmt::format("{}_{}", colour, what));
}

}  // namespace

bool PaintRules::Take(int colour) {
  if (active[colour] || finished[colour]) return false;
  // The brush holds one colour at a time, so taking another drops the one before, even if
  // unpainted.
  active = {};
  active[colour] = true;
  return true;
}

std::optional<int> PaintRules::Paint() {
  for (int colour = 0; colour < kColours; ++colour) {
    if (active[colour] && !finished[colour]) {
      // The colour stays active but now counts as finished, so moving on over the picture paints
      // nothing more until another paint is taken.
      finished[colour] = true;
      return colour;
    }
  }
  return std::nullopt;
}

bool PaintRules::AllPainted() const { return std::ranges::all_of(finished, std::identity{}); }

PaintMGController::PaintMGController()
    : LevelPuzzle({.id = "Cell_I1_painting", .exitDelay = 0.45f, .logs = kLogSkipLoudly}) {}

void PaintMGController::Describe(Type<PaintMGController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(greenPaint), FIELD(pinkPaint), FIELD(whitePaint), FIELD(painting),
              FIELD(greenBrush), FIELD(pinkBrush), FIELD(whiteBrush), FIELD(mainBrush),
              FIELD(layerMask), FIELD(offestMouse), FIELD(mgFinished))
      .Operations(OPERATION(MG_Finished), OPERATION(CheckGameFinished))
      .Expects([](const PaintMGController&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::I1PaintBrush});
        for (const std::string_view colour : kColourNames) {
          for (const std::string_view what : {"color_taken", "paint_finished"}) {
            expect.Offers(level::kReactionIds, fmt::format("{}_{}", colour, what));
          }
        }
      });
}

void PaintMGController::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (mg_finished) return;
  Log("Pressed: {}", HitName(hit));
  if (!hit || hit.GetNode() != mainBrush) return;
  BlockExit();
  holding = true;
  drag.Grab(mainBrush, position);
  PlaySound(SoundItem::C2LockButton);
}

void PaintMGController::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (mg_finished) return;
  const Vec2 tip = Vec2(core::FingerAt(position)) + offestMouse;
  if (holding) {
    // The carried brush takes no touches until PutBack makes it touchable again.
    SetTouchable(*mainBrush, false);
    ShowBrushAt(*mainBrush, Vec3(tip, 0));
  }
  // With no direction, the cast tests just the point under the tip.
  const Hit touched = CastRay(tip, Vec2(0), kUnlimited, {.layerMask = layerMask});
  if (!touched) return;
  Log("hit2D: {}", HitName(touched));
  Touch(touched.GetNode());
  if (paints.AllPainted() && !mgFinished) CheckGameFinished();
}

void PaintMGController::Touch(const Ref<Node>& touched) {
  const int paint = Paints().IndexOf(touched);
  if (paint >= 0 && paints.Take(paint)) {
    Raise(kColourNames[paint], "color_taken");
    ShowLook(paint);
    PlaySound(SoundItem::E3Correct);
  } else if (touched == painting) {
    if (const std::optional<int> painted = paints.Paint()) {
      Raise(kColourNames[*painted], "paint_finished");
      PlaySound(SoundItem::I1PaintBrush);
      ShowLook(-1);
      // The reaction may show the last part some frames later, when the finger is already up and
      // Holding no longer checks.
      if (paints.AllPainted()) Start(AwaitParts());
    }
  }
}

void PaintMGController::ShowLook(int colour) const {
  const List<Ref<Node>> looks = Looks();
  // A colour of -1 matches no look and so hides them all.
  for (int look = 0; look < looks.Count(); ++look) {
    if (looks[look]) looks[look]->SetActive(look == colour);
  }
}

// The brush goes back to its place; the paint that it took is still taken.
void PaintMGController::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (mg_finished) return;
  Log("Released: {} : {}", HitName(hit), BoolText(isClick));
  PutBack();
  FreeExitSoon();
}

void PaintMGController::PutBack() {
  // A release, a closing and a skip all come here, and clearing the flag makes a repeated call do
  // nothing.
  if (!std::exchange(holding, false)) return;
  mainBrush->SetPosition(drag.Home());
  SetTouchable(*mainBrush, true);
  ShowLook(-1);
}

void PaintMGController::OnEnable() {
  LevelPuzzle::OnEnable();
  // Takes up the wait again if the puzzle was closed after the last stroke but before the win.
  if (paints.AllPainted() && !mgFinished) Start(AwaitParts());
}

Routine PaintMGController::AwaitParts() {
  while (!mgFinished && !IsOver()) {
    co_await NextFrame();
    CheckGameFinished();
  }
}

void PaintMGController::OnDisable() {
  LevelPuzzle::OnDisable();
  PutBack();
}

void PaintMGController::OnSkipped() {
  // Set first, so that a running AwaitParts ends without a win.
  mgFinished = true;
  PutBack();
  mainBrush->SetActive(false);
}

void PaintMGController::CheckGameFinished() {
  bool won = true;
  // Every child counts as a painted part, so any other node placed here would have to be active
  // too before the puzzle could be won.
  for (const Ref<Node>& part : node->Children()) won = won && part->IsActive();
  Log("Check GAME FINISHED : {}", BoolText(won));
  if (!won || mgFinished) return;
  // Both Holding and AwaitParts can get here, so the flag is set before Win to keep it to one
  // call.
  mgFinished = true;
  mainBrush->SetActive(false);
  Win();
}

}  // namespace game::world_i
