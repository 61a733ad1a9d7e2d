/*
 * Runs a board on which a tap flips one switch and its neighbours, keeping the states in the rules
 * and the objects or sprites on screen in step. At start the scene is read into ToggleRules, whose
 * switch numbers are places in `field`. From then on a tap goes from the hit node to its place,
 * flips the rules, is copied back to the scene, and ends in the lamps and the win check. Input is
 * shut while a tap is handled; WinCheck opens it again, and sets `canClick` too unless the board
 * is won.
 */
#include "game/puzzles/code/tap_state.h"

#include "engine/graphics/sprite.h"
#include "game/level/input/input_manager.h"
#include "game/level/reactions/reaction_controller.h"
#include "game/puzzles/code/order_puzzle.h"
#include "game/puzzles/helpers/sprite_fader.h"

namespace game::kit {

using level::InputManager;

void PzTapStateWN::Field::Describe(Type<Field>& type) {
  type.Fields(FIELD(activateSelf), FIELD(cantBeCorrect), FIELD(button), FIELD(objToActivate),
              FIELD(neighbor), FIELD(shouldBeActive), FIELD(renderer), FIELD(startState));
}

void PzTapStateWN::LampIndicator::Describe(Type<LampIndicator>& type) {
  type.Fields(FIELD(correct), FIELD(wrong));
}

void PzTapStateWN::Describe(Type<PzTapStateWN>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(canBeFinished), FIELD(activateSelf), FIELD(activateSpriteRenderer),
              FIELD(field), FIELD(onFinish), FIELD(reactionIdOnFinish), FIELD(canClick),
              FIELD(useLightIndicator), FIELD(lampIndicator), FIELD(onClick), FIELD(correct))
      .Operations(OPERATION(OnButtonClick), OPERATION(ResetStates))
      .Expects([](const PzTapStateWN& self, Expectations& expect) {
        for (const std::string& id : self.reactionIdOnFinish)
          expect.Offers(level::kReactionIds, id);
      });
}

// The settings' rule, applied as the board loads.
void PzTapStateWN::OnCreate() {
  KitPuzzle::OnCreate();
  // A sprite is switched only where the button shows its own state, so without `activateSelf` the
  // states go through `objToActivate`.
  if (!activateSelf) activateSpriteRenderer = false;
  for (Field& each : field) {
    each.activateSelf = activateSelf;
    each.cantBeCorrect = !canBeFinished;
  }
}

bool PzTapStateWN::StateOf(const Field& each) const {
  // A missing sprite or object reads as off.
  if (activateSpriteRenderer) return each.renderer && each.renderer->IsEnabled();
  return each.objToActivate && each.objToActivate->IsActive();
}

void PzTapStateWN::SetState(Field& each, bool state) const {
  if (activateSpriteRenderer && each.renderer) each.renderer->SetEnabled(state);
  if (!activateSpriteRenderer && each.objToActivate) each.objToActivate->SetActive(state);
}

void PzTapStateWN::OnStart() {
  rules = ToggleRules();
  for (Field& each : field) {
    // With `activateSelf` the button itself supplies what is switched, in place of whatever the
    // field was configured with.
    if (activateSelf && activateSpriteRenderer) {
      each.renderer = each.button ? each.button->Get<Sprite>() : nullptr;
    } else if (activateSelf) {
      each.objToActivate = each.button;
    }
    // Has to follow the lookup above, because StateOf reads through `renderer` or `objToActivate`.
    each.startState = StateOf(each);
    ToggleRules::Switch flip{.state = each.startState, .shouldBeActive = each.shouldBeActive};
    for (const Ref<Node>& neighbour : each.neighbor) {
      // Neighbours that are plain objects become -1, which Flip passes over; OnButtonClick
      // switches them itself.
      flip.neighbours.Add(
          canBeFinished ? FindMember(field, neighbour, [](const Field& f) { return f.button; })
                        : -1);
    }
    rules.switches.Add(flip);
  }
  rules.Recount();
  correct = rules.correct;
  UpdateLamps();
}

void PzTapStateWN::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || IsOver() || !hit) return;
  OnButtonClick(FindMember(field, hit.GetNode(), [](const Field& each) { return each.button; }));
}

void PzTapStateWN::OnButtonClick(int id) {
  // A hit on something that is no button arrives here as -1 and is dropped by the index test.
  if (!field.HasIndex(id) || !canClick || IsOver()) return;
  canClick = false;
  onClick.InvokeEvents();
  InputManager::instance->DisableInputs();
  rules.Flip(id);
  for (int each = 0; each < field.Count(); ++each)
    SetState(field[each], rules.switches[each].state);
  if (!canBeFinished) {
    for (const Ref<Node>& object : field[id].neighbor) {
      if (object) object->SetActive(!object->IsActive());
    }
  }
  correct = rules.correct;
  UpdateLamps();
  WinCheck();
}

void PzTapStateWN::UpdateLamps() const {
  if (!useLightIndicator) return;
  for (int lamp = 0; lamp < lampIndicator.Count(); ++lamp) {
    const LampIndicator& looks = lampIndicator[lamp];
    // Lamps show a count and do not belong to particular switches: with `correct` at 2, lamps 0
    // and 1 show right, whichever two switches are.
    const bool right = lamp < correct;
    const Ref<Node> shown = right ? looks.correct : looks.wrong;
    const Ref<Node> hidden = right ? looks.wrong : looks.correct;
    // A fader on the `correct` object decides for the pair: both are then faded instead of being
    // switched, and one that has no fader of its own is left as it is.
    const auto fader = looks.correct ? looks.correct->Get<kit::PzSpriteFader>() : nullptr;
    if (fader) {
      if (const auto in = shown ? shown->Get<kit::PzSpriteFader>() : nullptr) in->FadeIn(true);
      if (const auto out = hidden ? hidden->Get<kit::PzSpriteFader>() : nullptr) out->FadeOut(true);
      continue;
    }
    if (shown) shown->SetActive(true);
    if (hidden) hidden->SetActive(false);
  }
}

void PzTapStateWN::WinCheck() {
  InputManager::instance->EnableInputs();
  if (canBeFinished && rules.IsSolved()) {
    // The reactions go out before the win is reported and `onFinish` after it. Returning here
    // leaves `canClick` clear, so the won board takes no more clicks.
    for (const std::string& id : reactionIdOnFinish) level::RaiseReaction(id);
    return Win(&onFinish, EventOrder::AfterReport);
  }
  canClick = true;
}

void PzTapStateWN::ResetStates() {
  // Filled in the order of `field`, since Reset matches states to switches by their place.
  List<bool> starts;
  for (Field& each : field) {
    SetState(each, each.startState);
    starts.Add(each.startState);
  }
  rules.Reset(starts);
  correct = rules.correct;
  UpdateLamps();
  canClick = true;
  InputManager::instance->EnableInputs();
}

}  // namespace game::kit
