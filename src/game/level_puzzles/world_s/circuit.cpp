/*
 * Drags balls about a circuit board, keeps their wires stretched to fixed points, and wins when a
 * release finds no ball in the bad state. Each drag step moves and clamps the held ball, then
 * refreshes every ball, because moving one can carry its capacitor across another's wires. A
 * refresh lays out a ball's wires, judges them through CircuitRules and leaves the verdict in
 * collisionState, which both the outline colours and the win test read. Balls reach the shared
 * outline settings through Circuit_MG_Main::instance.
 */
#include "game/level_puzzles/world_s/circuit.h"

#include "engine/core/strings.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/label.h"

namespace game::world_s {
namespace {

constexpr float kWireArtLength = 9;  // world units, at scale 1
constexpr float kCodeCheckDelay = 0.25f;
constexpr std::string_view kCapacitor = "Capacitor";

}  // namespace

void Circuit_MG_Ball::Describe(Type<Circuit_MG_Ball>& type) {
  type.Fields(FIELD(points), FIELD(wire), FIELD(RIGHT_COLLISIONS), FIELD(collisionState))
      .Operations(OPERATION(Refresh), OPERATION(CheckForCollision), OPERATION(InvalidCollision));
}

Ref<Sprite> Circuit_MG_Ball::WireSprite(const Ref<Node>& wire) {
  const Ref<Node> pivot = wire ? wire->Child(0) : nullptr;
  const Ref<Node> line = pivot ? pivot->Child(0) : nullptr;
  return line ? line->Get<Sprite>() : nullptr;
}

void Circuit_MG_Ball::OnStart() {
  // The outline material goes on before the first Refresh, since that call already colours the
  // wires.
  const Ref<Circuit_MG_Main> main = Circuit_MG_Main::instance;
  for (const Ref<Node>& each : wire) {
    const Ref<Sprite> sprite = WireSprite(each);
    if (sprite && main) sprite->material = main->OUTLINE_MAT;
  }
  Refresh();
}

void Circuit_MG_Ball::Refresh() {
  // Points and wires are paired by index, so a point beyond the last wire gets no picture, though
  // CheckForCollision still judges it.
  for (int index = 0; index < points.Count() && wire.HasIndex(index); ++index) {
    if (!points[index] || !wire[index]) continue;
    // In the ball's own space, which the close-up may shrink, the wire lies along its x axis and
    // is as long as the way to its point.
    const Vec3 local = node->ToLocal(points[index]->Position());
    const Vec2 way(local.x, local.y);
    // A point at (3, 4) in the ball's space is 5 units away, so the wire is scaled to 5 / 9, about
    // 0.56 of its drawn length.
    wire[index]->SetLocalScale(Vec3(Length(way) / kWireArtLength, 1, 1));
    // A wire of no length has no direction, so it keeps the angle it had.
    if (Length(way) > 0) wire[index]->SetLocalAngle(AngleOf(way));
  }
  CheckForCollision();
}

// Every capacitor of the board, the terminals' own included, where it lies now.
List<CircuitRules::Capacitor> Circuit_MG_Ball::Capacitors() const {
  List<CircuitRules::Capacitor> capacitors;
  const Ref<Circuit_MG_Main> main = Circuit_MG_Main::instance;
  // The search walks down from the board's node, or from the ball's parent when there is no board,
  // using a list of nodes still to visit instead of recursion.
  List<Ref<Node>> left{main ? main->node : node->Parent()};
  while (!left.empty()) {
    const Ref<Node> each = left.back();
    left.pop_back();
    // An inactive node is dropped before its children are added, so its whole branch is left out.
    if (!each || !each->IsActiveInHierarchy()) continue;
    for (const Ref<Node>& child : each->Children()) left.Add(child);
    const Ref<Collider> collider = each->Get<Collider>();
    if (!collider || !collider->IsEnabled() || !Contains(each->name, kCapacitor)) continue;
    // The ball's own collider counts as allowed because its wires start there and would otherwise
    // always be bad.
    capacitors.Add({.shape = collider->WorldShape(),
                    .allowed = RIGHT_COLLISIONS.Contains(collider) || each == node});
  }
  return capacitors;
}

// The wires are judged in turn, and the first bad one ends the test: those after it keep their
// colours.
void Circuit_MG_Ball::CheckForCollision() {
  const Vec2 from(node->Position());
  const List<CircuitRules::Capacitor> capacitors = Capacitors();
  for (int index = 0; index < points.Count(); ++index) {
    if (!points[index]) continue;
    const CircuitRules::Wire judged =
        CircuitRules::Judge(from, Vec2(points[index]->Position()), capacitors);
    if (judged == CircuitRules::Wire::Clear) continue;
    // The state must be set before the colouring, as ChangeWireColor takes no verdict and reads it
    // through InvalidCollision.
    collisionState = judged == CircuitRules::Wire::Bad ? CollisionState::BAD : CollisionState::GOOD;
    ChangeWireColor(wire.HasIndex(index) ? wire[index] : nullptr);
    if (collisionState == CollisionState::BAD) return;
  }
}

void Circuit_MG_Ball::ChangeWireColor(const Ref<Node>& wire) {
  const Ref<Circuit_MG_Main> main = Circuit_MG_Main::instance;
  const Ref<Sprite> sprite = WireSprite(wire);
  if (!main || !sprite) return;
  Material& material = sprite->OwnMaterial();
  const bool bad = InvalidCollision();
  material.outlineColor = bad ? main->OUTLINE_BAD : main->OUTLINE_GOOD;
  // The good width is read from the shared material, not from the sprite's, which may still hold
  // the wider bad outline from an earlier test.
  const float goodWidth =
      main->OUTLINE_MAT ? main->OUTLINE_MAT->outlineWidth : material.outlineWidth;
  material.outlineWidth = bad && main->badOutlineWidth > 0 ? main->badOutlineWidth : goodWidth;
}

Circuit_MG_Main::Circuit_MG_Main()
    : LevelPuzzle({.id = "Cell_S4_lines",
                   .logs = {"Minigame finished!", "Minigame skipped: "},
                   .winSound = SoundItem::S4_Correct,
                   .skipSound = SoundItem::S4_Correct}) {}

void Circuit_MG_Main::Describe(Type<Circuit_MG_Main>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(balls), FIELD(code), FIELD(CURRENT_CODE), FIELD(MAX_CODE_LENGHT),
              FIELD(ballsGo), FIELD(circuitOpen), FIELD(buttons), FIELD(codeText), FIELD(finished),
              FIELD(finishedCircuit), FIELD(OUTLINE_GOOD), FIELD(OUTLINE_BAD),
              FIELD(badOutlineWidth), FIELD(ballLimit), FIELD(OUTLINE_MAT))
      .Operations(OPERATION(Refresh), OPERATION(CheckIfFinished), OPERATION(FinishCircuit),
                  OPERATION(Keypad_OK), OPERATION(Keypad_Reset))
      .Expects([](const Circuit_MG_Main&, Expectations& expect) {
        shell::Plays(expect,
                     {SoundItem::C2LockButton, SoundItem::S4_Incorrect, SoundItem::S4_Input});
      });
}

