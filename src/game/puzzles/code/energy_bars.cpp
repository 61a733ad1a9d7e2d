/*
 * Pours energy between bars as arrow buttons are tapped and wins when the goal amounts are
 * reached. OnStart copies bars and goals into rules, which works out the amounts from then on;
 * Mirror brings them back to the fields, and Draw shows the fields on the segments, so a change
 * has to go through rules, Mirror and Draw in that order. An arrow tap runs from Pressed to
 * DistributeEnergy, which blocks further taps for a time and then checks for the win.
 */
#include "game/puzzles/code/energy_bars.h"

#include "game/level/input/input_manager.h"
#include "game/puzzles/helpers/sprite_fader.h"

namespace game::kit {

using kit::PzSpriteFader;
using level::InputManager;

void PzEnergyBarDivision::EnergyBar::Describe(Type<EnergyBar>& type) {
  type.Fields(FIELD(bar), FIELD(maxCapacity), FIELD(currentCapacity), FIELD(startCapacity));
}

void PzEnergyBarDivision::ArrowKeys::Describe(Type<ArrowKeys>& type) {
  type.Fields(FIELD(button), FIELD(fromBar), FIELD(toBar));
}

void PzEnergyBarDivision::WinConditions::Describe(Type<WinConditions>& type) {
  type.Fields(FIELD(conditionBar), FIELD(conditionAmount));
}

void PzEnergyBarDivision::Describe(Type<PzEnergyBarDivision>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(energyBar), FIELD(arrowKeys), FIELD(winConditions), FIELD(restartButton),
              FIELD(arrowKeyClick), FIELD(complete), FIELD(restartClick),
              FIELD(BlockClickDurationOnChange), FIELD(canClick), FIELD(arrowIndex),
              FIELD(fromBarIndex), FIELD(toBarIndex), FIELD(canAcceptAmount), FIELD(acceptAmount))
      .Expects([](const PzEnergyBarDivision& self, Expectations& expect) {
        for (const EnergyBar& each : self.energyBar) {
          // Draw finds segments by child index, so a bar needs a child for each unit of its
          // capacity.
          expect.Children(each.bar.Get(), each.maxCapacity);
        }
        // Arrows and goals name bars by their nodes.
        const auto isBar = [&self](const Ref<Node>& node) {
          for (const EnergyBar& each : self.energyBar) {
            if (node && each.bar == node) return true;
          }
          return false;
        };
        for (const ArrowKeys& arrow : self.arrowKeys) {
          if (!isBar(arrow.fromBar) || !isBar(arrow.toBar))
            expect.Mistake("an arrow between no bars");
        }
        for (const WinConditions& goal : self.winConditions) {
          if (!isBar(goal.conditionBar)) expect.Mistake("a goal of no bar");
        }
      });
}

// Gives -1 for a node that is no bar. A null node also gives -1, even if some bar has no node
// itself.
int PzEnergyBarDivision::BarIndex(const Ref<Node>& bar) const {
  for (int index = 0; bar && index < energyBar.Count(); ++index) {
    if (energyBar[index].bar == bar) return index;
  }
  return -1;
}

void PzEnergyBarDivision::OnStart() {
  rules = PourRules();
  for (EnergyBar& each : energyBar) {
    // The amount at the start is what a restart goes back to, whatever startCapacity held before.
    each.startCapacity = each.currentCapacity;
    rules.bars.Add({each.maxCapacity, each.currentCapacity, each.startCapacity});
  }
  for (const WinConditions& goal : winConditions) {
    rules.goals.Add({BarIndex(goal.conditionBar), goal.conditionAmount});
  }
  for (int bar = 0; bar < energyBar.Count(); ++bar) Draw(bar, false);
}

void PzEnergyBarDivision::Mirror() {
  for (int bar = 0; bar < energyBar.Count(); ++bar) {
    energyBar[bar].currentCapacity = rules.bars[bar].current;
  }
}

