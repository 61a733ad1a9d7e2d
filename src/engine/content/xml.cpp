/*
 * Turns an XML document into a flat list with one entry for each child of its first node.
 * LoadXmlEntries reads a content file and hands its text to ParseXmlEntries, which calls ReadEntry
 * for each child. A failure carries its line, with the path in front when it came from a file.
 */
#include "engine/content/xml.h"

#include <pugixml.hpp>

#include "engine/core/strings.h"
#include "engine/host/content_files.h"
#include "engine/host/host.h"

namespace engine {
namespace {

class TextCollector : public pugi::xml_tree_walker {
 public:
  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    return true;
  }

  std::string text;
};

XmlEntry ReadEntry(pugi::xml_node node) {
  // A comment or a bare run of text has no descendants to walk, so its own value is the text.
  if (node.type() != pugi::node_element) return {node.value(), {}};
  TextCollector collector;
  node.traverse(collector);
  XmlEntry entry{std::move(collector.text), {}};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    entry.attributes[attribute.name()] = attribute.value();
  }
  return entry;
}

}  // namespace

Result<List<XmlEntry>> ParseXmlEntries(std::string_view document) {
  pugi::xml_document tree;
  const pugi::xml_parse_result parsed =
      tree.load_buffer(document.data(), document.size(), pugi::parse_full, pugi::encoding_utf8);
  if (!parsed) {
    const std::string_view before = document.substr(0, parsed.offset);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    return Failure{fmt::format("line {}: {}", line, parsed.description())};
  }
  List<XmlEntry> entries;
  for (const pugi::xml_node child : tree.first_child().children()) entries.Add(ReadEntry(child));
  return entries;
}

Result<List<XmlEntry>> LoadXmlEntries(const std::string& path) {
  // A path that leaves the root is not read, and is reported like a missing file.
  const auto document = StaysBelowRoot(path) ? Outside<ContentFiles>().Read(path) : std::nullopt;
  if (!document) return Failure{fmt::format("no file \"{}\"", path)};
  Result<List<XmlEntry>> entries = ParseXmlEntries(*document);
  if (!entries) return Failure{path + ": " + entries.Error()};
  return entries;
}

std::string EscapeXml(std::string_view text) {
  // The ampersand goes first: done last, it would turn the "&lt;" made from "<" into "&amp;lt;".
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

}  // namespace engine
