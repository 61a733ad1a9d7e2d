#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/content/assets.h"
#include "engine/core/enums.h"
#include "engine/host/content_packs.h"
#include "engine/host/request.h"

namespace engine {

class ItemIndex;
class World;

// Whether an item must carry all the labels of a lookup, or any of them.
ENUM(MergeMode, Intersection, Union);

// One entry of a *.items.json file: a file or a node.
struct ContentItem {
  // A file's name without folder and ending; for a node, its list and its place there.
  std::string address;
  List<std::string> labels;
  std::string file;
  std::shared_ptr<const Json> node;
};

// Hands out content by its labels, downloading what is not on the device:
//   const List<std::string> labels{"InteractableAssets", levelName};
//   const Result<List<ContentItem>> items = co_await Content().Fetch(labels);
//   for (const ContentItem& item : *items) Content().Instantiate(item, holder);
class Delivery : public Object {
 public:
  using Labels = List<std::string>;

  explicit Delivery(World& world);
  ~Delivery() override;

  // The matching items, by file and then as written, ready to be loaded. No match is an empty
  // list; a download that fails, or a list that cannot be read, is a failure.
  Request<List<ContentItem>> Fetch(const Labels& labels, MergeMode mode = MergeMode::Intersection);
  // Bytes that are still to be downloaded. A pack comes whole, so in either mode it counts as
  // soon as one of the labels is its own.
  Request<std::int64_t> DownloadSize(const Labels& labels, MergeMode mode);
  // Asked for on purpose, as a download dialog does: packs that failed lately are tried again at
  // once, where Fetch, which a loader repeats, waits until they are due.
  Request<> Download(const Labels& labels, MergeMode mode);
  // Deletes all downloads. Fails while one is under way.
  Result<> ClearDownloads();

  // Builds a node item as the last child of `parent` (none: the top level), in its local
  // placement. Gives none for any other item.
  Ref<Node> Instantiate(const ContentItem& item, const Ref<Node>& parent = nullptr);
  // The asset of a file item, by itself or by its address. Logs a failure and gives none.
  template <class T>
  Ref<T> Load(const ContentItem& item) {
    return static_cast<T*>(Borrow(item, TypeOf<T>()));
  }
  template <class T>
  Ref<T> Load(const std::string& address) {
    return static_cast<T*>(Borrow(address, TypeOf<T>()));
  }
  // Undoes one Load, or destroys an instantiated node. A picture or a sound is freed at the end of
  // the frame in which its last user is released.
  void Release(const Ref<Asset>& asset);
  void Release(const Ref<Node>& node);

 private:
  struct Instance {
    Ref<Node> node;
    List<std::string> borrowed;
  };
  using Continuation = std::function<void(const Result<>&)>;

  // These go on at once when there is nothing to wait for.
  void WithMissing(const Labels& labels, std::function<void(const List<ContentPack>&)> next);
  void Obtain(const Labels& labels, ContentPacks::Asker asker, Continuation next);
  void InstallInTurn(List<ContentPack> missing, ContentPacks::Asker asker, Continuation next);
  void TurnOffWhatLacks(const ContentItem& item, Node& built) const;

  void ReturnReleased();
  Asset* Borrow(const ContentItem& item, const TypeInfo& wanted);
  Asset* Borrow(const std::string& address, const TypeInfo& wanted);

  World& world;
  ContentPacks& packs;
  std::unique_ptr<ItemIndex> index;
  List<Instance> instances;
  List<std::string> released;
  bool nodeReleased = false;
  // Why lookups failed, each logged once: a broken list stays broken until new content arrives,
  // however often a loader asks for it.
  std::set<std::string> reported;
};

// The running World's delivery.
Delivery& Content();

}  // namespace engine
