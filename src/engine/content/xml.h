#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/result.h"
#include "engine/reflect/codec.h"

namespace engine {

// One child of an XML document's root: an element, a comment or a run of text.
struct XmlEntry {
  std::string text;  // all the character data inside it, with entities decoded
  Table<std::string> attributes;
};

// The children of the document's first node, in order; white space between them does not count.
// A declaration or a comment that stands ahead of the root is that first node, and has none.
Result<List<XmlEntry>> ParseXmlEntries(std::string_view document);
// The same for a file of the content.
Result<List<XmlEntry>> LoadXmlEntries(const std::string& path);

// `text` as it is written between tags.
std::string EscapeXml(std::string_view text);

}  // namespace engine
