/*
 * Splits the game's content into a zip per level and, if asked, a slim folder with everything that
 * went into no zip. To learn which files belong together, the Packer builds the main scene and
 * every item list in worlds that do not run, while WatchedFiles notes each file that is read. A
 * file goes into a pack only if nothing outside that pack needs it. MakePacks then makes all the
 * packs, writes their catalogue and copies the rest, in that order.
 */
#include "lab/pack.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "app/start.h"
#include "engine/content/item_index.h"
#include "engine/host/content_files.h"
#include "platform/services/data_folder.h"
#include "platform/services/pack_format.h"

namespace lab {
namespace {

namespace fs = std::filesystem;
using Paths = std::set<std::string>;

// Content that notes which of its files are read.
class WatchedFiles : public ContentFiles {
 public:
  explicit WatchedFiles(const ContentFiles& files) : files(files) {}

  std::optional<std::string> Read(const std::string& path) const override {
    std::optional<std::string> bytes = files.Read(path);
    // A file that was asked for but is not there does not count as needed.
    if (bytes) read.insert(path);
    return bytes;
  }
  List<std::string> ListFiles(const std::string& folder) const override {
    return files.ListFiles(folder);
  }

  // Read is const in the interface, so the notes have to be mutable.
  mutable Paths read;

 private:
  // Only a reference, so the wrapped files must outlive this object.
  const ContentFiles& files;
};

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
    throw Fault("cannot write " + path.string());
  }
}

// Mistakes inside nodes are the lint's business, so the reader's problems are dropped.
void BuildUnseen(const Json& node, World& world) {
  Reader reader(world.GetAssets());
  BuildNode(node, world.Root(), reader);
}

class Packer {
 public:
  // Puts the watched files in place of the host's own, so that whatever asks the host for content
  // from now on is noted. The needs of all users are gathered here at once, because no pack can
  // tell what it alone uses without knowing the others.
  explicit Packer(Host& host)
      : host(host), files(host.Provide<ContentFiles, WatchedFiles>(host.Get<ContentFiles>())) {
    needs[app::kMainScene] = FilesReadBy(
        [](World& world) { BuildUnseen(*world.GetAssets().Expanded(app::kMainScene), world); });
    for (const std::string& path : files.ListFiles("")) {
      if (path.ends_with(kItemListEnding)) needs[path] = FilesNeededBy(path);
    }
  }

  ContentPack Pack(const std::string& level, const fs::path& folder) {
    const List<std::string> lists = ListsOf(level);
    std::map<std::string, std::string> bytes;
    for (const std::string& path : FilesOnlyFor(lists)) bytes[path] = *files.Read(path);
    for (const std::string& list : lists) {
      // A list reads itself and so is among its own needs. It is absent here only if some user
      // outside the pack reads it too, and then the pack would lack its own list.
      if (!bytes.contains(list)) throw Fault(list + " cannot be packed: other content uses it");
    }

    // The file's name is asked of a pack that already holds the size and hash of the finished zip,
    // so the zip is first written as a draft. The draft lies in the target folder, so the rename
    // does not cross file systems.
    const fs::path draft = folder / "pack.draft";
    const Result<> written = platform::WriteZip(draft, bytes);
    if (!written) throw Fault(written.Error());
    const std::string zip = platform::ReadWholeFile(draft).value();
    const ContentPack pack{level, std::ssize(zip), platform::Sha256().Add(zip).Finish(),
                           LabelsOf(lists), lists.front()};
    fs::rename(draft, folder / pack.FileName());
    for (const auto& entry : bytes) packed.insert(entry.first);
    return pack;
  }

  // Call this only after the last Pack, since packed grows with each one.
  void CopyTheRest(const fs::path& folder) const {
    for (const std::string& path : files.ListFiles("")) {
      if (!packed.contains(path)) WriteFile(folder / path, *files.Read(path));
    }
  }

 private:
  // Each gets a World of its own, in which nothing is loaded yet and nothing runs.
  Paths FilesReadBy(const std::function<void(World&)>& work) {
    World world(app::GameRegistry(), host);
    // Has to come before the work, so that the nodes are built below an inactive root and do not
    // start.
    world.Root().SetActive(false);
    // Also drops what was read while the World was made. The notes are shared, so one call must
    // not run inside another.
    files.read.clear();
    work(world);
    return files.read;
  }

  Paths FilesNeededBy(const std::string& list) {
    return FilesReadBy([&](World& world) {
      const Result<List<ContentItem>> items = ReadItemList(list, world.GetAssets(), files);
      if (!items) throw Fault(items.Error());
      for (const ContentItem& item : *items) {
        // An item is either a node, which is built to find what it reads, or a plain file, which
        // is read just to be noted. The void cast gives both arms the same type.
        item.node ? BuildUnseen(*item.node, world) : void(files.Read(item.file));
      }
    });
  }

  List<std::string> LabelsOf(const List<std::string>& lists) const {
    List<std::string> labels;
    for (const std::string& list : lists) {
      for (const std::string& label : OwnLabelsOf(*files.Read(list))) {
        if (!labels.Contains(label)) labels.Add(label);
      }
    }
    return labels;
  }

  // Never gives an empty list, which Pack relies on when it takes the first one.
  List<std::string> ListsOf(const std::string& level) const {
    List<std::string> lists;
    for (const auto& [user, needed] : needs) {
      if (user != app::kMainScene && LabelsOf({user}).Contains(level)) lists.Add(user);
    }
    if (lists.empty()) throw Fault(fmt::format("no item list has the label \"{}\"", level));
    return lists;
  }

  Paths FilesOnlyFor(const List<std::string>& lists) const {
    Paths own;
    for (const std::string& list : lists) {
      // For "rooms/g_7/room.items.json" this is "rooms/g_7/", with the slash, so that files in
      // "rooms/g_70/" do not match.
      const std::string folder = list.substr(0, list.rfind('/') + 1);
      for (const std::string& path : needs.at(list)) {
        if (path.starts_with(folder)) own.insert(path);
      }
    }
    // Takes out whatever the main scene or a list outside this pack needs. Lists within the pack
    // may share files.
    for (const auto& [user, needed] : needs) {
      if (lists.Contains(user)) continue;
      for (const std::string& path : needed) own.erase(path);
    }
    return own;
  }

  Host& host;
  WatchedFiles& files;
  Table<Paths> needs;  // of the main scene and of each item list
  Paths packed;
};

}  // namespace

List<ContentPack> MakePacks(Host& host, const PackOrder& order) {
  const fs::path folder = order.packsFolder;
  const fs::path slim = order.slimFolder;
  // Checked before any work is done. Without a slim folder the path is empty, does not exist and
  // passes.
  if (fs::exists(slim) && !fs::is_empty(slim)) throw Fault(slim.string() + " is not empty");
  fs::create_directories(folder);

  Packer packer(host);
  List<ContentPack> packs;
  for (const std::string& level : order.levels) packs.Add(packer.Pack(level, folder));
  const std::string catalogue = platform::WriteCatalogue(packs);
  // The catalogue is read back before it is written, so one that the parser would refuse is not
  // left in the folder.
  if (const auto usable = platform::ParseCatalogue(catalogue); !usable) throw Fault(usable.Error());
  WriteFile(folder / platform::kCatalogueFile, catalogue);
  if (!slim.empty()) {
    packer.CopyTheRest(slim);
    WriteFile(slim / platform::kCatalogueFile, catalogue);
  }
  return packs;
}

}  // namespace lab
