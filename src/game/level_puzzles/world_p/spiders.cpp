/*
 * Swaps a spider for its squashed picture and steps a board of numbers down by one at a time.
 * Neither class calls the other: Kill and ChangeTimerNumber are separate operations, so a hit
 * needs both for the board to agree with the wall.
 */
#include "game/level_puzzles/world_p/spiders.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"

namespace game::world_p {

void P_1_MG_Spider::Describe(Type<P_1_MG_Spider>& type) {
  type.Operations(OPERATION(Kill)).Expects([](const P_1_MG_Spider&, Expectations& expect) {
    expect.Children(1);
  });
}

void P_1_MG_Spider::Kill() {
  if (const auto collider = node->Get<Collider>()) collider->SetEnabled(false);
  if (const auto sprite = node->Get<Sprite>()) sprite->SetEnabled(false);
  if (node->ChildCount() > 0) node->Child(0)->SetActive(true);
}

void P_1_MG_Spider_Controller::Describe(Type<P_1_MG_Spider_Controller>& type) {
  type.Fields(FIELD(numbers), FIELD(spidersLeft))
      .Operations(OPERATION(ChangeTimerNumber))
      .Expects([](const P_1_MG_Spider_Controller&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::P1NumberChange});
      });
}

// The count stops at nought: a call beyond the last spider changes nothing.
void P_1_MG_Spider_Controller::ChangeTimerNumber() {
  if (spidersLeft <= 0) return;
  // With ten left, old is 10 and spidersLeft becomes 9, so entry 10 goes dark and entry 9 lights.
  // A missing entry is skipped, and the count still moves.
  const int old = spidersLeft--;
  if (numbers.HasIndex(old) && numbers[old]) numbers[old]->SetActive(false);
  if (numbers.HasIndex(spidersLeft) && numbers[spidersLeft]) numbers[spidersLeft]->SetActive(true);
  PlaySound(SoundItem::P1NumberChange);
}

}  // namespace game::world_p
