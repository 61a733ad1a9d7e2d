#pragma once

#include "platform/services/downloaded_packs.h"

namespace platform {

// Real packs, and beside them content that only pretends not to be on the device.
class ScriptedPacks : public DownloadedPacks {
 public:
  using DownloadedPacks::DownloadedPacks;

  // The items of that label must be downloaded from now on.
  void Withhold(const std::string& label, std::int64_t size = 1'000'000);

  engine::List<engine::ContentPack> Missing() const override;
  engine::Request<> Install(const engine::ContentPack& pack, Asker asker = Asker::Game) override;

 private:
  engine::List<engine::ContentPack> withheld;
};

}  // namespace platform
