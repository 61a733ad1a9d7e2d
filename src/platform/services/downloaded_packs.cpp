/*
 * Downloads the packs that a catalogue lists, checks and mounts them, and refreshes the catalogue.
 * AwaitedCatalogue opens the stored or shipped catalogue on its first call and starts a refresh.
 * Install joins or starts a download, whose bytes pass through an IncomingPack into a draft. The
 * end of a transfer is posted to the inbox, where the pack is mounted or refused and those waiting
 * are answered. Weak pointers mark the work under way and expire when nothing holds it any longer.
 */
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
// After a failure a pack waits this long before it is asked for again, twice as long after each
// further one, up to the longest wait.
constexpr double kFirstWaitSeconds = 5;
// The waits run 5, 10, 20, 40, 80, 160, 320 and then 600 seconds.
constexpr double kLongestWaitSeconds = 10 * 60;

// A pack on its way to the disk. It gets its name there only if it is what the catalogue promised.
class IncomingPack {
 public:
  IncomingPack(ContentPack pack, const DataFolder& folder, const fs::path& target)
      : pack(std::move(pack)), draft(std::in_place, folder, target) {}

  // Size and digest are kept up as the bytes pass, so the file need not be read again for them.
  Result<> Take(std::string_view bytes) {
    size += static_cast<std::int64_t>(bytes.size());
    digest.Add(bytes);
    return draft->Append(bytes);
  }

  // Whether what the server sent is not the pack that the catalogue promised.
  bool IsNotAsPromised() const { return notAsPromised; }

  Result<> Finish(const Result<int>& status) {
    Result<> outcome = Check(status);
    if (outcome) outcome = draft->Finish();
    // Dropped in both cases: a finished draft keeps its file, an unfinished one deletes it now and
    // not when the last owner of this object goes.
    draft.reset();
    return outcome;
  }

 private:
  Result<> Check(const Result<int>& status) {
    // A failed transfer or a bad status returns before the flag is set, so such a pack may be
    // tried again after a wait.
    if (!status) return Failure{status.Error()};
    if (const auto answer = BodyOf(WebResponse{*status, ""}); !answer)
      return Failure{answer.Error()};
    // CheckZip reads the draft under its temporary name, so a pack that fails never gets its real
    // one.
    Result<> promised = size != pack.size                ? Failure{"the pack is cut short"}
                        : digest.Finish() != pack.sha256 ? Failure{"the pack's digest is wrong"}
                                                         : CheckZip(draft->Path());
    notAsPromised = !promised;
    return promised;
  }

  ContentPack pack;
  std::optional<DataFolder::Draft> draft;
  Sha256 digest;
  std::int64_t size = 0;
  bool notAsPromised = false;
};

}  // namespace

std::optional<Request<>> DownloadedPacks::AwaitedCatalogue() {
  if (!std::exchange(opened, true)) Open();
  // Once there is a catalogue nobody has to wait for one; the request is given out only while
  // there is none and a refresh is under way.
  return catalogue || refreshing.expired() ? std::nullopt : refresh;
}

void DownloadedPacks::Open() {
  const auto fetched = host.Get<DataFiles>().Read(kCatalogueFile);
  // A stored catalogue that is absent or does not parse gives way to the shipped one. Having
  // neither is not logged as an error.
  if (!fetched || !AdoptCatalogue(*fetched)) {
    const auto shipped = host.Get<ContentFiles>().Read(kCatalogueFile);
    const Result<> adopted = shipped ? AdoptCatalogue(*shipped) : Done();
    if (!adopted) LogError("{}: {}", kCatalogueFile, adopted.Error());
  }
  // Without a catalogue there is no telling which files are listed, and RemoveUnlisted reads it
  // unchecked.
  if (catalogue && !host.Get<DataFolder>().IsReadOnly()) RemoveUnlisted();
  RefreshCatalogue();
}

