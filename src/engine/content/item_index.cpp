/*
 * Finds content items by label or address in the item lists among the content files. Both lookups
 * start with Scan, which notes each list with its own labels, so that Find can pass over lists
 * without opening them. Open expands a list through ReadItemList and keeps its items. Lists with
 * labels take turns: beyond a fixed number the one opened first is closed, while lists without
 * labels stay open.
 */
#include "engine/content/item_index.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/host/content_files.h"

namespace engine {
namespace {

// Enough for the rooms and wings that a player goes back and forth between.
constexpr int kMostOpenLists = 8;

[[noreturn]] void Fail(const Json& at, std::string_view what) {
  throw Fault(fmt::format("{}: line {}: {}", at.origin.file, at.origin.line, what));
}

List<std::string> ReadLabels(const Json& json) {
  if (json.IsNull()) return {};
  List<std::string> labels;
  for (const Json& label : json.IsArray() ? json.Items() : List<Json>{json}) {
    if (!label.IsText()) Fail(label, "a label must be a text");
    labels.Add(label.Text());
  }
  return labels;
}

ContentItem FileItem(const std::string& file, const List<std::string>& labels) {
  // Cuts at the first dot of the last path part: "rooms/hall.left.png" gets the address "hall".
  return {Split(Split(file, '/').back(), '.').front(), labels, file, nullptr};
}

// The files of a folder that are assets: not its notes, nor the list that names it.
List<std::string> AssetsIn(const Json& folder, const ContentFiles& files) {
  List<std::string> found;
  // A path that is refused here leaves the list empty and so ends in the same failure as an empty
  // folder.
  if (StaysBelowRoot(folder.Text())) found = files.ListFiles(folder.Text());
  found.RemoveIf([](const std::string& file) {
    return file.ends_with(".md") || file.ends_with(kItemListEnding);
  });
  if (found.empty()) Fail(folder, fmt::format("no files in \"{}\"", folder.Text()));
  return found;
}

List<ContentItem> ItemsOf(Json list, const std::string& path, const ContentFiles& files) {
  const List<std::string> shared = ReadLabels(list.Take("labels"));
  if (!list["items"].IsArray()) Fail(list, "expected a list of \"items\"");
  Json entries = list.Take("items");
  // Both known fields have been taken out by now, so whatever is left is a mistake.
  for (const auto& [key, value] : list.Members()) {
    Fail(value, fmt::format("no field \"{}\"{}", key, DidYouMean(key, {"labels", "items"})));
  }

  List<ContentItem> items;
  for (Json& entry : entries.Items()) {
    List<std::string> labels = ReadLabels(entry.Take("labels"));
    labels.insert(labels.end(), shared.begin(), shared.end());
    if (entry.Has("folder")) {
      for (const auto& file : AssetsIn(entry["folder"], files)) items.Add(FileItem(file, labels));
    } else if (entry.Has("file")) {
      items.Add(FileItem(entry["file"].Text(), labels));
    } else {
      // Counts the items made so far, not the entries: a node written after a folder of three
      // files gets "#3". Adding a file to that folder therefore changes the node's address.
      const std::string address = fmt::format("{}#{}", path, items.Count());
      items.Add({address, labels, "", std::make_shared<Json>(std::move(entry))});
    }
  }
  return items;
}

}  // namespace

// Where the labels come first, as usual, the items are not even parsed.
List<std::string> OwnLabelsOf(const std::string& text) {
  // Cuts the text before "items" and closes it with an empty list. If "items" is absent or comes
  // before the labels, the head does not parse or has no labels, and the whole text is parsed
  // instead.
  const auto parseUpTo = [&](std::size_t end) {
    return Json::Parse(text.substr(0, end) + "\"items\": []}");
  };
  Result<Json> head = parseUpTo(text.find("\"items\""));
  if (!head || !head->Has("labels")) head = Json::Parse(text);
  // No labels means that Find cannot rule the list out. It opens the list, and a mistake in it
  // comes to light there.
  if (!head) return {};
  const Json& labels = (*head)["labels"];
  List<std::string> texts;
  for (const Json& label : labels.IsText() ? List<Json>{labels} : labels.Items()) {
    // Only expanding the list shows what a parameter stands for.
    if (!label.IsText() || Contains(label.Text(), "$")) return {};
    texts.Add(label.Text());
  }
  return texts;
}

bool Matches(const List<std::string>& carried, const List<std::string>& wanted, MergeMode mode) {
  const auto isCarried = [&](const std::string& label) { return carried.Contains(label); };
  // An empty lookup matches nothing in either mode, as Any finds no label. With {a, b} carried and
  // {b, c} wanted, Union matches and Intersection does not.
  return wanted.Any(isCarried) && (mode == MergeMode::Union || wanted.All(isCarried));
}

Result<List<ContentItem>> ReadItemList(const std::string& path, Assets& assets,
                                       const ContentFiles& files) {
  Result<Json> list = assets.Expanded(path);
  if (!list) return Failure{list.Error()};
  try {
    return ItemsOf(std::move(*list), path, files);
  } catch (const Fault& mistake) {
    return Failure{mistake.what()};
  }
}

Result<List<ContentItem>> ItemIndex::Find(const List<std::string>& labels, MergeMode mode) {
  Scan();
  List<ContentItem> found;
  for (auto& [path, list] : lists) {
    // Union in either mode, since an item can add what its list lacks: a list labelled "room" may
    // hold an item "door" that answers to both.
    if (!list.labels.empty() && !Matches(list.labels, labels, MergeMode::Union)) continue;
    if (const Result<> opened = Open(path, list); !opened) return Failure{opened.Error()};
    for (const ContentItem& item : *list.items) {
      if (Matches(item.labels, labels, mode)) found.Add(item);
    }
  }
  return found;
}

std::optional<ContentItem> ItemIndex::FindAddress(const std::string& address) {
  Scan();
  // What is asked for by address is shared, so the rooms' lists are the last resort.
  for (const bool labelled : {false, true}) {
    for (auto& [path, list] : lists) {
      // The first pass takes the lists without labels. A list that cannot be read is skipped here,
      // whereas Find fails on it.
      if (list.labels.empty() == labelled || !Open(path, list)) continue;
      for (const ContentItem& item : *list.items) {
        if (item.address == address) return item;
      }
    }
  }
  return std::nullopt;
}

void ItemIndex::Scan() {
  if (std::exchange(scanned, true)) return;
  for (const std::string& path : files.ListFiles("")) {
    if (!path.ends_with(kItemListEnding) || lists.contains(path)) continue;
    lists[path].labels = OwnLabelsOf(files.Read(path).value_or(""));
  }
}

Result<> ItemIndex::Open(const std::string& path, ItemList& list) {
  if (list.items) return Done();
  Result<List<ContentItem>> items = ReadItemList(path, assets, files);
  if (!items) return Failure{items.Error()};
  list.items = std::move(*items);
  if (!list.labels.empty()) recent.Add(path);
  // The name is copied because Close removes it from `recent` and goes on using it. The list just
  // opened is the last in the row, so it is not the one closed.
  if (recent.Count() > kMostOpenLists) Close(std::string(recent.front()));
  return Done();
}

void ItemIndex::Close(const std::string& path) {
  recent.Remove(path);
  // The entry and its labels stay, so Find can still rule the list out, and loops over `lists`
  // that are under way are not disturbed.
  lists[path].items.reset();
  assets.Unload(path);
}

}  // namespace engine
