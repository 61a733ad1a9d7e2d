// The words that look into the scene and the log, or reach into the scene.
#include <cstdio>

#include "lab/vocabulary.h"

namespace lab {
namespace {

// JSON where it parses as such, and otherwise a bare text.
Json ParseValue(const std::string& text) {
  const Result<Json> json = Json::Parse(text);
  // So 5 becomes a number and [1, 2] an array, while a word like door fails to parse and stays
  // text.
  return json ? *json : Json(text);
}

// Numbers need only be near, and a vector may leave out its last components.
bool Resembles(const Json& actual, const Json& wanted) {
  constexpr double kTolerance = 5e-3;
  if (actual.IsNumber() && wanted.IsNumber()) {
    // With 1 wanted, 1.004 passes and 1.01 does not.
    return std::abs(actual.Number() - wanted.Number()) <= kTolerance;
  }
  // The wanted word may have parsed as a number though the field holds text: a text field "12"
  // still matches 12.
  if (actual.IsText() && !wanted.IsText()) return actual.Text() == wanted.Dump();
  if (!actual.IsArray() || !wanted.IsArray()) return actual == wanted;
  const auto &have = actual.Items(), &want = wanted.Items();
  // The one shortening allowed is two wanted against three held, the third a number: [1, 2]
  // matches [1, 2, 9], but [1] does not.
  const bool shortened = want.size() == 2 && have.size() == 3 && have[2].IsNumber();
  // Sizes are tested first because std::equal walks the length of want and would run past the end
  // of a shorter have. The lambda swaps its arguments back, as Resembles treats actual and wanted
  // differently.
  return (have.size() == want.size() || shortened) &&
         std::equal(want.begin(), want.end(), have.begin(),
                    [](const Json& w, const Json& h) { return Resembles(h, w); });
}

// Reads a node, then OWNER.FIELD, then the value as the rest of the line, so the value may contain
// spaces. The field is compared in its JSON form.
Finding FieldHas(Player& player, Line& line) {
  const Ref<Node> node = player.Require(line.Word());
  const auto names = Split(line.Word(), '.');
  // "Node" means the node itself; any other name picks the first component of that type.
  const Object* owner = names[0] == "Node" ? node.Get() : nullptr;
  for (const auto& component : node->Components()) {
    if (!owner && component->GetType().IsNamed(names[0])) owner = component.get();
  }
  if (!owner) throw Fault(fmt::format("{} has no {}", node->Path(), names[0]));
  const Field* field = names.Count() == 2 ? owner->GetType().FindField(names[1]) : nullptr;
  if (!field) throw Fault(fmt::format("{} has no such field", names[0]));
  const Json actual = field->Write(owner);
  return {Resembles(actual, ParseValue(line.Rest())), actual.Dump()};
}

void Call(Player& player, Line& line) {
  const Ref<Node> node = player.Require(line.Word());
  Json json = Json::Object().Set("call", line.Word()).Set("args", Json::Array());
  while (!line.AtEnd()) json.Find("args")->Items().Add(ParseValue(line.Word()));
  // Problems in reading are collected here, and the first is raised before Run, so a call that did
  // not read properly is never made.
  Reader reader(CurrentAssets(), node.Get());
  BoundCall call;
  call.Read(json, reader);
  if (!reader.problems.empty()) throw Fault(reader.problems.front());
  call.Run();
}

void PrintTree(const Node& node, int depth) {
  List<std::string> types;
  for (const auto& component : node.Components()) types.Add(component->GetType().name);
  const Vec3 at = node.Position();
  fmt::print("{:{}}{}{} ({:.2f}, {:.2f}, {:.2f}) {}\n", "", depth * 2, node.name,
             node.IsActive() ? "" : " [off]", at.x, at.y, at.z, Join(types, " "));
  // An inactive node is printed without its children, unless it is the one the listing starts
  // from.
  if (!node.IsActive() && depth > 0) return;
  for (const auto& child : node.Children()) PrintTree(*child, depth + 1);
}

}  // namespace

void AddSceneWords(Vocabulary& words) {
  words.commands["call"] = Call;
  words.commands["scene"] = [](Player& player, Line& line) {
    if (const auto scene = player.Game().GetAssets().Load<Template>(line.Word()))
      scene->Instantiate();
    // Runs a frame even when nothing was loaded.
    player.Frames(1);
  };
  words.commands["tree"] = [](Player& player, Line& line) {
    PrintTree(line.AtEnd() ? player.Game().Root() : *player.Require(line.Word()), 0);
  };

  words.conditions["field"] = FieldHas;
  words.conditions["active"] = [](Player& player, Line& line) {
    const Ref<Node> node = player.Find(line.Word());
    // A node under an inactive parent counts as inactive, and a missing one makes the condition
    // false.
    const bool active = node && node->IsActiveInHierarchy();
    return Finding{active,
                   !node ? "no such node" : node->Path() + (active ? " active" : " inactive")};
  };
  words.conditions["error"] = [](Player& player, Line& line) {
    const std::string piece = line.Rest();
    const int before = player.errors.Count();
    // Matching errors are used up by the check, so asking again needs a new one; the count
    // reported is from before the removal.
    player.errors.RemoveIf([&](const std::string& error) { return Contains(error, piece); });
    return Finding{player.errors.Count() < before, fmt::format("{} errors", before)};
  };
  words.conditions["log"] = [](Player& player, Line& line) {
    const std::string piece = line.Rest();
    // Unlike "error", this leaves the history as it was, so the same line can be matched
    // repeatedly.
    const bool logged =
        player.history["log"].Any([&](auto& text) { return Contains(text, piece); });
    return Finding{logged, logged ? "such a line" : "no such line"};
  };
}

}  // namespace lab