void DownloadedPacks::RefreshCatalogue() {
  const std::string& address = host.Get<Configuration>().contentCatalogue;
  if (address.empty() || !refreshing.expired()) return;
  const auto reply = std::make_shared<Reply<>>(host.inbox);
  refresh = reply->GetRequest();
  // The callback owns the reply and this only watches it. If the callback is dropped, the mark
  // expires and another refresh can start.
  refreshing = reply;
  host.Get<Web>().Get(address).Then(this, [this, reply](const Result<WebResponse>& answer) {
    const Result<std::string> text = BodyOf(answer);
    Result<> outcome = text ? AdoptCatalogue(*text) : Failure{text.Error()};
    // Stored only after it was adopted, so an answer that does not parse cannot replace a usable
    // file.
    if (outcome) outcome = host.Get<DataFiles>().Write(kCatalogueFile, *text);
    if (!outcome) LogWarning("Cannot refresh the catalogue: {}", outcome.Error());
    // Nobody may start to wait for an answer that is already in the post.
    refresh.reset();
    reply->Send(outcome);
  });
}

void DownloadedPacks::RefreshCatalogueInTime() {
  const double now = host.inbox->Elapsed();
  if (now < catalogueRetryAt) return;
  catalogueWait = std::clamp(catalogueWait * 2, kFirstWaitSeconds, kLongestWaitSeconds);
  catalogueRetryAt = now + catalogueWait;
  RefreshCatalogue();
}

Result<> DownloadedPacks::AdoptCatalogue(const std::string& text) {
  Result<List<ContentPack>> packs = ParseCatalogue(text);
  if (!packs) return Failure{packs.Error()};
  // The exchange stores the new text and compares the old one with it. The same text leaves the
  // refusals standing, or each refresh would have a bad pack downloaded again.
  if (std::exchange(catalogueText, text) != text) {
    refused.clear();
    catalogueWait = 0;
  }
  catalogue = std::move(*packs);
  const List<std::string> local = host.Get<ContentFiles>().ListFiles("");
  // A pack whose list is already among the content files is not needed. Mounted packs are exempt,
  // because their own lists may be found there too.
  catalogue->RemoveIf([&](const ContentPack& pack) {
    return !mounted.contains(pack.name) && local.Contains(pack.list);
  });
  // A pack on its way is mounted when it arrives: its file may land at any moment, and a look at
  // it now could take it for a broken one and remove it.
  for (const ContentPack& pack : Missing()) {
    const auto download = downloads.find(pack.name);
    // The outcome is not needed: a pack that is not on the disk just stays missing.
    if (download == downloads.end() || download->second.expired()) Mount(pack);
  }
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
  // Works on a copy, so the catalogue keeps its mounted packs. Without a catalogue nothing counts
  // as missing.
  List<ContentPack> missing = catalogue.value_or(List<ContentPack>());
  missing.RemoveIf([&](const ContentPack& pack) { return mounted.contains(pack.name); });
  return missing;
}

Request<> DownloadedPacks::Install(const ContentPack& pack, Asker asker) {
  if (mounted.contains(pack.name)) return Answered(host.inbox, Done());
  if (const auto refusal = Refused(pack, asker)) {
    // A changed catalogue can end this refusal, so even a refused request may look for one.
    RefreshCatalogueInTime();
    return Answered(host.inbox, Result<>(Failure{*refusal}));
  }
  // A new name gets an empty weak pointer here, and one whose download was dropped has expired.
  // Both lock to null and start a new download.
  std::shared_ptr<Waiters> waiters = downloads[pack.name].lock();
  const bool underWay = waiters != nullptr;
  if (!underWay) downloads[pack.name] = waiters = std::make_shared<Waiters>();
  // Taken before Download, which concludes within the call when no server is configured and
  // answers just those already on the list.
  const Request<> request = waiters->emplace_back(host.inbox).GetRequest();
  if (!underWay) Download(pack, std::move(waiters));
  return request;
}

