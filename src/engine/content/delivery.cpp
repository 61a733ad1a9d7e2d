/*
 * Fetches content by label, installing the packs it needs first, and returns borrowed files once
 * their users are released. Fetch and Download both pass through Obtain: WithMissing waits for an
 * awaited catalogue and picks the packs, InstallInTurn installs them one by one, and only then
 * does Fetch search the index. Instantiate records what each node borrowed, so that those files
 * can go back after the node is gone. Release merely notes what to give back; ReturnReleased does
 * it in the Commit phase.
 */
#include "engine/content/delivery.h"

#include "engine/content/item_index.h"
#include "engine/core/log.h"
#include "engine/host/content_files.h"
#include "engine/host/content_packs.h"
#include "engine/reflect/expectations.h"
#include "engine/scene/world.h"

namespace engine {

Delivery& Content() { return World::Current().Get<Delivery>(); }

Delivery::Delivery(World& world)
    : world(world),
      packs(world.host.Get<ContentPacks>()),
      index(std::make_unique<ItemIndex>(world.GetAssets(), world.host.Get<ContentFiles>())) {
  world.During(Phase::Commit, [this] { ReturnReleased(); });
}

// Defined here because the header only declares ItemIndex, and the unique_ptr needs the whole type
// to delete it.
Delivery::~Delivery() = default;

Request<List<ContentItem>> Delivery::Fetch(const Labels& labels, MergeMode mode) {
  const Reply<List<ContentItem>> reply(world.host.inbox);
  const auto request = reply.GetRequest();
  Obtain(labels, ContentPacks::Asker::Game, [=, this](const Result<>& obtained) {
    if (!obtained) return reply.Fail(obtained.Error());
    const Result<List<ContentItem>> items = index->Find(labels, mode);
    // Only the log line is held back for a known error; the caller still gets the failure each
    // time.
    if (!items && reported.insert(items.Error()).second) LogError("{}", items.Error());
    reply.Send(items);
  });
  return request;
}

Request<std::int64_t> Delivery::DownloadSize(const Labels& labels, MergeMode) {
  const Reply<std::int64_t> reply(world.host.inbox);
  const auto request = reply.GetRequest();
  WithMissing(labels, [reply](const List<ContentPack>& missing) {
    std::int64_t size = 0;
    for (const ContentPack& pack : missing) size += pack.size;
    reply.Send(size);
  });
  return request;
}

Request<> Delivery::Download(const Labels& labels, MergeMode) {
  const Reply<> reply(world.host.inbox);
  const auto request = reply.GetRequest();
  Obtain(labels, ContentPacks::Asker::Player,
         [reply](const Result<>& obtained) { reply.Send(obtained); });
  return request;
}

Result<> Delivery::ClearDownloads() { return packs.RemoveAll(); }

void Delivery::WithMissing(const Labels& labels,
                           std::function<void(const List<ContentPack>&)> next) {
  // Holds copies of `labels` and `next`, as it may run after the caller has returned. The missing
  // packs are read inside it, so that they come from the catalogue as it is after the wait.
  const auto select = [=, this] {
    List<ContentPack> missing = packs.Missing();
    missing.RemoveIf(
        [&](const ContentPack& pack) { return !Matches(pack.labels, labels, MergeMode::Union); });
    next(missing);
  };
  const std::optional<Request<>> awaited = packs.AwaitedCatalogue();
  awaited ? awaited->Then(this, select) : select();
}

void Delivery::Obtain(const Labels& labels, ContentPacks::Asker asker, Continuation next) {
  WithMissing(labels,
              [this, asker, next](const auto& missing) { InstallInTurn(missing, asker, next); });
}

void Delivery::InstallInTurn(List<ContentPack> missing, ContentPacks::Asker asker,
                             Continuation next) {
  if (missing.empty()) return next(Done());
  // Copied, since the next line removes the element from the list. The shortened list then travels
  // on in the lambda.
  const ContentPack pack = missing.front();
  missing.RemoveAt(0);
  packs.Install(pack, asker).Then(this, [=, this](const Result<>& installed) {
    if (!installed) {
      LogWarning("Cannot download {}: {}", pack.name, installed.Error());
      // The first failure ends the chain: later packs are not tried, and those already installed
      // stay.
      return next(installed);
    }
    // Done after each pack and not once at the end, so that a failure further on cannot hide the
    // new content of this one.
    index->Invalidate();
    reported.clear();
    InstallInTurn(missing, asker, next);
  });
}

// A component that lacks what its code cannot run without is switched off, with the reason,
// before it can fail inside. The lint reports the same, from the same declarations.
void Delivery::TurnOffWhatLacks(const ContentItem& item, Node& built) const {
  Expectations expect;
  expect.Gather(built);
  for (const std::string& refusal : expect.refusals) {
    LogError("{}: {}; it is switched off", item.address, refusal);
  }
  built.Search(Inactive::Include, [&](Node& each) {
    for (const auto& component : each.Components()) {
      if (expect.refused.Contains(component.get())) component->SetEnabled(false);
    }
    return false;
  });
}

Ref<Node> Delivery::Instantiate(const ContentItem& item, const Ref<Node>& parent) {
  if (!item.node) return nullptr;
  Instance instance;
  Reader reader(world.GetAssets());
  reader.borrowed = &instance.borrowed;
  instance.node = BuildNode(*item.node, parent ? *parent : world.Root(), reader,
                            [&](Node& built) { TurnOffWhatLacks(item, built); });
  reader.LogProblems();
  // Stored only after the build, because until then the reader holds a pointer to the local
  // `borrowed` list.
  instances.Add(instance);
  return instance.node;
}

Asset* Delivery::Borrow(const ContentItem& item, const TypeInfo& wanted) {
  const Result<Asset*> asset =
      item.node ? Failure{item.address + " is a node, not a " + std::string(wanted.name)}
                : world.GetAssets().Borrow(item.file, wanted);
  if (!asset) LogError("{}", asset.Error());
  return asset ? *asset : nullptr;
}

Asset* Delivery::Borrow(const std::string& address, const TypeInfo& wanted) {
  const std::optional<ContentItem> item = index->FindAddress(address);
  if (!item) LogError("no item has the address \"{}\"", address);
  return item ? Borrow(*item, wanted) : nullptr;
}

// Each call adds an entry, so an asset that was loaded twice has to be released twice.
void Delivery::Release(const Ref<Asset>& asset) {
  if (asset) released.Add(asset->Address());
}

void Delivery::Release(const Ref<Node>& node) {
  if (node) node->Destroy();
  // Set even when the reference is none, so that releasing a node that is already destroyed still
  // gets its files returned.
  nodeReleased = true;
}

// A node that the game destroyed by itself keeps its files until others are released: a picture
// may have been handed on to a node that lives longer.
void Delivery::ReturnReleased() {
  if (std::exchange(nodeReleased, false)) {
    for (const Instance& instance : instances) {
      if (instance.node) continue;
      released.insert(released.end(), instance.borrowed.begin(), instance.borrowed.end());
    }
    // Must follow the loop above, which still needs the address lists of the dead nodes. Dropping
    // them here keeps an address from being returned twice.
    instances.RemoveIf([](const Instance& instance) { return !instance.node; });
  }
  // The list is swapped out first, so an address released during this loop waits for the next
  // Commit instead of changing the list being walked.
  for (const std::string& address : std::exchange(released, {})) world.GetAssets().Return(address);
}

}  // namespace engine
