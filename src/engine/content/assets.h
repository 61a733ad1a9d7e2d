#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/content/asset.h"
#include "engine/reflect/type.h"

namespace engine {

class Host;
class Registry;

// The World's loaded content, by address.
class Assets {
 public:
  Assets(const Registry& registry, Host& host) : registry(registry), host(host) {}

  // Fails when the file is missing, malformed or of another type. Mistakes in single fields are
  // logged, and the asset loads without them.
  Result<Asset*> Load(const std::string& address, const TypeInfo& wanted);
  // Logs a failure and gives none.
  template <class T>
  Ref<T> Load(const std::string& address) {
    return static_cast<T*>(LoadOrLog(address, TypeOf<T>()));
  }
  // Frees an asset, so that references to it read as none and the next Load reads it anew.
  // Not from inside one of that asset's own functions.
  void Unload(const std::string& address);
  // A picture, a sound or another file that has only ever been borrowed is unloaded when the last
  // borrower returns it. JSON assets stay, as they may carry state.
  Result<Asset*> Borrow(const std::string& address, const TypeInfo& wanted);
  void Return(const std::string& address);

  // An asset that is written in place of a reference. It lives as long as the reader's node, or
  // as the World when there is no node.
  Asset* ReadInPlace(const TypeInfo& wanted, const Json& json, Reader& reader);

  // The JSON at an address, as written but for "./file" and ":id", which become full addresses.
  Result<const Json*> Document(const std::string& address);
  // The same with its templates, parameters and repeats expanded.
  Result<Json> Expanded(const std::string& address);
  // Whether content has so far named this address in a "use".
  bool WasUsed(const std::string& address) const { return used.contains(address); }
  void NoteUse(const std::string& address) { used.insert(address); }

 private:
  Asset* LoadOrLog(const std::string& address, const TypeInfo& wanted);
  Result<Asset*> LoadFile(const std::string& path);
  Result<Asset*> LoadJson(const std::string& address, const TypeInfo& wanted);
  Result<std::string> ReadFile(const std::string& path) const;
  Result<> SpreadAssets(Json& document);
  const TypeInfo* TypeIn(const Json& json, const TypeInfo& wanted, Reader& reader) const;
  static void Fill(Asset& asset, const Json& json, Reader& reader);

  const Registry& registry;
  Host& host;
  Table<Json> documents;
  Table<std::unique_ptr<Asset>> loaded;
  std::vector<std::shared_ptr<Asset>> unnamed;
  Table<int> borrowers;
  std::set<std::string> used;
  std::set<std::string> reading;  // files whose assets are being spread
  int loadDepth = 0;
};

// The asset at an address, from the running World; none, and an error in the log, if it fails.
Assets& CurrentAssets();
template <class T>
Ref<T> LoadAsset(const std::string& address) {
  return CurrentAssets().Load<T>(address);
}

}  // namespace engine