// Lights the segments below the bar's amount. With `fade` they fade in; those above fade out, or
// are switched off if they cannot fade.
void PzEnergyBarDivision::Draw(int bar, bool fade) {
  const EnergyBar& each = energyBar[bar];
  for (int segment = 0; each.bar && segment < each.maxCapacity; ++segment) {
    if (segment >= each.bar->ChildCount()) break;
    const Ref<Node> lamp = each.bar->Child(segment);
    const auto fader = lamp->Get<PzSpriteFader>();
    // With 3 of 5 units, segments 0 to 2 are lit and 3 and 4 go out.
    if (segment < each.currentCapacity) {
      lamp->SetActive(true);
      if (fade && fader) fader->FadeIn(true);
    } else if (fader) {
      fader->FadeOut(true);
    } else {
      lamp->SetActive(false);
    }
  }
}

void PzEnergyBarDivision::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || !canClick || IsOver()) return;
  // The restart button returns before the arrow code, so it starts no block of its own, but a
  // block already running holds it off too, through canClick above.
  if (hit && restartButton && hit.GetNode() == restartButton) return RestartGame();
  arrowIndex = core::IndexOfHit(arrowKeys, hit, [](const ArrowKeys& each) { return each.button; });
  if (arrowIndex < 0) return;
  const ArrowKeys& arrow = arrowKeys[arrowIndex];
  arrowKeyClick.InvokeEvents();
  fromBarIndex = BarIndex(arrow.fromBar);
  toBarIndex = BarIndex(arrow.toBar);
  GlowButton(arrow.button);
  DistributeEnergy();
}

// Flashes the button's first child: it fades in at once and out again a tenth of a second later. A
// button without a child, or whose child has no fader, shows nothing.
void PzEnergyBarDivision::GlowButton(const Ref<Node>& button) {
  const Ref<Node> glow = button->ChildCount() > 0 ? button->Child(0) : nullptr;
  const Ref<PzSpriteFader> fader = glow ? glow->Get<PzSpriteFader>() : nullptr;
  if (!fader) return;
  fader->FadeIn(true);
  After(0.1f, [fader] {
    if (fader) fader->FadeOut(true);
  });
}

// A full target takes nothing, and nothing happens; an empty source still blocks and redraws.
void PzEnergyBarDivision::DistributeEnergy() {
  // Worked out before Mirror writes the new amounts: a target with capacity 6 holding 4 gives 2
  // here, but would give 0 once filled.
  canAcceptAmount = energyBar.HasIndex(toBarIndex)
                        ? energyBar[toBarIndex].maxCapacity - energyBar[toBarIndex].currentCapacity
                        : 0;
  const std::optional<int> poured = rules.Pour(fromBarIndex, toBarIndex);
  // Leaving here skips the block as well, so the next tap is taken straight away.
  if (!poured) return;
  BlockClickFor(BlockClickDurationOnChange);
  acceptAmount = *poured;
  Mirror();
  Draw(fromBarIndex, true);
  Draw(toBarIndex, true);
  CheckWin();
}

// A delayed call rather than a routine, so that taps come back even if the close-up shuts.
void PzEnergyBarDivision::BlockClickFor(float seconds) {
  InputManager::instance->DisableInputs();
  canClick = false;
  After(seconds, [this] {
    canClick = true;
    InputManager::instance->EnableInputs();
  });
}

void PzEnergyBarDivision::RestartGame() {
  restartClick.InvokeEvents();
  // Restores the amounts in rules first; Mirror and Draw only pass on what they find there. Goals
  // are not checked, since a win is judged after a pour alone.
  rules.Restart();
  Mirror();
  for (int bar = 0; bar < energyBar.Count(); ++bar) Draw(bar, true);
}

void PzEnergyBarDivision::CheckWin() {
  if (!rules.IsSolved()) return;
  // The block begun by the winning pour still sets canClick when its time is up; with canPlay off,
  // Pressed keeps returning early after that.
  canPlay = false;
  Win(&complete, EventOrder::AfterReport);
}

}  // namespace game::kit
