/*
 * Listens on the reaction bus and answers with a further reaction or a change of picture.
 * ReactionListener does the joining and leaving, and its subclasses decide in CheckReaction what
 * an id means to them. Cell_D_2_Controller gathers three goods and then raises the start of the
 * scales; the RefreshGoods classes show the child that the keypad's choice points to.
 */
#include "game/level_puzzles/world_d/relays.h"

#include "game/level_puzzles/keypads/tap_keypads.h"

namespace game::world_d {

namespace {

using keypads::Cell_D_2_Coffe_Keypad;
using level::CompletionType;
using level::ReactionController;

constexpr float kListenerDelaySeconds = 1;
constexpr const char* kStartScales = "start_scales_mg";

}  // namespace

void ReactionListener::Describe(Type<ReactionListener>& type) {
  type.Operations(OPERATION(InitListener));
}

void ReactionListener::OnEnable() { After(kListenerDelaySeconds, &ReactionListener::InitListener); }

// Switched off before it listens, it must not start listening later.
void ReactionListener::OnDisable() {
  Cancel(&ReactionListener::InitListener);
  if (ReactionController::instance) ReactionController::instance->hint.RemoveAll(this);
}

void ReactionListener::InitListener() {
  if (!ReactionController::instance) return;
  // Drops an earlier subscription first, so that a second call does not make each reaction arrive
  // twice.
  ReactionController::instance->hint.RemoveAll(this);
  ReactionController::instance->hint.Add(
      this, [this](const std::string& id, CompletionType type) { CheckReaction(id, type); });
}

void Cell_D_2_Controller::Describe(Type<Cell_D_2_Controller>& type) {
  type.Base<ReactionListener>()
      .Fields(FIELD(callEventOnce), FIELD(coffe_collected), FIELD(bananas_collected),
              FIELD(chocolate_collected))
      .Expects([](const Cell_D_2_Controller&, Expectations& expect) {
        for (const char* id : {"coffe_placed", "bananas_placed", "chocolate_placed"}) {
          expect.Uses(level::kReactionIds, id);
        }
        expect.Offers(level::kReactionIds, kStartScales);
      });
}

// The scales start straight from the reaction that brought the last goods, on the bus itself.
void Cell_D_2_Controller::CheckReaction(const std::string& reactionId, CompletionType type) {
  // The goods may come in any order, and a reaction of another type does not count as a delivery.
  if (type == CompletionType::Normal) {
    if (reactionId == "coffe_placed") coffe_collected = true;
    if (reactionId == "bananas_placed") bananas_collected = true;
    if (reactionId == "chocolate_placed") chocolate_collected = true;
  }
  if (coffe_collected && bananas_collected && chocolate_collected && callEventOnce) {
    // Lowered before the raise, because the bus can bring start_scales_mg back to this listener,
    // which would find all three goods there and raise it again.
    callEventOnce = false;
    ReactionController::instance->hint(kStartScales, CompletionType::Normal);
  }
}

void RefreshGoods::Describe(Type<RefreshGoods>& type) {
  type.Base<ReactionListener>()
      .Operations(OPERATION(SetUpField))
      .Expects([](const RefreshGoods&, Expectations& expect) {
        expect.Uses(level::kReactionIds, Cell_D_2_Coffe_Keypad::kChoiceReaction);
      });
}

void RefreshGoods::CheckReaction(const std::string& reactionId, CompletionType type) {
  if (type == CompletionType::Normal && reactionId == Cell_D_2_Coffe_Keypad::kChoiceReaction) {
    SetUpField();
  }
}

void RefreshGoods::SetUpField() {
  for (int child = 0; child < node->ChildCount(); ++child) {
    // With 1 chosen of three children, child 1 shows while 0 and 2 hide; an index that no child
    // has hides them all.
    node->Child(child)->SetActive(child == *chosen);
  }
}

// Each kind passes on a reference to the keypad's variable, so SetUpField reads the choice as it
// stands when called.
RefreshCoffe::RefreshCoffe() : RefreshGoods(Cell_D_2_Coffe_Keypad::finalIndexCoffe) {}
RefreshBananas::RefreshBananas() : RefreshGoods(Cell_D_2_Coffe_Keypad::finalIndexBananas) {}
RefreshChocolate::RefreshChocolate() : RefreshGoods(Cell_D_2_Coffe_Keypad::finalIndexChocolate) {}

}  // namespace game::world_d
