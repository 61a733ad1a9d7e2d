#pragma once

#include "engine/host/remote_config.h"

namespace platform {

// Remote configuration as one JSON object, at the configured address or in the configured file.
// A member that is not a text stands for its JSON.
class DocumentRemoteConfig : public engine::RemoteConfig, public engine::Object {
 public:
  explicit DocumentRemoteConfig(engine::Host& host) : host(host) {}

  engine::Request<> CheckAvailable() override;
  engine::Request<> SetDefaults(Values values) override;
  engine::Request<> Fetch() override;
  void Activate() override { active = fetched; }
  std::string GetText(const std::string& key) const override;

 protected:
  void FetchInto(const engine::Reply<>& reply);

  engine::Host& host;

 private:
  engine::Result<> Accept(const engine::Result<std::string>& document);

  Values defaults, fetched, active;
};

}  // namespace platform