void Circuit_MG_Main::OnCreate() {
  for (const Ref<Circuit_MG_Ball>& ball : balls) ballList.Add(ball ? ball->node : nullptr);
  if (!instance) instance = this;
}

void Circuit_MG_Main::SetUp() { Refresh(); }

void Circuit_MG_Main::Refresh() {
  for (const Ref<Circuit_MG_Ball>& ball : balls) {
    if (ball) ball->Refresh();
  }
}

void Circuit_MG_Main::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (finished || !hit) return;
  const Ref<Node> pressed = hit.GetNode();
  if (finishedCircuit) {
    // The code entry; the win leaves no moment for it, as it finishes the board with the circuit.
    if (Contains(pressed->name, "Button")) PressButton(pressed->name);
    return;
  }
  if (!ballList.Contains(pressed)) return;
  heldBall = pressed;
  drag.Grab(pressed, position);
  PlaySound(SoundItem::C2LockButton);
}

void Circuit_MG_Main::PressButton(const std::string& name) {
  PlaySound(SoundItem::S4_Input);
  const List<std::string> parts = Split(name, '-');
  // The key is the third part of the name: "Button-1-OK" gives "OK". A name with fewer parts gives
  // an empty key, which adds nothing to the code.
  const std::string key = parts.HasIndex(2) ? parts[2] : std::string();
  if (key == "OK") return Keypad_OK();
  if (key == "Reset") return Keypad_Reset();
  // With a limit of 5, the fifth key finds four characters and starts the check. The check waits
  // kCodeCheckDelay before comparing, so the key added below is already in.
  if (static_cast<int>(CURRENT_CODE.size()) >= MAX_CODE_LENGHT - 1) Keypad_OK();
  CURRENT_CODE += key;
  if (codeText) codeText->SetText(CURRENT_CODE);
}

void Circuit_MG_Main::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (!heldBall || finishedCircuit) return;
  drag.Follow(position);
  // The limits lie in the board's own space, which the close-up may shrink.
  Vec3 at = heldBall->LocalPosition();
  // The clamp follows the drag and precedes Refresh, so the wires are judged where the ball really
  // ends up, not where the finger is.
  at.x = std::clamp(at.x, ballLimit.min.x, ballLimit.max.x);
  at.y = std::clamp(at.y, ballLimit.min.y, ballLimit.max.y);
  heldBall->SetLocalPosition(at);
  Refresh();
}

void Circuit_MG_Main::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (finishedCircuit) return;
  heldBall = nullptr;
  // Checking only on release lets a ball pass through a solved position in mid-drag without
  // winning.
  CheckIfFinished();
}

void Circuit_MG_Main::CheckIfFinished() {
  if (finishedCircuit) return;
  List<bool> bad;
  // A missing ball counts as not bad, so an empty slot does not block the win.
  for (const Ref<Circuit_MG_Ball>& ball : balls) bad.Add(ball && ball->InvalidCollision());
  if (!CircuitRules::IsSolved(bad)) return;
  // Set before the win is announced, so that a later release or check returns early and cannot win
  // twice.
  finishedCircuit = true;
  FinishCircuit();
}

void Circuit_MG_Main::FinishCircuit() {
  finished = true;
  Win();
}

void Circuit_MG_Main::Keypad_Reset() {
  CURRENT_CODE.clear();
  if (codeText) codeText->SetText("");
}

void Circuit_MG_Main::Keypad_OK() { Start(Keypad_OK_Corountine()); }

Routine Circuit_MG_Main::Keypad_OK_Corountine() {
  co_await Seconds(kCodeCheckDelay);
  if (CURRENT_CODE != code) {
    Keypad_Reset();
    PlaySound(SoundItem::S4_Incorrect);
  } else {
    CheckIfFinished();
  }
}

}  // namespace game::world_s
