/*
 * Turns the written parameters and transitions of a controller into indexes and comparisons, so
 * that an animator needs no text in a frame. OnLoaded reads the parameters first, because the
 * parser looks up their names and asks which are triggers. A mistake in a transition is thrown as
 * a Fault and caught around that one alone, so the others still load.
 */
#include "engine/animation/animator_controller.h"

namespace engine {
namespace {

using Condition = AnimatorController::Condition;
using Transition = AnimatorController::Transition;

// Cuts `text` at the first `mark` and returns what came before it; all of it without a mark.
std::string_view TakeUntil(std::string_view& text, std::string_view mark) {
  // Without a mark, find gives npos, which is cut to the text's size: the head is then everything
  // and `text` ends up empty. "A -> B" cut at "->" returns "A" and leaves " B".
  const std::size_t place = std::min(text.find(mark), text.size());
  const std::string_view head = text.substr(0, place);
  text.remove_prefix(std::min(place + mark.size(), text.size()));
  return Trim(head);
}

template <class T>
int PlaceOf(std::string_view name, const NamedList<T>& list, std::string_view kind) {
  // Turns a missing name into a Fault, so that no index of -1 gets into a transition.
  const int place = list.Place(name);
  if (place >= 0) return place;
  throw Fault(NoSuch(kind, name, list));
}

// Reads "FROM -> TO if CONDITION and CONDITION", and throws what is wrong with it.
class TransitionParser {
 public:
  explicit TransitionParser(const AnimatorController& controller) : controller(controller) {}

  Transition Parse(std::string_view text) const {
    if (!Contains(text, "->"))
      throw Fault("expected \"FROM -> TO\" or \"FROM -> TO if CONDITION\"");
    const std::string_view sources = TakeUntil(text, "->");
    Transition transition;
    transition.to = State(TakeUntil(text, " if "));
    // A transition without conditions waits for the end of its state. "Idle -> Walk" does so,
    // "Idle -> Walk if moving" may leave at once, and "Idle -> Walk if moving and end" needs both.
    transition.waitsForEnd = text.empty();
    while (!text.empty()) {
      const std::string_view condition = TakeUntil(text, " and ");
      if (condition == "end") {
        transition.waitsForEnd = true;
      } else {
        transition.conditions.Add(ParseCondition(condition));
      }
    }
    // Comes last, since AnyState needs the target and the conditions.
    transition.from = sources == "*" ? AnyState(transition) : States(sources);
    return transition;
  }

 private:
  int State(std::string_view name) const { return PlaceOf(name, controller.states, "state"); }
  int Parameter(std::string_view name) const {
    return PlaceOf(Trim(name), controller.parameters, "parameter");
  }

  List<int> States(std::string_view names) const {
    List<int> states;
    for (const std::string& name : Split(names, ',')) states.Add(State(Trim(name)));
    return states;
  }

  // A condition that lasts would start its own state again in every frame.
  List<int> AnyState(const Transition& transition) const {
    const bool isTriggered = transition.conditions.Any([&](const Condition& condition) {
      return controller.parameters[condition.parameter].value.isTrigger;
    });
    List<int> states;
    for (int i = 0; i < controller.states.Count(); ++i) {
      // A trigger is spent when its transition is taken, so "* -> Hit if hurt" may restart Hit
      // when `hurt` is a trigger. When it is a flag, Hit is left out of the sources.
      if (i != transition.to || isTriggered) states.Add(i);
    }
    return states;
  }

  Condition ParseCondition(std::string_view text) const {
    using Test = Condition::Test;
    static const std::pair<std::string_view, Test> comparisons[] = {
        {"==", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}};
    for (const auto& [mark, test] : comparisons) {
      if (!Contains(text, mark)) continue;
      const int parameter = Parameter(TakeUntil(text, mark));
      const std::optional<float> value = ParseFloat(text);
      if (!value) throw Fault(fmt::format("\"{}\" is no number", Trim(text)));
      return {parameter, test, *value};
    }
    constexpr std::string_view kNot = "not ";
    // The value stays at its default of 0: "not open" means open == 0, and plain "open" below
    // means open != 0, which also suits triggers and numbers.
    if (text.starts_with(kNot)) return {Parameter(text.substr(kNot.size())), Test::Equal};
    return {Parameter(text), Test::Unequal};
  }

  const AnimatorController& controller;
};

}  // namespace

// Equality is exact, which suits flags and small whole numbers better than values that are added
// up over time.
bool AnimatorController::Condition::HoldsFor(float current) const {
  switch (test) {
    case Test::Equal:
      return current == value;
    case Test::Unequal:
      return current != value;
    case Test::Less:
      return current < value;
    case Test::Greater:
      return current > value;
  }
  return false;
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
  type.Fields(FIELD(states), FIELD_AS("parameters", writtenParameters),
              FIELD_AS("transitions", writtenTransitions));
}

void AnimatorController::OnLoaded() {
  Reader reader;
  for (const auto& [name, json] : writtenParameters) {
    const bool isTrigger = json.Text() == "trigger";
    // A wrong value is reported, but the parameter is added all the same, so transitions that name
    // it can still be parsed.
    reader.Expect(isTrigger || json.IsBool() || json.IsNumber(), json,
                  "\"trigger\", true, false or a number");
    parameters.Add({name, {json.Bool() ? 1 : static_cast<float>(json.Number()), isTrigger}});
  }
  for (const Json& json : writtenTransitions) {
    try {
      transitions.Add(TransitionParser(*this).Parse(json.Text()));
    } catch (const Fault& mistake) {
      reader.Report(json, mistake.what());
    }
  }
  reader.LogProblems();
}

}  // namespace engine
