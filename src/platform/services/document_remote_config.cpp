/*
 * Fetches settings from a web address or a file, and keeps them in three sets. Fetch parses a
 * document into `fetched`, and Activate copies that to `active`. GetText looks in `active` and
 * then in the defaults, so fetched values stay unseen until they are activated.
 */
#include "platform/services/document_remote_config.h"

#include "engine/core/json.h"
#include "engine/host/configuration.h"
#include "engine/host/web.h"
#include "platform/services/data_folder.h"

namespace platform {

using namespace engine;

Request<> DocumentRemoteConfig::CheckAvailable() { return Answered(host.inbox, Done()); }

Request<> DocumentRemoteConfig::SetDefaults(Values values) {
  defaults = std::move(values);
  return Answered(host.inbox, Done());
}

Request<> DocumentRemoteConfig::Fetch() {
  const Reply<> reply(host.inbox);
  const Request<> request = reply.GetRequest();
  FetchInto(reply);
  return request;
}

void DocumentRemoteConfig::FetchInto(const Reply<>& reply) {
  const std::string& source = host.Get<Configuration>().remoteSettings;
  if (source.empty()) return reply.Fail("no remote settings are configured");
  if (IsWebAddress(source)) {
    return host.Get<Web>().Get(source).Then(this, [this, reply](const Result<WebResponse>& answer) {
      reply.Send(Accept(BodyOf(answer)));
    });
  }
  // A relative source is looked up in the data folder; an absolute one replaces the root when the
  // paths are joined.
  const auto text = ReadWholeFile(host.Get<DataFolder>().Root() / source);
  text ? reply.Send(Accept(*text)) : reply.Fail("cannot read " + source);
}

Result<> DocumentRemoteConfig::Accept(const Result<std::string>& document) {
  if (!document) return Failure{document.Error()};
  const Result<Json> json = Json::Parse(*document);
  if (!json) return Failure{"remote settings: " + json.Error()};
  if (!json->IsObject()) return Failure{"remote settings: expected an object"};
  // Cleared only once the document has proved to be an object, so a failed fetch leaves the
  // earlier values in place.
  fetched.clear();
  for (const auto& [key, value] : json->Members()) {
    // A null is left out, so GetText falls through to the default. The text "on" is kept without
    // its quotes, and a number such as 3 as its JSON, 3.
    if (!value.IsNull()) fetched[key] = value.IsText() ? value.Text() : value.Dump();
  }
  return Done();
}

std::string DocumentRemoteConfig::GetText(const std::string& key) const {
  for (const Values* values : {&active, &defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return "";
}

}  // namespace platform
