/*
 * Joins the scripted services to the switchboard: what they are asked to do is announced or kept,
 * and most requests are answered by the conduct set for their service.
 */
#include "platform/headless/scripted_services.h"

#include "engine/host/configuration.h"
#include "platform/headless/scripted_network.h"

namespace platform {

using namespace engine;

void ScriptedRemoteConfig::Publish(std::string document) {
  const std::string address = "https://remote.test/settings.json";
  // The address and its page are set together, so a later fetch finds the document. Publishing
  // again replaces it.
  host.Get<Configuration>().remoteSettings = address;
  host.Get<ScriptedNetwork>().pages[address] = {200, std::move(document)};
}

Request<> ScriptedRemoteConfig::CheckAvailable() {
  return host.Get<Switchboard>().Serve(Service::RemoteCheck);
}

Request<> ScriptedRemoteConfig::Fetch() {
  const Reply<> reply(host.inbox);
  const Request<> request = reply.GetRequest();
  // Serve would answer as soon as its work returned. Here the reply itself is handed on to
  // FetchInto when the service works.
  host.Get<Switchboard>().Route(Service::RemoteFetch, [this, reply](const Result<>& outcome) {
    outcome ? FetchInto(reply) : reply.Send(outcome);
  });
  return request;
}

void ScriptedAnalytics::Record(AnalyticsService service, const std::string& event,
                               const Parameters& parameters) {
  events.Add({service, event, parameters});
  switchboard.happened("event", event);
  // Each event is announced twice, by its bare name and with its service in front, so a listener
  // can match either.
  switchboard.happened("event", NameOf(service) + ":" + event);
}

void ScriptedGameServices::ShowAchievements() {
  host.Get<Switchboard>().happened("panel", "achievements");
}

void ScriptedGameServices::ShowLeaderboard(const std::string&) {
  host.Get<Switchboard>().happened("panel", "leaderboard");
}

Request<> ScriptedGameServices::ServeSignIn(Work work) {
  return host.Get<Switchboard>().Serve(Service::SignIn, std::move(work));
}

Request<> ScriptedGameServices::ServeReport(Work work) {
  return host.Get<Switchboard>().Serve(Service::Report, std::move(work));
}

Request<> ScriptedReview::Show() {
  // Announced before the outcome is known, so a stalled or failing review is heard of as well.
  switchboard.happened("panel", "review");
  return switchboard.Serve(Service::Review);
}

void ScriptedNotifications::Schedule(const Notification& notification) {
  // An id is scheduled once at most: the newer notification replaces the older.
  scheduled.RemoveIf([&](const Notification& other) { return other.id == notification.id; });
  scheduled.Add(notification);
}

}  // namespace platform
