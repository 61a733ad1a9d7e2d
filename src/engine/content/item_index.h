#pragma once

#include <optional>
#include <string>

#include "engine/content/delivery.h"

namespace engine {

class ContentFiles;

inline constexpr std::string_view kItemListEnding = ".items.json";

// The labels that the text of a list gives to all of its items.
List<std::string> OwnLabelsOf(const std::string& text);
bool Matches(const List<std::string>& carried, const List<std::string>& wanted, MergeMode mode);

// The items of one *.items.json file, with its templates expanded and its folders listed.
Result<List<ContentItem>> ReadItemList(const std::string& path, Assets& assets,
                                       const ContentFiles& files);

// Finds items among the lists on the device. A list that has labels of its own is expanded only
// for lookups that name one of them, so a room costs next to nothing until it is entered.
class ItemIndex {
 public:
  ItemIndex(Assets& assets, const ContentFiles& files) : assets(assets), files(files) {}

  Result<List<ContentItem>> Find(const List<std::string>& labels, MergeMode mode);
  std::optional<ContentItem> FindAddress(const std::string& address);
  // Call this when files have been added.
  void Invalidate() { scanned = false; }

 private:
  struct ItemList {
    List<std::string> labels;
    std::optional<List<ContentItem>> items;  // while it is open
  };

  void Scan();
  Result<> Open(const std::string& path, ItemList& list);
  void Close(const std::string& path);

  Assets& assets;
  const ContentFiles& files;
  Table<ItemList> lists;
  List<std::string> recent;  // the open lists that have labels, oldest first
  bool scanned = false;
};

}  // namespace engine
