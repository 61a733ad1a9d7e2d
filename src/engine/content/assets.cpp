/*
 * Turns addresses into shared assets and keeps them by address. Load looks among the loaded ones
 * first. For a JSON address it then takes the entry from Document, which parses and caches whole
 * files, expands it, picks a type and fills the asset; for other files it finds a type by the
 * ending and lets that decode the bytes. Borrow and Return count the users of assets that are to
 * go when the last one is done.
 */
#include "engine/content/assets.h"

#include "engine/content/expand.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/content_files.h"
#include "engine/host/host.h"
#include "engine/reflect/registry.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kLongestChain = 200;
constexpr std::string_view kSpread = "...";

std::string FileOf(const std::string& address) { return address.substr(0, address.find(':')); }

// In "ui/menu.json", "./ok.png" becomes "ui/ok.png", and ":ok" becomes "ui/menu.json:ok" if the
// file has an asset "ok". Text that starts with a colon but names no asset stays as it is, unless
// it contains "${". The origin is put back because assigning new text replaces the whole value.
void CompleteAddresses(Json& json, const std::string& file, const List<std::string>& ids) {
  const std::string& text = json.Text();
  const Json::Origin origin = json.origin;
  if (text.starts_with("./")) {
    json = file.substr(0, file.rfind('/') + 1) + text.substr(2);
  } else if (text.starts_with(':') && (ids.Contains(text.substr(1)) || Contains(text, "${"))) {
    json = file + text;
  }
  json.origin = origin;
  for (Json& item : json.Items()) CompleteAddresses(item, file, ids);
  for (Json::Member& member : json.Members()) CompleteAddresses(member.value, file, ids);
}

List<std::string> IdsIn(const Json& document) {
  List<std::string> ids;
  for (const Json::Member& member : document["assets"].Members()) ids.Add(member.key);
  return ids;
}

}  // namespace

Assets& CurrentAssets() { return World::Current().GetAssets(); }

Result<Asset*> Assets::Load(const std::string& address, const TypeInfo& wanted) {
  // A plain Load makes the asset stay: with its count gone, a later Return finds nothing to do.
  borrowers.erase(address);
  const auto known = loaded.find(address);
  const Result<Asset*> asset = known != loaded.end()                ? known->second.get()
                               : FileOf(address).ends_with(".json") ? LoadJson(address, wanted)
                                                                    : LoadFile(address);
  if (asset && !wanted.Accepts(**asset)) {
    return Failure{
        fmt::format("{} is a {}, not a {}", address, (*asset)->GetType().name, wanted.name)};
  }
  return asset;
}

Asset* Assets::LoadOrLog(const std::string& address, const TypeInfo& wanted) {
  const Result<Asset*> asset = Load(address, wanted);
  if (!asset) LogError("{}", asset.Error());
  return asset ? *asset : nullptr;
}

void Assets::Unload(const std::string& address) {
  loaded.erase(address);
  documents.erase(address);
}

Result<Asset*> Assets::Borrow(const std::string& address, const TypeInfo& wanted) {
  const auto lent = borrowers.find(address);
  // Read before Load, which erases the count.
  const int count = lent == borrowers.end() ? 0 : lent->second;
  const bool stays = FileOf(address).ends_with(".json") || (count == 0 && loaded.contains(address));
  const Result<Asset*> asset = Load(address, wanted);
  // With two borrowers, a third makes this 3; if its Load fails, say for a wrong type, the 2 that
  // Load erased are put back. An asset that was already loaded without borrowers is not counted,
  // so Return never unloads it on a borrower's behalf.
  if (!stays && (asset || count > 0)) borrowers[address] = count + (asset ? 1 : 0);
  return asset;
}

void Assets::Return(const std::string& address) {
  const auto lent = borrowers.find(address);
  if (lent == borrowers.end() || --lent->second > 0) return;
  borrowers.erase(lent);
  Unload(address);
}

Result<Asset*> Assets::LoadFile(const std::string& path) {
  Result<std::string> bytes = ReadFile(path);
  if (!bytes) return Failure{bytes.Error()};
  for (const auto& [name, type] : registry.Types()) {
    if (!type->extensions.Any([&](std::string_view ending) { return path.ends_with(ending); })) {
      continue;
    }
    auto asset = type->Create<Asset>();
    asset->address = path;
    // The bytes can be moved inside the loop, because the first type that matches the ending
    // returns, whether it decodes them or fails. Only a decoded asset is listed.
    const Result<> decoded = asset->Decode(std::move(*bytes));
    if (!decoded) return Failure{path + ": " + decoded.Error()};
    return (loaded[path] = std::move(asset)).get();
  }
  return Failure{path + ": no kind of asset has this ending"};
}

Result<Asset*> Assets::LoadJson(const std::string& address, const TypeInfo& wanted) {
  // Counts loads nested in one another. Assets that refer to each other in a circle do not add to
  // it without end, since the second visit finds the asset already listed.
  if (loadDepth > kLongestChain)
    return Failure{address + ": assets refer to one another too deeply"};
  Result<Json> json = Expanded(address);
  if (!json) return Failure{json.Error()};
  Reader reader(*this);
  const TypeInfo* type = TypeIn(*json, wanted, reader);
  // Relies on TypeIn having noted a problem whenever it finds no type.
  if (!type) return Failure{reader.problems.front()};

  // Listed before it is read, so that assets can refer to one another.
  Asset& asset = *(loaded[address] = type->Create<Asset>());
  asset.address = address;
  ++loadDepth;
  // A template keeps its expanded tree, which for the main scene is large: it moves, not copies.
  if (auto* pattern = dynamic_cast<Template*>(&asset)) {
    pattern->node = std::move(*json);
  } else {
    Fill(asset, *json, reader);
  }
  --loadDepth;
  reader.LogProblems();
  return &asset;
}

