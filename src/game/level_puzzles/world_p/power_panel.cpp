#include "game/level_puzzles/world_p/power_panel.h"

#include "engine/graphics/sprite.h"

namespace game::world_p {
namespace {

using shell::SoundManager;

constexpr float kBatteryStep = 0.12f;
constexpr float kResetSeconds = 0.3f;

}  // namespace

void P_4_MG_Switch::Describe(Type<P_4_MG_Switch>& type) {
  type.Fields(FIELD(pipes), FIELD(neighbours), FIELD(currentState), FIELD(powered),
              FIELD(mainSwitch), FIELD(powerSources), FIELD(myPipes))
      .Operations(OPERATION(ChangeState), OPERATION(PowerOn), OPERATION(PowerOff))
      .Expects([](const P_4_MG_Switch&, Expectations& expect) {
        expect.Children(1);
        shell::Plays(expect, {SoundItem::P4Switch});
      });
}

void P_4_MG_Switch::OnStart() { ShowState(); }

void P_4_MG_Switch::ChangeState() {
  currentState = !currentState;
  ShowState();
  PlaySound(SoundItem::P4Switch);
}

// The switch's own picture is the lever off; its first child, the lever on.
void P_4_MG_Switch::ShowState() {
  if (const auto sprite = node->Get<Sprite>()) sprite->SetEnabled(!currentState);
  if (node->ChildCount() > 0) node->Child(0)->SetActive(currentState);
}

// A pipe that another switch has lit stays that switch's to put out.
void P_4_MG_Switch::PowerOn() {
  for (const Ref<Node>& pipe : pipes) {
    if (!pipe || pipe->IsActive()) continue;
    pipe->SetActive(true);
    myPipes.Add(pipe);
  }
}

void P_4_MG_Switch::PowerOff() {
  for (const Ref<Node>& pipe : myPipes) {
    if (pipe) pipe->SetActive(false);
  }
  myPipes.clear();
}

bool P_4_MG_Switch::FedOnlyBy(const Ref<P_4_MG_Switch>& neighbour) const {
  return powerSources.Count() == 1 && powerSources[0] == neighbour;
}

void P_4_MG_Switch::OnFrame() {
  powered = !powerSources.empty() && currentState;
  const Ref<P_4_MG_Switch> self(this);
  if (!currentState) {
    PowerOff();
  } else {
    for (const Ref<P_4_MG_Switch>& other : neighbours) {
      if (!other) continue;
      if (!other->currentState) {
        powerSources.Remove(other);
      } else if (!other->powerSources.empty()) {
        // Two switches that feed each other let go, so that neither holds the other up.
        if (FedOnlyBy(other) && other->powerSources.Contains(self)) {
          other->powerSources.Remove(self);
        } else if (!other->powerSources.Contains(self) && !powerSources.Contains(other)) {
          powerSources.Add(other);
        }
      }
    }
    if (powerSources.empty()) {
      PowerOff();
    } else {
      PowerOn();
    }
  }
  for (const Ref<P_4_MG_Switch>& other : neighbours) {
    if (other && FedOnlyBy(other) && other->powerSources.empty()) powerSources.Remove(other);
  }
}

P_4_MG_PowerPanelController::P_4_MG_PowerPanelController()
    : LevelPuzzle({.id = "Cell_P4_switches"}) {}

void P_4_MG_PowerPanelController::Describe(Type<P_4_MG_PowerPanelController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(switches), FIELD(finalPipe), FIELD(battery), FIELD(batteryStartPosition),
              FIELD(currentSwitch), FIELD(canClick), FIELD(movesLeft), FIELD(poweredSwitches))
      .Operations(OPERATION(UseMove), OPERATION(AddMove), OPERATION(HasPower),
                  OPERATION(ResetBattery), OPERATION(ResetGame))
      .Expects([](const P_4_MG_PowerPanelController&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::P4ElectricShock, SoundItem::P4PowerFlowing,
                              SoundItem::P4PowerOnAndFlowing});
      });
}

