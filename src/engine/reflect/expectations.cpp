/*
 * Asks live objects what their content should hold, and collects the answers as text. Gather and
 * GatherAsset note the place being asked about, Ask runs the checks of a type and goes on into its
 * fields through their codecs, and those checks call back into the other methods here. These read
 * the noted place from shared members, so it has to be set before Ask. Results pile up in the
 * public lists from one call to the next.
 */
#include "engine/reflect/expectations.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The names at or below `root`, for a suggestion.
List<std::string> NamesBelow(const Node& root) {
  List<std::string> names;
  root.Search(Inactive::Include, [&](const Node& each) {
    names.Add(each.name);
    // False means no match, so the search goes on through the whole subtree.
    return false;
  });
  return names;
}

}  // namespace

void Expectations::Gather(const Node& root) {
  root.Search(Inactive::Include, [&](const Node& each) {
    for (const auto& component : each.Components()) {
      // Set anew for each component before Ask, because messages and mentions are labelled with
      // `where` and Refuse files `asked`.
      node = &each;
      asked = component.get();
      where = component->Where();
      Ask(component->GetType(), AsOwner(*component));
    }
    return false;
  });
  node = nullptr;
  asked = nullptr;
  where.clear();
}

void Expectations::GatherAsset(const Object& asset) {
  // Marked before its fields are asked, so assets that refer to each other in a circle come to an
  // end here, and a shared asset is asked once.
  if (!askedAssets.insert(&asset).second) return;
  // An asset can be reached in the middle of another's fields, so the outer place is kept and put
  // back for the fields still to come.
  const auto outer = std::tuple(node, where, followsAssets);
  node = nullptr;
  where = asset.Where();
  followsAssets = true;
  Ask(asset.GetType(), AsOwner(asset));
  std::tie(node, where, followsAssets) = outer;
}

void Expectations::Ask(const TypeInfo& type, const void* owner) {
  List<const TypeInfo*> lineage;
  // Inserting at the front puts the base first: for C from B from A the checks run as A, B, C.
  for (const TypeInfo* each = &type; each; each = each->base) lineage.Insert(0, each);
  for (const TypeInfo* each : lineage) {
    for (const auto& check : each->expects) check(owner, *this);
  }
  for (const Field* field : type.AllFields()) {
    // A property has no address, so what it holds is not asked.
    if (field->address) field->codec().Expect(field->address(const_cast<void*>(owner)), *this);
  }
}

const Node* Expectations::Below(std::string_view name) {
  if (!node) return nullptr;
  const auto named = [&](const Node& each) { return each.name == name; };
  if (const Node* found = node->Search(Inactive::Include, named)) return found;
  Mistake(fmt::format("needs a node \"{}\" below it{}", name, DidYouMean(name, NamesBelow(*node))));
  return nullptr;
}

void Expectations::NameHas(const Node* named, std::string_view part) {
  // None passes quietly, so the result of Below can be handed straight in: its absence is already
  // a mistake.
  if (!named || Contains(named->name, part)) return;
  Mistake(fmt::format("needs \"{}\" in the name of {}", part, named->Path()));
}

// Names a node other than the component's own.
std::string Expectations::Of(const Node& other) const {
  return &other == node ? "" : fmt::format(" in {}", other.Path());
}

void Expectations::Children(const Node* of, int count) {
  if (!of || of->ChildCount() >= count) return;
  Mistake(fmt::format("needs {} {}{}, and has {}", count, count == 1 ? "child" : "children",
                      Of(*of), of->ChildCount()));
}

void Expectations::ChildOrder(const Node* of, List<std::string_view> names) {
  if (!of) return;
  for (int i = 0; i < names.Count(); ++i) {
    const Ref<Node> child = i < of->ChildCount() ? of->Child(i) : nullptr;
    // Only the first mismatch is told, since one missing child shifts those after it. Wanting A,
    // B, C and having A, C gives just "B" as child 1, with "C" found there.
    if (child && child->name == names[i]) continue;
    return Mistake(fmt::format("needs \"{}\" as child {}{}, and has {}", names[i], i, Of(*of),
                               child ? "\"" + child->name + "\"" : "none"));
  }
}

void Expectations::AtLeast(std::string_view field, double value, double least) {
  if (value < least)
    Refuse(fmt::format("needs {} of at least {}, and has {}", field, least, value));
}

void Expectations::Above(std::string_view field, double value, double bound) {
  if (value <= bound) Refuse(fmt::format("needs {} above {}, and has {}", field, bound, value));
}

void Expectations::Alone(const Object& component) {
  if (!node) return;
  const auto same = [&](const auto& other) { return &other->GetType() == &component.GetType(); };
  // The component itself is among those counted, hence more than one.
  if (std::count_if(node->Components().begin(), node->Components().end(), same) > 1) {
    Refuse("is on its node more than once");
  }
}

void Expectations::Offers(std::string_view kind, std::string_view name) {
  if (!name.empty()) offered.Add({std::string(kind), std::string(name), where});
}

void Expectations::Uses(std::string_view kind, std::string_view name) {
  if (!name.empty()) used.Add({std::string(kind), std::string(name), where});
}

void Expectations::Mistake(std::string_view text) {
  const std::string line = fmt::format("{}: {}", where, text);
  if (!mistakes.Contains(line)) mistakes.Add(line);
}

void Expectations::Refuse(std::string_view text) {
  // The text goes into both lists, while a component with several refusals enters `refused` once.
  Mistake(text);
  const std::string line = fmt::format("{}: {}", where, text);
  if (!refusals.Contains(line)) refusals.Add(line);
  if (asked && !refused.Contains(asked)) refused.Add(asked);
}

}  // namespace engine