Asset* Assets::ReadInPlace(const TypeInfo& wanted, const Json& json, Reader& reader) {
  const TypeInfo* type = TypeIn(json, wanted, reader);
  if (!type) return nullptr;
  const std::shared_ptr<Asset> asset = type->Create<Asset>();
  // An asset written in place has no address and is not listed, so something must own it: the node
  // being built, or else this object.
  if (reader.node) {
    reader.node->Own(asset);
  } else {
    unnamed.push_back(asset);
  }
  Fill(*asset, json, reader);
  return asset.get();
}

// Without a "type", JSON is whatever the reference asks for, or else a node.
const TypeInfo* Assets::TypeIn(const Json& json, const TypeInfo& wanted, Reader& reader) const {
  // True when the reference asks for Asset itself or a base of it. A "type" is then resolved
  // against Asset, so that it cannot name something that is no asset.
  const bool anyAsset = TypeOf<Asset>().IsA(wanted);
  if (json.Has("type")) {
    return registry.Resolve(json["type"], anyAsset ? TypeOf<Asset>() : wanted, reader);
  }
  if (anyAsset) return &TypeOf<Template>();
  return reader.Expect(wanted.CanCreate(), json, "a \"type\"") ? &wanted : nullptr;
}

void Assets::Fill(Asset& asset, const Json& json, Reader& reader) {
  Guarded(&asset, [&] {
    if (auto* pattern = dynamic_cast<Template*>(&asset)) {
      // LoadJson moves its own templates, so this copy serves those written in place, whose JSON
      // is part of a larger tree.
      pattern->node = json;
    } else {
      asset.GetType().Read(AsOwner(asset), json, reader, {"type"});
    }
    asset.OnLoaded();
  });
}

Result<std::string> Assets::ReadFile(const std::string& path) const {
  if (!StaysBelowRoot(path))
    return Failure{fmt::format("\"{}\" is no path inside the content", path)};
  const auto& files = host.Get<ContentFiles>();
  if (auto bytes = files.Read(path)) return std::move(*bytes);
  return Failure{fmt::format("no file \"{}\"{}", path, DidYouMean(path, files.ListFiles("")))};
}

Result<const Json*> Assets::Document(const std::string& address) {
  const std::string file = FileOf(address);
  auto document = documents.find(file);
  if (document == documents.end()) {
    const Result<std::string> text = ReadFile(file);
    if (!text) return Failure{text.Error()};
    Result<Json> json = Json::Parse(*text, file);
    if (!json) return Failure{file + ": " + json.Error()};
    // The file is cached only once it is spread, so an entry of "..." that leads back to it
    // arrives here again. Without this check the two would call each other without end.
    if (reading.contains(file)) return Failure{file + " spreads itself into its assets"};
    reading.insert(file);
    const Result<> spread = SpreadAssets(*json);
    reading.erase(file);
    if (!spread) return Failure{spread.Error()};
    // After the spread, so that the ids it brought in count as the file's own when ":id" is
    // completed.
    CompleteAddresses(*json, file, IdsIn(*json));
    document = documents.emplace(file, std::move(*json)).first;
  }
  if (file == address) return &document->second;

  const std::string id = address.substr(file.size() + 1);
  if (const Json* entry = document->second["assets"].Find(id)) return entry;
  return Failure{
      fmt::format("{} has no asset \"{}\"{}", file, id, DidYouMean(id, IdsIn(document->second)))};
}

// "...": a template, or a list of them, among a file's "assets" stands for the entries of the
// object that it yields, expanded, which the file can name as its own.
Result<> Assets::SpreadAssets(Json& document) {
  Json* entries = document.Find("assets");
  if (!entries || !entries->Has(kSpread)) return Done();
  // Gathered before the loop, so that a clash is found in either order: "gold" brought by "..."
  // fails even if the file's own "gold" is written after it.
  const List<std::string> own = IdsIn(document);
  Json all = Json::Object();
  all.origin = entries->origin;
  for (Json::Member& entry : entries->Members()) {
    if (entry.key != kSpread) {
      all.Set(entry.key, std::move(entry.value));
      continue;
    }
    const Json& spread = entry.value;
    for (const Json& each : spread.IsArray() ? spread.Items() : List<Json>{spread}) {
      const auto mistake = [&](std::string_view what) {
        return Failure{fmt::format("{}: line {}: {}", each.origin.file, each.origin.line, what)};
      };
      Result<Json> expanded = Expand(each, *this);
      if (!expanded) return Failure{expanded.Error()};
      if (!expanded->IsObject()) return mistake("\"...\" among assets needs an object of entries");
      for (Json::Member& brought : expanded->Members()) {
        if (all.Has(brought.key) || own.Contains(brought.key)) {
          return mistake(fmt::format("a second asset \"{}\"", brought.key));
        }
        all.Set(brought.key, std::move(brought.value));
      }
    }
  }
  *entries = std::move(all);
  return Done();
}

Result<Json> Assets::Expanded(const std::string& address) {
  const Result<const Json*> document = Document(address);
  if (!document) return Failure{document.Error()};
  return Expand(**document, *this);
}

}  // namespace engine