// Once the panel is won, power may spread on, but it takes no more charge.
void P_4_MG_PowerPanelController::OnFrame() {
  if (IsOver()) return;
  for (const Ref<P_4_MG_Switch>& each : switches) {
    if (!each) continue;
    const bool counted = poweredSwitches.Contains(each);
    if (each->powered && !counted) {
      poweredSwitches.Add(each);
      UseMove();
      if (IsOver()) return;
    } else if (!each->powered && counted) {
      poweredSwitches.Remove(each);
      ++movesLeft;
      UpdateBattery(+1);
    }
  }
  Hum();
}

// The panel hums while any switch carries power.
void P_4_MG_PowerPanelController::Hum() {
  const bool live = !poweredSwitches.empty();
  if (live == humming) return;
  humming = live;
  if (live) {
    SoundManager::instance->PlaySound(SoundItem::P4PowerFlowing, true, 1);
  } else {
    SoundManager::instance->StopSound(SoundItem::P4PowerFlowing);
  }
}

void P_4_MG_PowerPanelController::OnDisable() {
  LevelPuzzle::OnDisable();
  if (std::exchange(humming, false) && SoundManager::instance) {
    SoundManager::instance->StopSound(SoundItem::P4PowerFlowing);
  }
}

// Several switches may overdraw in one frame; they share one reset.
void P_4_MG_PowerPanelController::UseMove() {
  if (movesLeft == 0) {
    canClick = false;
    Cancel(&P_4_MG_PowerPanelController::ResetGame);
    After(kResetSeconds, &P_4_MG_PowerPanelController::ResetGame);
    return;
  }
  --movesLeft;
  UpdateBattery(-1);
  if (IsFinalPipeCharged()) {
    canClick = false;
    Win();
  }
}

// A pipe lights in the frame its switch takes power, and the switch takes its charge in the next:
// the lamp counts only once its own switch is charged.
bool P_4_MG_PowerPanelController::IsFinalPipeCharged() const {
  if (!finalPipe || !finalPipe->IsActiveInHierarchy()) return false;
  return poweredSwitches.Any(
      [this](const Ref<P_4_MG_Switch>& each) { return each->myPipes.Contains(finalPipe); });
}

void P_4_MG_PowerPanelController::OnWon() {
  SoundManager::instance->StopSound(SoundItem::P4PowerFlowing);
  humming = false;
  PlaySound(SoundItem::P4PowerOnAndFlowing);
}

void P_4_MG_PowerPanelController::AddMove() {
  ++movesLeft;
  UpdateBattery(+1);
}

bool P_4_MG_PowerPanelController::HasPower() const {
  return switches.Any([](const Ref<P_4_MG_Switch>& each) {
    return each && each->neighbours.Any([](const Ref<P_4_MG_Switch>& other) {
      return other && other->mainSwitch && other->currentState;
    });
  });
}

// In the panel's own space, since a close-up moves and changes its size.
void P_4_MG_PowerPanelController::UpdateBattery(float sign) {
  if (!battery) return;
  battery->SetLocalPosition(battery->LocalPosition() + Vec3(0, sign * kBatteryStep, 0));
}

void P_4_MG_PowerPanelController::ResetBattery() {
  if (battery && batteryStartPosition)
    battery->SetLocalPosition(batteryStartPosition->LocalPosition());
}

void P_4_MG_PowerPanelController::Pressed(Vec3 /*position*/, const Hit& hit) {
  if (!canClick) return;
  currentSwitch = hit ? hit.GetNode()->Get<P_4_MG_Switch>() : nullptr;
  if (!currentSwitch || !switches.Contains(currentSwitch)) return;
  currentSwitch->ChangeState();
  if (HasPower()) return;
  for (const Ref<P_4_MG_Switch>& each : switches) {
    if (!each || each->mainSwitch) continue;
    each->powerSources.clear();
    each->PowerOff();
  }
}

void P_4_MG_PowerPanelController::ResetGame() {
  if (IsOver()) return;
  PlaySound(SoundItem::P4ElectricShock);
  movesLeft = moves;
  ResetBattery();
  poweredSwitches.clear();
  for (const Ref<P_4_MG_Switch>& each : switches) {
    if (!each) continue;
    each->currentState = true;
    each->ChangeState();
    // Off is unpowered at once, or the next count would take the whole charge again.
    each->powered = false;
    each->PowerOff();
    if (!each->mainSwitch) each->powerSources.clear();
  }
  canClick = true;
}

}  // namespace game::world_p
