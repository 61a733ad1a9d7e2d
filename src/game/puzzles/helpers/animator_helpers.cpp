/*
 * Lets content drive components on the same node, mostly its Animator. Parameter writes all end in
 * one loop that picks the setter by kind, on request or when the node is enabled. Other components
 * set single bools, fire callbacks and clips, pass on the state-keeping choice, or align an
 * animation with a tagged node's. The pitcher tool stands apart: it lists a holder's children,
 * then refills each from templates.
 */
#include "game/puzzles/helpers/animator_helpers.h"

#include "engine/animation/animator.h"

namespace game::kit {

void PzAnimatorParameters::Parameter::Describe(engine::Type<Parameter>& type) {
  type.Fields(FIELD_AS("type", kind), FIELD(name), FIELD(value), FIELD(state));
}

void PzAnimatorParameters::Describe(engine::Type<PzAnimatorParameters>& type) {
  type.Fields(FIELD(applyAllOnEnable), FIELD(parameter))
      .Operations(OPERATION(ApplyAllParameters), OPERATION(ApplyParameter),
                  OPERATION(SetStateApplyOnEnable));
}

void PzAnimatorParameters::OnEnable() {
  if (applyAllOnEnable) ApplyAllParameters();
}

void PzAnimatorParameters::ApplyAllParameters() { Apply(parameter); }

void PzAnimatorParameters::ApplyParameter(int i) {
  // An index outside the list does nothing; a valid one goes through Apply as a list of one.
  if (parameter.HasIndex(i)) Apply({parameter[i]});
}

void PzAnimatorParameters::Apply(const List<Parameter>& parameters) const {
  const Ref<Animator> animator = node->Get<Animator>();
  if (!animator) return LogError("PZ: THERE IS NO ANIMATOR ON OBJECT {}", node->name);
  for (const auto& [kind, name, value, state] : parameters) {
    switch (kind) {
      case Type::Int:
        // Int and Float share one float field, so an Int is rounded to a whole number here.
        animator->SetInteger(name, RoundToInt(value));
        break;
      case Type::Float:
        animator->SetFloat(name, value);
        break;
      case Type::Bool:
        animator->SetBool(name, state);
        break;
      case Type::Trigger:
        // A false state still acts: it takes back a trigger that is set but not yet consumed.
        state ? animator->SetTrigger(name) : animator->ResetTrigger(name);
        break;
    }
  }
}

void PzAnimationEditor::Describe(Type<PzAnimationEditor>& type) {
  type.Fields(FIELD(events), FIELD(eventSystem))
      .Operations(OPERATION(SetAnimatorBoolTrue), OPERATION(SetAnimatorBoolFalse),
                  OPERATION(InvokeEvent), OPERATION(InvokeAll), OPERATION(TriggerAll),
                  OPERATION(PlayAnimation));
}

void PzAnimationEditor::SetBool(const std::string& name, bool value) const {
  if (const auto animator = node->Get<Animator>()) animator->SetBool(name, value);
}

void PzAnimationEditor::InvokeEvent(int eventIndex) {
  eventSystem.InvokeEvents(eventIndex);
  if (events.HasIndex(eventIndex)) events[eventIndex]();
}

void PzAnimationEditor::InvokeAll() {
  for (const Callbacks& event : events) event();
  eventSystem.InvokeEvents();
}

void PzAnimationEditor::PlayAnimation() {
  if (const auto clip = node->Get<ClipPlayer>()) clip->Play();
}

void Pz_AnimatorStateSave::Describe(Type<Pz_AnimatorStateSave>& type) {
  type.Fields(FIELD(saveState)).Operations(OPERATION(SaveState), OPERATION(DontSaveState));
}

void Pz_AnimatorStateSave::Keep(bool keep) {
  // Stored even without an animator. OnCreate sends the field through here too, so content's
  // choice applies from creation.
  saveState = keep;
  if (const auto animator = node->Get<Animator>()) animator->keepState = keep;
}

void PzDadarSyncAnim::Describe(Type<PzDadarSyncAnim>& type) {
  type.Fields(FIELD(referenceObjectTag));
}

void PzDadarSyncAnim::OnEnable() {
  const Ref<Node> referenceObj = World::Current().FindTagged(referenceObjectTag);
  const Ref<Animator> leader = referenceObj ? referenceObj->Get<Animator>() : nullptr;
  const Ref<Animator> own = node->Get<Animator>();
  // A single alignment, not a lasting link: with the leader 0.4 of the way through its state, this
  // animator plays its own current state from 0.4.
  if (leader && own) own->PlayFrom(own->StateName(), leader->NormalizedTime());
}

void PzPitcherEditor::PitcherFill::Describe(Type<PitcherFill>& type) {
  type.Fields(FIELD(pitchFill), FIELD(localOffset), FIELD(color), FIELD(fillAmount));
}

void PzPitcherEditor::Pitcher::Describe(Type<Pitcher>& type) {
  type.Fields(FIELD(pitcher), FIELD(color), FIELD(fillAmount));
}

void PzPitcherEditor::Describe(Type<PzPitcherEditor>& type) {
  type.Fields(FIELD(pitcherHolder), FIELD(pitcherFill), FIELD(pitcher))
      .Operations(OPERATION(SetPitcherList), OPERATION(FillPitcher));
}

void PzPitcherEditor::SetPitcherList() {
  // Rebuilding discards the color and fillAmount set on earlier entries; each new entry has only
  // its node and default values.
  pitcher.clear();
  for (const Ref<Node>& child : pitcherHolder->Children()) pitcher.Add({child});
}

void PzPitcherEditor::FillPitcher() {
  for (const Pitcher& each : pitcher) {
    // The first child counts as the fill. It goes before the lookup, so a pitcher without a match
    // ends up empty and repeated calls don't stack fills.
    if (const Ref<Node> old = each.Fill()) old->DestroyNow();
    // Both color and fillAmount must match; among duplicates the first entry wins.
    const auto fill = std::find_if(pitcherFill.begin(), pitcherFill.end(), [&](const auto& other) {
      return other.color == each.color && other.fillAmount == each.fillAmount;
    });
    if (fill == pitcherFill.end()) continue;
    fill->pitchFill->Instantiate(each.pitcher)->SetLocalPosition(fill->localOffset);
  }
}

}  // namespace game::kit
