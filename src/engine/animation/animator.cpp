/*
 * Animator runs a state machine with one bound clip per state, and ClipPlayer runs a single clip.
 * Both join a Cast when switched on, which then advances them in every frame. Parameters of all
 * kinds are floats in `values`, at the same index as in the controller, and `triggers` queues the
 * indexes of those set as triggers. `clips` stays null until the controller is linked, so code
 * tests it before relying on `values` or `current`.
 */
#include "engine/animation/animator.h"

#include "engine/animation/cast.h"

namespace engine {
namespace {

// For a component that did not come straight from content: a clone, or one that code has changed.
void LinkNow(Linker& linker, Node& node) {
  Reader reader(CurrentAssets(), &node);
  linker.Link(reader, {});
  reader.LogProblems();
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
  type.Fields(PROPERTY("controller", Controller, SetController), FIELD(speed), FIELD(keepState))
      .Operations(OPERATION(SetTrigger), OPERATION(ResetTrigger), OPERATION(SetBool),
                  OPERATION(SetInteger), OPERATION(SetFloat), OPERATION(Play), OPERATION(PlayFrom));
}

// Setting the same controller again changes nothing. For another one, the old `values` and
// `current` remain but count for nothing until linking resets them.
void Animator::SetController(Ref<AnimatorController> value) {
  if (controller == value) return;
  Halt();
  controller = std::move(value);
  clips.reset();
}

// Clips are added in the order of the states, so one index serves both lists. An unknown speed
// parameter is reported, and the clip then plays as if it had none.
void Animator::Link(Reader& reader, const Json& source) {
  if (!controller) return;
  clips = std::make_shared<List<BoundClip>>();
  for (const auto& [name, clip] : controller->states) {
    const Reader::Step step(reader, name);
    clips->emplace_back(clip, reader);
    const std::string& parameter = clip.speedParameter;
    if (!parameter.empty() && !controller->parameters.Find(parameter)) {
      reader.Report(source, NoSuch("parameter", parameter, controller->parameters));
    }
  }
  ResetState();
}

// False without a controller or without states. SetFloat ignores the answer, as it needs only
// `values` to be filled.
bool Animator::EnsureLinked() {
  if (controller && !clips) LinkNow(*this, *node);
  return controller && !clips->empty();
}

void Animator::ResetState() {
  values.clear();
  for (const auto& [name, parameter] : controller->parameters) values.Add(parameter.initial);
  triggers.clear();
  current = 0;
  if (!clips->empty()) clips->front().Rewind();
}

void Animator::Halt() {
  if (clips && clips->HasIndex(current)) (*clips)[current].Halt();
}

void Animator::OnEnable() { Cast<Animator, Phase::Animators>::Join(*this); }

// The Cast drops members that no longer run, so there is nothing to leave here.
void Animator::OnDisable() {
  Halt();
  if (!keepState && controller && clips) ResetState();
}

// -1 without a controller, or with an error for a name that it lacks.
int Animator::ParameterPlace(std::string_view name) const {
  if (!controller) return -1;
  const int place = controller->parameters.Place(name);
  if (place < 0) LogError("{}: {}", Where(), NoSuch("parameter", name, controller->parameters));
  return place;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int place = ParameterPlace(name);
  if (place < 0) return;
  // Linking must come before the write, because it refills `values` with the initial ones.
  EnsureLinked();
  values[place] = value;
  // Setting a waiting trigger again moves it to the back: with 2 and 5 queued, setting 2 gives 5,
  // 2. Setting it to 0 only takes it out.
  triggers.Remove(place);
  if (value != 0 && controller->parameters[place].value.isTrigger) triggers.Add(place);
}

// Before linking it answers with the initial value, since a const method cannot link.
float Animator::GetFloat(std::string_view name) const {
  const int place = ParameterPlace(name);
  if (place < 0) return 0;
  return clips ? values[place] : controller->parameters[place].value.initial;
}

void Animator::PlayFrom(std::string_view state, float normalizedTime) {
  if (!controller) return;
  const int place = controller->states.Place(state);
  if (place < 0) return LogError("{}: {}", Where(), NoSuch("state", state, controller->states));
  EnsureLinked();
  Enter(place, normalizedTime);
}

std::string Animator::StateName() const {
  if (!controller || controller->states.empty()) return {};
  return controller->states[clips ? current : 0].name;
}

float Animator::NormalizedTime() const {
  return clips && !clips->empty() ? (*clips)[current].NormalizedTime() : 0;
}

float Animator::ClipLength(std::string_view state) const {
  const AnimationClip* clip = controller ? controller->states.Find(state) : nullptr;
  return clip ? clip->Length() : 0;
}

void Animator::Advance(float seconds) {
  if (!EnsureLinked()) return;
  // At most one transition is taken per frame, so going from A through B to C needs two frames.
  if (const auto* transition = NextTransition()) Take(*transition);
  const int parameter =
      controller->parameters.Place(controller->states[current].value.speedParameter);
  // An event in the clip may call SetController, which drops `clips`; this copy keeps the list
  // alive until the step returns.
  const auto playing = clips;
  (*playing)[current].Advance(seconds * speed * (parameter < 0 ? 1 : values[parameter]));
}

bool Animator::IsStill() const {
  if (!controller) return true;
  if (!clips) return false;  // linked and started at the next Advance
  return clips->empty() || ((*clips)[current].IsOver() && !NextTransition());
}

bool Animator::IsOpen(const AnimatorController::Transition& transition) const {
  if (!transition.from.Contains(current)) return false;
  if (transition.waitsForEnd && !(*clips)[current].HasReachedEnd()) return false;
  return transition.conditions.All(
      [&](const auto& condition) { return condition.HoldsFor(values[condition.parameter]); });
}

// Its trigger's place in the queue, or -1 when it has none.
int Animator::TriggerPlace(const AnimatorController::Transition& transition) const {
  int place = -1;
  for (const auto& condition : transition.conditions) {
    // With several triggers the one set last counts, so places 0 and 2 give 2.
    place = std::max(place, triggers.IndexOf(condition.parameter));
  }
  return place;
}

const AnimatorController::Transition* Animator::NextTransition() const {
  const AnimatorController::Transition* chosen = nullptr;
  for (const auto& transition : controller->transitions) {
    if (!IsOpen(transition)) continue;
    const int place = TriggerPlace(transition);
    // The first open transition wins unless a later one has an older trigger: places 1 and 0
    // choose the second. One without a trigger has -1, which no later transition can beat.
    if (!chosen || (place >= 0 && place < TriggerPlace(*chosen))) chosen = &transition;
  }
  return chosen;
}

void Animator::Take(const AnimatorController::Transition& transition) {
  for (const auto& condition : transition.conditions) {
    // Only the triggers that this transition names are spent; others stay queued for later frames,
    // and ordinary parameters keep their values.
    if (triggers.Remove(condition.parameter)) values[condition.parameter] = 0;
  }
  Enter(transition.to, 0);
}

void Animator::Enter(int state, float normalizedTime) {
  // Stops the outgoing clip before `current` changes, in case one of its own calls led here.
  Halt();
  current = state;
  (*clips)[current].Rewind(normalizedTime);
}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
  type.Fields(FIELD(clip), FIELD(autoPlay)).Operations(OPERATION(Play), OPERATION(StopClip));
}

void ClipPlayer::Play() {
  // IsPlaying reads `bound`, so linking comes first. A clip that has ended without looping counts
  // as not playing and starts again.
  if (!bound) LinkNow(*this, *node);
  if (IsPlaying()) return;
  playing = true;
  bound->Rewind();
}

void ClipPlayer::StopClip() {
  playing = false;
  if (bound) bound->Halt();
}

void ClipPlayer::OnEnable() {
  Cast<ClipPlayer, Phase::Animators>::Join(*this);
  if (autoPlay) Play();
}

void ClipPlayer::Advance(float seconds) {
  // `playing` stays true after the end, and it is set only once `bound` exists.
  if (playing) bound->Advance(seconds);
}

}  // namespace engine
