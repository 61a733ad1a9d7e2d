/*
 * Binds calls written in JSON to live objects and runs them later. BoundCall::Read gathers the
 * target and its components, then looks up a field or an operation among them and reads the
 * constants ahead of time, so that Run only has to apply them. BoundCallsCodec does this for whole
 * lists. It always builds a new list and then swaps it in, never changing one that is in use, and
 * RunBound relies on that.
 */
#include "engine/reflect/callbacks.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Only reports: the binding goes on, so one pass over the content can show further problems in the
// same call.
void ReportUnknownKeys(const Json& json, Reader& reader) {
  static const List<std::string> known = {"target", "call", "with", "args", "set", "to"};
  for (const auto& [key, value] : json.Members()) {
    if (known.Contains(key)) continue;
    reader.Report(value, fmt::format("a call has no \"{}\"{}", key, DidYouMean(key, known)));
  }
}

// The target and, for a node, its components.
List<Object*> ReadCandidates(const Json& json, Reader& reader) {
  Ref<Object> target = reader.node;
  if (json.Has("target")) CodecOf<Ref<Object>>().Read(&target, json["target"], reader);
  if (!target) return {};
  // The order decides who wins: the binding takes the first match, so the target itself comes
  // before its components, and those follow in the node's order.
  List<Object*> candidates{target.Get()};
  if (const auto node = target.As<Node>()) {
    for (const auto& component : node->Components()) candidates.Add(component.get());
  }
  return candidates;
}

// `given` must not be longer than the operation's parameters, as each item is read with the codec
// at its own index. BindOperation checks the counts first.
List<Value> ReadConstants(const Operation& operation, const List<Json>& given, Reader& reader) {
  List<Value> values;
  for (int i = 0; i < given.Count(); ++i) {
    const Codec& codec = *operation.parameters[i];
    codec.Read(values.emplace_back(codec).Data(), given[i], reader);
  }
  return values;
}

std::string Signature(std::string_view name, const List<const Codec*>& parameters) {
  List<std::string> names;
  for (const Codec* codec : parameters) names.Add(codec->Name());
  return fmt::format("{}({})", name, Join(names, ", "));
}

}  // namespace

void BoundCall::Read(const Json& json, Reader& reader, const List<const Codec*>& passed) {
  // If both keys are there, "set" wins, here and in the choice below.
  const Json& named = json.Has("set") ? json["set"] : json["call"];
  if (!reader.Expect(named.IsText(), json, "an object with \"call\" or \"set\"")) return;
  ReportUnknownKeys(json, reader);
  List<Object*> candidates = ReadCandidates(json, reader);
  if (candidates.empty()) return;

  const auto pieces = Split(named.Text(), '.');
  if (pieces.Count() > 1) {
    // "Fader.Fade" splits into "Fader" and "Fade": only candidates of the type Fader remain, and
    // Fade is looked up on them.
    candidates.RemoveIf([&](Object* object) { return !object->GetType().IsNamed(pieces[0]); });
    if (candidates.empty()) return reader.Report(named, "the target has no " + pieces[0]);
  }
  if (json.Has("set")) {
    BindField(json, candidates, pieces.back(), reader);
  } else {
    BindOperation(json, candidates, pieces.back(), reader, passed);
  }
}

void BoundCall::BindOperation(const Json& json, const List<Object*>& candidates,
                              std::string_view name, Reader& reader,
                              const List<const Codec*>& passed) {
  // "with" holds exactly one argument, so a JSON list under it is passed as a single value, while
  // "args" is taken apart into one argument per item.
  const List<Json> given = json.Has("with") ? List<Json>{json["with"]} : json["args"].Items();
  List<std::string> names, overloads, problems;
  for (Object* candidate : candidates) {
    for (const Operation* other : candidate->GetType().AllOperations()) {
      names.emplace_back(other->name);
      if (other->name != name) continue;
      overloads.Add(Signature(name, other->parameters));
      // The caller's arguments are used only if content gives none and the parameter types are
      // exactly those passed. Otherwise the number of constants must match, so an operation
      // without parameters also binds to an event that passes some.
      forwards = given.empty() && !passed.empty() && other->parameters == passed;
      if (!forwards && other->parameters.Count() != given.Count()) continue;

      // Each overload is tried on a copy of the reader, so the problems of one that does not fit
      // are not reported if a later one does. A trial that adds no problem wins at once.
      Reader trial = reader;
      constants = ReadConstants(*other, given, trial);
      if (trial.problems.Count() == reader.problems.Count()) {
        target = candidate;
        operation = other;
        return;
      }
      problems = trial.problems;
    }
  }
  // The closest miss is reported: constants that could not be read, then overloads with other
  // parameters, then a name that is not there. `problems` grew from a copy of the reader's own
  // list, so assigning it loses no earlier report.
  if (!problems.empty()) {
    reader.problems = problems;
  } else if (!overloads.empty()) {
    reader.Report(json, "the arguments do not fit " + Join(overloads, " or "));
  } else {
    reader.Report(json, fmt::format("no operation \"{}\"{}", name, DidYouMean(name, names)));
  }
}

