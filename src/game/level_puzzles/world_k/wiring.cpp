/*
 * Runs the battery wiring. Released takes the taps: the first free terminal waits in tempBlock,
 * and a free one in the other row then has SwitchPosition clone the template lead between them.
 * What is laid is recorded by the leads under holderForWires and by usedPoint on their terminals.
 * Two timers follow a laid lead: EnableMove lets taps count again, and slightly later DeselectObj
 * clears the marks and, at five leads, has them judged.
 */
#include "game/level_puzzles/world_k/wiring.h"

#include <numbers>

namespace game::world_k {
namespace {

constexpr float kMoveSeconds = 0.45f;     // from a tap until the next is taken
constexpr float kDeselectSeconds = 0.5f;  // from a lead's laying until its ends are let go
constexpr float kLengthScale = 0.25f;     // the template is 4 long

}  // namespace

void WireMGField_K_3::Describe(Type<WireMGField_K_3>& type) {
  type.Fields(FIELD(topPosition), FIELD(usedPoint), FIELD(finalIndex))
      .Operations(OPERATION(EnablePoint), OPERATION(Select), OPERATION(Deselect))
      .Expects([](const WireMGField_K_3&, Expectations& expect) { expect.Children(1); });
}

void WireMGField_K_3::Select() { node->Child(0)->SetActive(true); }

void WireMGField_K_3::Deselect() { node->Child(0)->SetActive(false); }

void Wire_K_3::Describe(Type<Wire_K_3>& type) { type.Fields(FIELD(pointsForWire)); }

// A lead with fewer than two ends counts as wrong, which also keeps both reads within the list.
bool Wire_K_3::CheckPairsIsCorrect() const {
  return pointsForWire.Count() >= 2 && pointsForWire[0]->finalIndex == pointsForWire[1]->finalIndex;
}

WireMGController_K_3::WireMGController_K_3()
    : LevelPuzzle({.id = "Cell_K3_battery", .logs = kLogSkipLoudly, .winEndsOwnMinigame = true}) {}

void WireMGController_K_3::Describe(Type<WireMGController_K_3>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(wireObj), FIELD(holderForWires), FIELD(canMoveAgain))
      .Operations(OPERATION(EnableMove), OPERATION(CheckGameFinished))
      .Expects([](const WireMGController_K_3&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton, SoundItem::J2WrongCombination});
      });
}

void WireMGController_K_3::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (!hit) return;
  const Ref<WireMGField_K_3> terminal = hit.Get<WireMGField_K_3>();
  const Ref<Wire_K_3> wire = terminal ? nullptr : hit.Get<Wire_K_3>();
  // Leaving before the timer below is renewed means that taps made during the wait do not prolong
  // it.
  if (!canMoveAgain) return;
  if (wire && isClick) {
    DestroyWire(*wire);
    PlaySound(SoundItem::C2LockButton);
    return;
  }
  if (terminal && isClick && !terminal->usedPoint) {
    if (!tempBlock) {
      tempBlock = terminal;
      terminal->Select();
      PlaySound(SoundItem::C2LockButton);
    } else if (tempBlock->node->name == terminal->node->name) {
      Log("Click na isti");
      tempBlock->Deselect();
      tempBlock = nullptr;
      canMoveAgain = false;
    } else if (tempBlock->topPosition != terminal->topPosition) {
      // A second tap in the same row changes nothing and leaves the first terminal chosen. Here
      // tempBlock is emptied as the lead is laid, so that the next tap starts a new pair.
      SwitchPosition(*std::exchange(tempBlock, nullptr), *terminal);
      canMoveAgain = false;
    }
  }
  Cancel(&WireMGController_K_3::EnableMove);
  After(kMoveSeconds, &WireMGController_K_3::EnableMove);
}

void WireMGController_K_3::EnableMove() {
  canMoveAgain = true;
  isAnimationActive = false;
}

void WireMGController_K_3::DestroyWire(Wire_K_3& wire) {
  Log("DestroyWire : {}", wire.node->name);
  // The ends are freed first, while the lead that lists them still exists.
  for (const Ref<WireMGField_K_3>& end : wire.pointsForWire) end->usedPoint = false;
  wire.node->DestroyNow();
}

// The lead lies in the holder's space, which is that of the terminals, with its middle on the
// holder's axis between the rows.
void WireMGController_K_3::SwitchPosition(WireMGField_K_3& old, WireMGField_K_3& chosen) {
  isAnimationActive = true;
  old.Select();
  chosen.Select();
  const Vec3 from = old.node->LocalPosition(), to = chosen.node->LocalPosition();
  const float angle = std::atan2(to.y - from.y, to.x - from.x);
  const Ref<Node> copy = wireObj->node->Clone(holderForWires);
  copy->SetLocalPosition({(from.x + to.x) / 2, 0, wireObj->node->LocalPosition().z});
  // The template stands along y, so a lead running along x, at 0 degrees, is turned by 90; one
  // going straight up, at 90, is turned by 180 and still stands upright.
  copy->SetLocalAngle(angle * 180 / std::numbers::pi_v<float> + 90);
  // Terminals 6 apart give 6 * 0.25 = 1.5, which stretches the template's 4 to 6.
  copy->SetLocalScale({1, Distance(from, to) * kLengthScale, 1});
  old.usedPoint = chosen.usedPoint = true;
  const Ref<Wire_K_3> laid = copy->Get<Wire_K_3>();
  laid->pointsForWire.Add(&old);
  laid->pointsForWire.Add(&chosen);
  copy->SetActive(true);
  PlaySound(SoundItem::C2LockButton);
  After(kDeselectSeconds, [this, first = Ref<WireMGField_K_3>(&old),
                           second = Ref<WireMGField_K_3>(&chosen)] { DeselectObj(first, second); });
}

void WireMGController_K_3::DeselectObj(Ref<WireMGField_K_3> old, Ref<WireMGField_K_3> chosen) {
  old->Deselect();
  chosen->Deselect();
  // Leads are counted when the marks go, not when one is laid, so the fifth is seen in place
  // before the verdict.
  if (holderForWires->ChildCount() == kWires) CheckGameFinished();
}

// Stops at the first wrong lead. A wrong set stays laid: the player has to take up leads and lay
// others to be judged again.
void WireMGController_K_3::CheckGameFinished() {
  bool finished = true;
  for (int child = 0; child < holderForWires->ChildCount() && finished; ++child) {
    finished = holderForWires->Child(child)->Get<Wire_K_3>()->CheckPairsIsCorrect();
  }
  Log("GAME FINISHED!!!! {}", finished ? "True" : "False");
  if (finished) return Win();
  PlaySound(SoundItem::J2WrongCombination);
}

}  // namespace game::world_k
