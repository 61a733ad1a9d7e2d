/*
 * Loads and builds the content in a World of its own and turns each error logged on the way into
 * an entry of the returned list. Lint hands the file list to a Linter, then runs the ContentChecks
 * in the same World. The Linter loads and expands everything first, then builds what stands alone,
 * and last the items of the item lists; what it builds goes through CheckBuilt. Findings travel
 * through the log, so the listener must exist before the World does.
 */
#include "lab/lint.h"

#include "app/start.h"
#include "engine/content/item_index.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/host/content_files.h"

namespace lab {
namespace {

class Linter {
 public:
  explicit Linter(World& world) : world(world), assets(world.GetAssets()) {
    // Must come before anything is built: nodes below an inactive root are inactive in the
    // hierarchy themselves.
    world.Root().SetActive(false);
  }

  void CheckFiles(const List<std::string>& files) {
    List<std::string> addresses;
    for (const std::string& file : files) {
      if (file.ends_with(".json")) {
        AddAddresses(file, addresses);
      } else if (IsAssetFile(file)) {
        assets.Load<Asset>(file);
      }
    }
    // Expanding shows which of them are templates; those are checked where they are used.
    for (const std::string& address : addresses) (void)assets.Expanded(address);
    // Read before the used addresses are dropped, so that whatever the lists use through `assets`
    // can count as used.
    const Table<List<ContentItem>> lists = ItemListsIn(files);
    addresses.RemoveIf([&](const std::string& address) { return assets.WasUsed(address); });

    // Built first and not destroyed, unlike the rest: CheckSortingLayers takes its layers from
    // this scene, and the ContentChecks look up their objects in it.
    if (addresses.Remove(app::kMainScene)) Check(app::kMainScene);
    for (const std::string& address : addresses) {
      if (const Ref<Node> built = Check(address)) built->DestroyNow();
    }
    for (const auto& [file, items] : lists) {
      for (const ContentItem& item : items) Check(file, item);
    }
  }

 private:
  Table<List<ContentItem>> ItemListsIn(const List<std::string>& files) {
    Table<List<ContentItem>> lists;
    for (const std::string& file : files) {
      if (!file.ends_with(kItemListEnding)) continue;
      const auto items = ReadItemList(file, assets, world.host.Get<ContentFiles>());
      // A list that cannot be read is reported and left out, and the others are still checked.
      if (!items) LogError("{}", items.Error());
      if (items) lists[file] = *items;
    }
    return lists;
  }

  void Check(const std::string& list, const ContentItem& item) {
    if (item.node) {
      // The game itself reports, with the item's place, what it switches off as it builds it.
      const Ref<Node> built = Content().Instantiate(item);
      if (built) CheckBuilt(list, *built, /*refusalsReported=*/true);
      if (built) built->DestroyNow();
    } else if (const auto loaded = assets.Load(item.file, TypeOf<Asset>()); !loaded) {
      LogError("{}: item {}: {}", list, item.address, loaded.Error());
    }
  }

  void CheckBuilt(const std::string& file, const Node& built, bool refusalsReported = false) {
    CheckSortingLayers(file, built);
    Expectations expect;
    expect.Gather(built);
    // For an item, a mistake that is also a refusal has been reported already. A second report in
    // other words would get past the listener, which drops only identical texts.
    for (const std::string& mistake : expect.mistakes) {
      if (!refusalsReported || !expect.refusals.Contains(mistake))
        LogError("{}: {}", file, mistake);
    }
  }

  void CheckSortingLayers(const std::string& file, const Node& built) {
    // Looked up on first need and then kept. While there is no SortingLayers, each call looks
    // again and checks nothing.
    if (!layers) layers = world.Root().GetBelow<SortingLayers>(Inactive::Include);
    if (!layers) return;
    for (const Ref<Renderer>& renderer : built.GetAllBelow<Renderer>(Inactive::Include)) {
      if (layers->names.Contains(renderer->sortingLayer)) continue;
      LogError("{}: {}: no sorting layer \"{}\"{}", file, renderer->Where(), renderer->sortingLayer,
               DidYouMean(renderer->sortingLayer, layers->names));
    }
  }

  bool IsAssetFile(const std::string& file) const {
    for (const auto& [name, type] : world.registry.Types()) {
      if (type->extensions.Any([&](auto ending) { return file.ends_with(ending); })) return true;
    }
    return false;
  }

  void AddAddresses(const std::string& file, List<std::string>& addresses) {
    const Result<const Json*> document = assets.Document(file);
    if (!document) return LogError("{}", document.Error());
    // An item list is no address itself, but its assets are: "door" in "a.json" gives
    // "a.json:door".
    if (StandsAlone(**document) && !file.ends_with(kItemListEnding)) addresses.Add(file);
    for (const auto& [id, entry] : (**document)["assets"].Members()) {
      if (StandsAlone(entry)) addresses.Add(file + ":" + id);
    }
  }

  // An asset or a node, as opposed to plain data or a template that needs its arguments.
  static bool StandsAlone(const Json& json) {
    const auto isRequired = [](const Json::Member& param) { return param.value == "required"; };
    // Comes first because one required parameter rules the entry out, even if it has a name or
    // components.
    if (json["params"].Members().Any(isRequired)) return false;
    return json.Has("type") || json.Has("name") || json.Has("components") || json.Has("children") ||
           json.Has("use");
  }

  // Gives back the built node, which the caller must keep or destroy. Null for an asset that is no
  // Template; loading it was its check.
  Ref<Node> Check(const std::string& address) {
    const Ref<Template> pattern = assets.Load<Asset>(address).As<Template>();
    // A template may also stand for a list, which means something only where it is used.
    if (!pattern || pattern->node.IsArray()) return nullptr;
    const Ref<Node> built = pattern->Instantiate();
    if (built) CheckBuilt(address, *built);
    return built;
  }

  World& world;
  Assets& assets;
  Ref<SortingLayers> layers;  // the main scene's
};

}  // namespace

List<std::string> Lint(const Registry& registry, Host& host) {
  List<std::string> mistakes;
  const LogListener listener([&](LogLevel level, std::string_view text) {
    // The same text is kept once, however many places log it.
    if (level >= LogLevel::Error && !mistakes.Contains(text)) mistakes.emplace_back(text);
  });
  World world(registry, host);
  Linter(world).CheckFiles(host.Get<ContentFiles>().ListFiles(""));
  for (const ContentCheck check : ContentChecks()) Guarded(nullptr, check);
  return mistakes;
}

}  // namespace lab
