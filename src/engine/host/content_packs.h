#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/list.h"
#include "engine/host/request.h"

namespace engine {

// Content that is downloaded when it is needed.
struct ContentPack {
  static void Describe(Type<ContentPack>& type);

  std::string name;
  std::int64_t size = 0;  // bytes
  std::string sha256 = {};
  List<std::string> labels = {};  // a lookup that names any of them needs this pack
  std::string list = {};          // one of its item lists: content that has it needs no download

  // The name of its zip file, beside the catalogue.
  std::string FileName() const { return name + "-" + sha256.substr(0, 12) + ".zip"; }
};

// The packs of the catalogue. The game reaches them through Delivery.
class ContentPacks {
 public:
  virtual ~ContentPacks() = default;

  // While no catalogue is known and one is on its way: the request to wait for before Missing.
  virtual std::optional<Request<>> AwaitedCatalogue() { return std::nullopt; }
  virtual List<ContentPack> Missing() const = 0;
  // Whether the player asked for a download, or the game only needs the content again.
  enum class Asker { Game, Player };
  // On success the pack's files are among the ContentFiles, in this run and in later ones. A pack
  // that failed may be refused for a while when only the game asks for it again.
  virtual Request<> Install(const ContentPack& pack, Asker asker = Asker::Game) = 0;
  // Forgets every installed pack. Fails while one is being downloaded.
  virtual Result<> RemoveAll() = 0;
};

}  // namespace engine