void DownloadedPacks::Download(const ContentPack& pack, std::shared_ptr<Waiters> waiters) {
  // Holds its own copies of the pack and the waiters, as it may run long after this call. Its
  // share of the waiters also keeps their entry in `downloads` from expiring.
  const auto conclude = [this, pack, waiters](const Result<>& received, bool notAsPromised) {
    const Result<> outcome = received ? Mount(pack) : received;
    // The entry and the refusal are settled before the answers go out, so whoever asks again on
    // being answered meets the new state.
    downloads.erase(pack.name);
    if (outcome) {
      refused.erase(pack.name);
    } else {
      Refuse(pack, outcome.Error(), notAsPromised);
    }
    for (const Reply<>& reply : *waiters) reply.Send(outcome);
    if (!outcome) RefreshCatalogueInTime();
  };

  const std::string& catalogueAddress = host.Get<Configuration>().contentCatalogue;
  if (catalogueAddress.empty()) {
    return conclude(Failure{"no content server is configured"}, true);
  }
  const auto incoming =
      std::make_shared<IncomingPack>(pack, host.Get<DataFolder>(), Folder() / pack.FileName());
  // The packs lie beside the catalogue: "content/list.json" and a file "a.zip" give
  // "content/a.zip".
  Transfer transfer{catalogueAddress.substr(0, catalogueAddress.rfind('/') + 1) + pack.FileName(),
                    pack.size, kMostDownloadSeconds};
  transfer.take = [incoming](std::string_view bytes) { return incoming->Take(bytes); };
  transfer.finish = [incoming, conclude, inbox = host.inbox](const Result<int>& status) {
    inbox->Post(
        [conclude, received = incoming->Finish(status),
         notAsPromised = incoming->IsNotAsPromised()] { conclude(received, notAsPromised); });
  };
  host.Get<Network>().Start(std::move(transfer));
}

void DownloadedPacks::Refuse(const ContentPack& pack, const std::string& reason,
                             bool untilNewCatalogue) {
  // An earlier refusal of the same pack is reused, so its wait doubles. A success or a new
  // catalogue text erases it, and the next failure starts at 5 seconds again.
  Refusal& refusal = refused[pack.name];
  refusal.reason = reason;
  refusal.untilNewCatalogue = untilNewCatalogue;
  refusal.wait = std::clamp(refusal.wait * 2, kFirstWaitSeconds, kLongestWaitSeconds);
  refusal.retryAt = host.inbox->Elapsed() + refusal.wait;
}

std::optional<std::string> DownloadedPacks::Refused(const ContentPack& pack, Asker asker) const {
  const auto found = refused.find(pack.name);
  if (found == refused.end()) return std::nullopt;
  const Refusal& refusal = found->second;
  // Tested before the asker, so not even the player gets past it.
  if (refusal.untilNewCatalogue) return refusal.reason + ", and the catalogue has not changed";
  if (asker == Asker::Player || host.inbox->Elapsed() >= refusal.retryAt) return std::nullopt;
  return fmt::format("{}, and it is asked for again in {:.0f} s", refusal.reason,
                     std::ceil(refusal.retryAt - host.inbox->Elapsed()));
}

Result<> DownloadedPacks::Mount(const ContentPack& pack) {
  const fs::path file = Folder() / pack.FileName();
  std::error_code error;
  // On an error file_size gives the largest possible value, so a missing file does not count as
  // whole.
  const bool whole = fs::file_size(file, error) == static_cast<std::uintmax_t>(pack.size);
  const Result<> outcome =
      whole ? host.Get<MountedFiles>().MountBeneath(file) : Failure{"the pack is not on the disk"};
  if (outcome) {
    mounted[pack.name] = file;
  } else if (!host.Get<DataFolder>().IsReadOnly()) {
    // Removes what cannot be mounted, so that it does not stay on the disk as a broken pack.
    fs::remove(file, error);
  }
  return outcome;
}

Result<> DownloadedPacks::RemoveAll() {
  // Entries of dropped downloads go first, or they would pass for downloads under way and block
  // the removal.
  std::erase_if(downloads, [](const auto& entry) { return entry.second.expired(); });
  if (!downloads.empty()) return Failure{"a download is under way"};
  if (host.Get<DataFolder>().IsReadOnly()) return Failure{"the data folder is only read"};
  // Unmounted before the files are deleted. The exchange empties `mounted`, so Missing lists these
  // packs again.
  for (const auto& [name, file] : std::exchange(mounted, {}))
    host.Get<MountedFiles>().Unmount(file);
  std::error_code error;
  fs::remove_all(Folder(), error);
  if (error) return Failure{error.message()};
  return Done();
}

fs::path DownloadedPacks::Folder() const { return host.Get<DataFolder>().Root() / "packs"; }

}  // namespace platform
