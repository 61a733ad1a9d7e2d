#pragma once

#include <filesystem>
#include <map>

#include "engine/host/content_packs.h"

namespace platform {

// Packs from a static web server, kept in the data folder and mounted beneath the content.
// The catalogue is the last one fetched, or else the one that came with the content.
class DownloadedPacks : public engine::ContentPacks, public engine::Object {
 public:
  explicit DownloadedPacks(engine::Host& host) : host(host) {}

  std::optional<engine::Request<>> AwaitedCatalogue() override;
  engine::List<engine::ContentPack> Missing() const override;
  engine::Request<> Install(const engine::ContentPack& pack, Asker asker = Asker::Game) override;
  engine::Result<> RemoveAll() override;

 protected:
  engine::Host& host;

 private:
  // Everybody who waits for one download. Dropping it answers them with a failure.
  using Waiters = engine::List<engine::Reply<>>;
  // A pack that could not be had. One that the server gave otherwise than the catalogue promised
  // is not asked for again until the catalogue changes; another waits longer after each failure,
  // unless the player asks for it.
  struct Refusal {
    std::string reason;
    bool untilNewCatalogue = false;
    double wait = 0;     // seconds
    double retryAt = 0;  // in the inbox's elapsed seconds
  };

  void Open();
  void RefreshCatalogue();
  // After a pack could not be had: the server may have a newer catalogue, but is asked for it
  // less and less often while it has none.
  void RefreshCatalogueInTime();
  engine::Result<> AdoptCatalogue(const std::string& text);
  void RemoveUnlisted() const;
  void Download(const engine::ContentPack& pack, std::shared_ptr<Waiters> waiters);
  void Refuse(const engine::ContentPack& pack, const std::string& reason, bool untilNewCatalogue);
  std::optional<std::string> Refused(const engine::ContentPack& pack, Asker asker) const;
  engine::Result<> Mount(const engine::ContentPack& pack);
  std::filesystem::path Folder() const;

  std::optional<engine::List<engine::ContentPack>> catalogue;
  std::string catalogueText;
  double catalogueWait = 0;     // seconds
  double catalogueRetryAt = 0;  // in the inbox's elapsed seconds
  std::optional<engine::Request<>> refresh;
  std::weak_ptr<void> refreshing;
  std::map<std::string, std::filesystem::path> mounted;     // by the pack's name
  std::map<std::string, std::weak_ptr<Waiters>> downloads;  // likewise
  std::map<std::string, Refusal> refused;                   // likewise
  bool opened = false;
};

}  // namespace platform
