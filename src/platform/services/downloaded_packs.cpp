#include "platform/services/downloaded_packs.h"

#include "engine/core/log.h"
#include "engine/host/configuration.h"
#include "platform/desktop/mounted_files.h"
#include "platform/services/data_folder.h"
#include "platform/services/network.h"
#include "platform/services/pack_format.h"

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr float kMostDownloadSeconds = 30 * 60;

// A pack on its way to the disk. It gets its name there only if it is what the catalogue promised.
class IncomingPack {
 public:
  IncomingPack(ContentPack pack, const DataFolder& folder, const fs::path& target)
      : pack(std::move(pack)), draft(std::in_place, folder, target) {}

  Result<> Take(std::string_view bytes) {
    size += static_cast<std::int64_t>(bytes.size());
    digest.Add(bytes);
    return draft->Append(bytes);
  }

  Result<> Finish(const Result<int>& status) {
    Result<> outcome = Check(status);
    if (outcome) outcome = draft->Finish();
    draft.reset();
    return outcome;
  }

 private:
  Result<> Check(const Result<int>& status) {
    if (!status) return Failure{status.Error()};
    if (const auto answer = BodyOf(WebResponse{*status, ""}); !answer)
      return Failure{answer.Error()};
    if (size != pack.size) return Failure{"the pack is cut short"};
    if (digest.Finish() != pack.sha256) return Failure{"the pack's digest is wrong"};
    return CheckZip(draft->Path());
  }

  ContentPack pack;
  std::optional<DataFolder::Draft> draft;
  Sha256 digest;
  std::int64_t size = 0;
};

}  // namespace

std::optional<Request<>> DownloadedPacks::AwaitedCatalogue() {
  if (!std::exchange(opened, true)) Open();
  return catalogue || refreshing.expired() ? std::nullopt : refresh;
}

void DownloadedPacks::Open() {
  const auto fetched = host.Get<DataFiles>().Read(kCatalogueFile);
  if (!fetched || !AdoptCatalogue(*fetched)) {
    const auto shipped = host.Get<ContentFiles>().Read(kCatalogueFile);
    const Result<> adopted = shipped ? AdoptCatalogue(*shipped) : Done();
    if (!adopted) LogError("{}: {}", kCatalogueFile, adopted.Error());
  }
  if (catalogue && !host.Get<DataFolder>().IsReadOnly()) RemoveUnlisted();
  RefreshCatalogue();
}

void DownloadedPacks::RefreshCatalogue() {
  const std::string& address = host.Get<Configuration>().contentCatalogue;
  if (address.empty() || !refreshing.expired()) return;
  const auto reply = std::make_shared<Reply<>>(host.inbox);
  refresh = reply->GetRequest();
  refreshing = reply;
  host.Get<Web>().Get(address).Then(this, [this, reply](const Result<WebResponse>& answer) {
    const Result<std::string> text = BodyOf(answer);
    Result<> outcome = text ? AdoptCatalogue(*text) : Failure{text.Error()};
    if (outcome) outcome = host.Get<DataFiles>().Write(kCatalogueFile, *text);
    if (!outcome) LogWarning("Cannot refresh the catalogue: {}", outcome.Error());
    // Nobody may start to wait for an answer that is already in the post.
    refresh.reset();
    reply->Send(outcome);
  });
}

Result<> DownloadedPacks::AdoptCatalogue(const std::string& text) {
  Result<List<ContentPack>> packs = ParseCatalogue(text);
  if (!packs) return Failure{packs.Error()};
  catalogue = std::move(*packs);
  const List<std::string> local = host.Get<ContentFiles>().ListFiles("");
  catalogue->RemoveIf([&](const ContentPack& pack) {
    return !mounted.contains(pack.name) && local.Contains(pack.list);
  });
  for (const ContentPack& pack : Missing()) Mount(pack);
  return Done();
}

// Packs that a newer catalogue has replaced.
void DownloadedPacks::RemoveUnlisted() const {
  std::error_code error;
  for (const fs::path file : fs::directory_iterator(Folder(), error)) {
    const auto isFile = [&](const ContentPack& pack) { return pack.FileName() == file.filename(); };
    if (!catalogue->Any(isFile)) fs::remove(file, error);
  }
}

List<ContentPack> DownloadedPacks::Missing() const {
  List<ContentPack> missing = catalogue.value_or(List<ContentPack>());
  missing.RemoveIf([&](const ContentPack& pack) { return mounted.contains(pack.name); });
  return missing;
}

Request<> DownloadedPacks::Install(const ContentPack& pack) {
  if (mounted.contains(pack.name)) return Answered(host.inbox, Done());
  std::shared_ptr<Waiters> waiters = downloads[pack.name].lock();
  const bool underWay = waiters != nullptr;
  if (!underWay) downloads[pack.name] = waiters = std::make_shared<Waiters>();
  const Request<> request = waiters->emplace_back(host.inbox).GetRequest();
  if (!underWay) Download(pack, std::move(waiters));
  return request;
}

void DownloadedPacks::Download(const ContentPack& pack, std::shared_ptr<Waiters> waiters) {
  const auto conclude = [this, pack, waiters](const Result<>& received) {
    const Result<> outcome = received ? Mount(pack) : received;
    downloads.erase(pack.name);
    for (const Reply<>& reply : *waiters) reply.Send(outcome);
    // The server may have newer packs than this catalogue knows.
    if (!outcome) RefreshCatalogue();
  };

  const std::string& catalogueAddress = host.Get<Configuration>().contentCatalogue;
  if (catalogueAddress.empty()) return conclude(Failure{"no content server is configured"});
  const auto incoming =
      std::make_shared<IncomingPack>(pack, host.Get<DataFolder>(), Folder() / pack.FileName());
  Transfer transfer{catalogueAddress.substr(0, catalogueAddress.rfind('/') + 1) + pack.FileName(),
                    pack.size, kMostDownloadSeconds};
  transfer.take = [incoming](std::string_view bytes) { return incoming->Take(bytes); };
  transfer.finish = [incoming, conclude, inbox = host.inbox](const Result<int>& status) {
    inbox->Post([conclude, received = incoming->Finish(status)] { conclude(received); });
  };
  host.Get<Network>().Start(std::move(transfer));
}

Result<> DownloadedPacks::Mount(const ContentPack& pack) {
  const fs::path file = Folder() / pack.FileName();
  std::error_code error;
  const bool whole = fs::file_size(file, error) == static_cast<std::uintmax_t>(pack.size);
  const Result<> outcome =
      whole ? host.Get<MountedFiles>().MountBeneath(file) : Failure{"the pack is not on the disk"};
  if (outcome) {
    mounted[pack.name] = file;
  } else if (!host.Get<DataFolder>().IsReadOnly()) {
    fs::remove(file, error);
  }
  return outcome;
}

Result<> DownloadedPacks::RemoveAll() {
  std::erase_if(downloads, [](const auto& entry) { return entry.second.expired(); });
  if (!downloads.empty()) return Failure{"a download is under way"};
  if (host.Get<DataFolder>().IsReadOnly()) return Failure{"the data folder is only read"};
  for (const auto& [name, file] : std::exchange(mounted, {}))
    host.Get<MountedFiles>().Unmount(file);
  std::error_code error;
  fs::remove_all(Folder(), error);
  if (error) return Failure{error.message()};
  return Done();
}

fs::path DownloadedPacks::Folder() const { return host.Get<DataFolder>().Root() / "packs"; }

}  // namespace platform