void BoundCall::BindField(const Json& json, const List<Object*>& candidates, std::string_view name,
                          Reader& reader) {
  List<std::string> names;
  for (Object* candidate : candidates) {
    // The assignment leaves `field` null again when no candidate has the name, and Run and Write
    // test it to tell a field from an operation.
    if ((field = candidate->GetType().FindField(name))) {
      target = candidate;
      field->codec().Read(constants.emplace_back(field->codec()).Data(), json["to"], reader);
      return;
    }
    for (const Field* other : candidate->GetType().AllFields()) names.emplace_back(other->name);
  }
  reader.Report(json, fmt::format("no field \"{}\"{}", name, DidYouMean(name, names)));
}

Json BoundCall::Write() const {
  if (!target) return {};
  // A short text for the reader's eye, without the constants; Read takes the object form instead.
  return target->Where() + "." + std::string(field ? field->name : operation->name);
}

BoundCall BoundCall::Cloned(const CloneMap& clones) const {
  BoundCall copy = *this;
  CodecOf<Ref<Object>>().Copy(&copy.target, &target, clones);
  // Copying a Value shares its data, so each constant needs a clone of its own. References in it
  // then point into the cloned subtree, as does the target if it was cloned too.
  for (Value& constant : copy.constants) constant = constant.Cloned(clones);
  return copy;
}

void BoundCall::Run(const List<Value>& passed) const {
  Object* object = target.Get();
  // Also covers a call that never found its field or operation, because the target is set only
  // together with one of them.
  if (!object) return;
  if (field) return Guarded(object, [&] { field->Set(object, constants[0].Data()); });
  operation->Run(*object, forwards ? passed : constants);
}

void BoundCall::Expect(Expectations& expect) const {
  // Forwarded arguments are known only when the event fires, so there is nothing to check ahead.
  if (operation && operation->expects && !forwards) operation->expects(constants, expect);
}

void BoundCalls::RunBound(const List<Value>& passed) const {
  // Holds on to the list while it runs, since a call may replace `calls` or destroy the object
  // that owns it. `calls` must not be null here; CallbackList makes sure by testing BoundCount
  // first.
  const auto snapshot = calls;
  for (const BoundCall& call : *snapshot) call.Run(passed);
}

std::string BoundCallsCodec::Name() const {
  return passed.empty() ? "Callbacks" : Signature("Callbacks", passed);
}

void BoundCallsCodec::Read(void* value, const Json& json, Reader& reader) const {
  // Data from outside can't bind calls; those already bound stay.
  if (reader.IsOutsideData()) return;
  const List<Json> items = json.IsArray() || json.IsNull() ? json.Items() : List<Json>{json};
  auto calls = std::make_shared<List<BoundCall>>(items.size());
  for (int i = 0; i < items.Count(); ++i) {
    const Reader::Step step(reader, i);
    (*calls)[i].Read(items[i], reader, passed);
  }
  Part(value).calls = std::move(calls);
}

Json BoundCallsCodec::Write(const void* value, EnumStyle) const {
  Json json = Json::Array();
  if (const auto& calls = Part(value).calls) {
    for (const BoundCall& call : *calls) json.Items().Add(call.Write());
  }
  return json;
}

void BoundCallsCodec::Copy(void* to, const void* from, const CloneMap& clones) const {
  // The copy can't share the list, as its calls may have other targets. Without calls in `from`,
  // the copy gets an empty list.
  auto copies = std::make_shared<List<BoundCall>>();
  if (const auto& calls = Part(from).calls) {
    for (const BoundCall& call : *calls) copies->Add(call.Cloned(clones));
  }
  Part(to).calls = std::move(copies);
}

void BoundCallsCodec::Expect(const void* value, Expectations& expect) const {
  const BoundCalls& part = Part(value);
  if (!part.calls) return;
  for (const BoundCall& call : *part.calls) call.Expect(expect);
}

}  // namespace engine
