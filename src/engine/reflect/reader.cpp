/*
 * Tracks which part of the content is being read and turns what goes wrong into problem lines,
 * without stopping the read, so one pass can gather several. Steps lengthen one shared trail and
 * cut it back as they end, which means they must end in reverse order.
 */
#include "engine/reflect/reader.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"

namespace engine {

Reader::Step::Step(Reader& reader, std::string_view member)
    : reader(reader), length(reader.trail.size()) {
  // Nested steps "doors", 2 and "name" build the trail "doors[2].name".
  reader.trail.append(length > 0 ? "." : "").append(member);
}

Reader::Step::Step(Reader& reader, int index) : reader(reader), length(reader.trail.size()) {
  reader.trail += fmt::format("[{}]", index);
}

void Reader::Report(const Json& at, std::string_view what) {
  List<std::string> place;
  if (at.origin.line > 0) place.Add(fmt::format("line {}", at.origin.line));
  if (node) place.Add(node->Path());
  if (!trail.empty()) place.Add(trail);
  problems.Add(fmt::format("{}{}{}: {}", at.origin.file, at.origin.file.empty() ? "" : ": ",
                           Join(place, ", "), what));
}

bool Reader::Expect(bool holds, const Json& at, std::string_view expected) {
  // Only the first 60 characters of the value are quoted, so a large object does not swamp the
  // message.
  if (!holds) Report(at, fmt::format("expected {}, found {:.60}", expected, at.Dump()));
  return holds;
}

Node* Reader::FindNode(const Json& at, std::string_view path) {
  if (!node) {
    Report(at, "an asset cannot refer to a node");
    return nullptr;
  }
  if (const Ref<Node> found = node->Find(path)) return found.Get();

  List<std::string> names;
  node->Find("/")->Search(Inactive::Include, [&](const Node& other) {
    if (other.Parent()) names.Add(other.name);
    return false;
  });
  const std::string last = ReplaceAll(Split(path, '/').back(), "@", "");
  // If the last name does exist elsewhere in the tree, only its "@" form is offered: a failed
  // "Hall/Door" leads to "@Door".
  Report(at, fmt::format("no node at \"{}\"{}", path,
                         DidYouMean(names.Contains(last) ? "" : last,
                                    names.Contains(last) ? List<std::string>{"@" + last} : names)));
  return nullptr;
}

bool Reader::LogProblems() const {
  for (const std::string& problem : problems) LogError("{}", problem);
  return problems.empty();
}

}  // namespace engine
