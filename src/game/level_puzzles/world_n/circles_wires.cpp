/*
 * Runs two touch puzzles. In the first, a press stores the middle of each linked ring and its
 * angle against the finger, holding turns the rings from those records, and a release drops them
 * and tests for the win. In the second, a tap picks a loose wire, which pulses frame by frame, and
 * a tap on its own socket plugs it and strikes that socket from the list; an empty list wins.
 */
#include "game/level_puzzles/world_n/circles_wires.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "game/level_puzzles/common/maze_helper.h"

namespace game::world_n {
namespace {

constexpr float kDegrees = 57.29578f;

}  // namespace

void CircleRot::Describe(Type<CircleRot>& type) {
  type.Fields(FIELD(circle), FIELD(rotateMultiplier));
}

void Cell_N_Circle::Describe(Type<Cell_N_Circle>& type) { type.Fields(FIELD(circles)); }

Cell_N_RotatingCirclesMG::Cell_N_RotatingCirclesMG()
    : LevelPuzzle({.id = "Cell_N5_frog", .logs = kLogFinishAndSkip, .winEndsOwnMinigame = true}) {}

void Cell_N_RotatingCirclesMG::Describe(Type<Cell_N_RotatingCirclesMG>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(circles), FIELD(winningThreshold), FIELD(finished))
      .Operations(OPERATION(CheckIfFinished))
      .Expects([](const Cell_N_RotatingCirclesMG&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
      });
}

// In the world, whose y is up as the screen's is in the rings' own terms.
float Cell_N_RotatingCirclesMG::FingerAngle(Vec3 position, Vec3 centre) const {
  const Vec3 finger = core::FingerAt(position);
  return std::atan2(finger.y - centre.y, finger.x - centre.x) * kDegrees;
}

void Cell_N_RotatingCirclesMG::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!hit || finished) return;
  const auto ring = hit.GetNode()->Get<Cell_N_Circle>();
  if (!ring) return;
  BlockExit();
  heldObj = ring;
  screenPos.clear();
  angleOffset.clear();
  for (const CircleRot& entry : ring->circles) {
    const Vec3 centre = entry.circle->Position();
    const float angle = entry.circle->Angle() / kDegrees;
    const float m = static_cast<float>(entry.rotateMultiplier);
    screenPos.Add(centre);
    // The offset is kept in the finger's sense, so that Holding can add the finger's angle and
    // then multiply by m. With m = -1, a ring at 30 and the finger at 10 give -30 - 10 = -40; once
    // the finger is at 25, (25 - 40) * -1 = 15, so the ring has gone back by the 15 that the
    // finger went forward.
    angleOffset.Add(std::atan2(m * std::sin(angle), std::cos(angle)) * kDegrees -
                    FingerAngle(position, centre));
  }
}

// Each ring of the held one's list turns with the finger about its middle, or as far the other way.
void Cell_N_RotatingCirclesMG::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (!heldObj || finished) return;
  for (int k = 0; k < heldObj->circles.Count(); ++k) {
    const CircleRot& entry = heldObj->circles[k];
    const float m = static_cast<float>(entry.rotateMultiplier);
    entry.circle->SetLocalAngle((FingerAngle(position, screenPos[k]) + angleOffset[k]) * m);
  }
}

void Cell_N_RotatingCirclesMG::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  PlaySound(SoundItem::C2LockButton);
  heldObj = nullptr;
  screenPos.clear();
  angleOffset.clear();
  if (!finished) CheckIfFinished();
  FreeExitSoon();
}

void Cell_N_RotatingCirclesMG::CheckIfFinished() {
  for (const Ref<Node>& ring : circles) {
    // A signed difference lets a ring lean to either side of upright: with a threshold of 1.5, 359
    // degrees counts as -1 and passes, while 358 counts as -2 and fails. The first ring that is
    // off ends the check.
    const float difference = DeltaAngle(0, ring->LocalAngle());
    Log("Circle : {} difference: {}", ring->name, difference);
    if (!T_3_MazeHelper::IsWithin(difference, -winningThreshold, winningThreshold)) return;
  }
  finished = true;
  Win();
}

void Cell_N_Connector::Describe(Type<Cell_N_Connector>& type) {
  type.Fields(FIELD(disconnectedWire), FIELD(connectedWire))
      .Operations(OPERATION(Connect))
      .Expects([](const Cell_N_Connector&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::N5DisconnectCable});
      });
}

void Cell_N_Connector::Connect() {
  disconnectedWire->SetActive(false);
  connectedWire->SetActive(true);
  // With this collider off, the plugged socket stops taking taps through it.
  if (const auto socket = node->Get<CircleCollider>()) socket->SetEnabled(false);
  PlaySound(SoundItem::N5DisconnectCable);
}

Cell_N_WiresMG::Cell_N_WiresMG()
    : LevelPuzzle(
          {.logs = kLogFinishAndSkip, .winSound = SoundItem::None, .winEndsOwnMinigame = true}) {}

void Cell_N_WiresMG::Describe(Type<Cell_N_WiresMG>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(connectors), FIELD(selectedColor), FIELD(colorChangeSpeed), FIELD(normalColor))
      .Operations(OPERATION(CheckIfFinished));
}

void Cell_N_WiresMG::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!hit) return;
  const Ref<Node> pressed = hit.GetNode();
  if (const auto wire = pressed->Get<Cell_N_Wire>()) {
    if (selectedWire && wireSprite) {
      wireSprite->color = normalColor;
      // The wire tapped before gets its normal colour back at once, since OnFrame will no longer
      // touch it. With the target set to that colour too, a new wire that already has it flips on
      // the next frame and starts towards the selected colour.
      nextColor = normalColor;
    }
    selectedWire = wire;
    wireSprite = pressed->Get<Sprite>();
    return;
  }
  if (connectors.IndexOf(pressed) < 0 || !selectedWire) return;
  const auto socket = pressed->Get<Cell_N_Connector>();
  // A wrong socket leaves the wire selected, so the player can go straight on to another.
  if (!socket || socket->disconnectedWire != selectedWire->node) return;
  socket->Connect();
  selectedWire = nullptr;
  connectors.Remove(pressed);
  CheckIfFinished();
}

// The tapped wire pulses between its colour and the selected one.
void Cell_N_WiresMG::OnFrame() {
  if (!selectedWire || !wireSprite) return;
  const Color now = wireSprite->color;
  const float r = now.r - nextColor.r, g = now.g - nextColor.g, b = now.b - nextColor.b,
              a = now.a - nextColor.a;
  // A Lerp by a share below 1 closes in on the target without landing on it, so a squared distance
  // under 1e-10, which is 0.00001 in colour, counts as arrived and swaps the target.
  if (r * r + g * g + b * b + a * a < 1e-10f) {
    nextColor = nextColor == selectedColor ? normalColor : selectedColor;
    return;
  }
  wireSprite->color = Lerp(now, nextColor, std::min(1.0f, colorChangeSpeed * DeltaTime()));
}

void Cell_N_WiresMG::CheckIfFinished() {
  if (connectors.empty()) Win();
}

}  // namespace game::world_n
