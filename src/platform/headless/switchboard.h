#pragma once

#include <functional>
#include <map>

#include "engine/core/enums.h"
#include "engine/host/request.h"

namespace platform {

ENUM(Service, Web, RemoteCheck, RemoteFetch, AdLoad, AdShow, SceneAds, SignIn, Report, Review,
     Download, Disk);
ENUM(Conduct, Works, Fails, Stalls);

// Where a test decides how the headless services answer, and hears what they were asked to do.
class Switchboard {
 public:
  using Answer = std::function<void(const engine::Result<>&)>;

  explicit Switchboard(engine::Host& host) : inbox(host.inbox) {}

  // Ending a stall lets the held answers go, oldest first, under the new conduct.
  void Set(Service service, Conduct conduct);
  Conduct ConductOf(Service service) const;
  int HeldCount(Service service) { return held[service].Count(); }
  // Lets one held answer go, counted from the oldest.
  void Release(Service service, int index, Conduct conduct = Conduct::Works);

  // For the services: calls `answer` at once, or when the stall ends.
  void Route(Service service, Answer answer);
  // The same as a request; `work` is done only if the service works.
  engine::Request<> Serve(Service service, std::function<engine::Result<>()> work = {});

  // A kind, such as "link" or "ad", and what it was.
  engine::Signal<const std::string&, const std::string&> happened;

 private:
  std::shared_ptr<engine::Inbox> inbox;
  std::map<Service, Conduct> conducts;
  std::map<Service, engine::List<Answer>> held;
};

}  // namespace platform
