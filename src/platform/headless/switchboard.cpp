/*
 * Holds or calls the services' answers according to the conduct of each. Route is the one way in,
 * and Serve wraps it in a request.
 */
#include "platform/headless/switchboard.h"

namespace platform {
namespace {

using namespace engine;

Result<> OutcomeOf(Service service, Conduct conduct) {
  if (conduct == Conduct::Works) return Done();
  return Failure{NameOf(service) + " is out of order"};
}

}  // namespace

void Switchboard::Set(Service service, Conduct conduct) {
  // Stored before the held answers go, so one that routes again meets the new conduct.
  conducts[service] = conduct;
  while (conduct != Conduct::Stalls && HeldCount(service) > 0) Release(service, 0, conduct);
}

Conduct Switchboard::ConductOf(Service service) const {
  // A service that was never set works.
  return conducts.contains(service) ? conducts.at(service) : Conduct::Works;
}

void Switchboard::Release(Service service, int index, Conduct conduct) {
  // Taken off the list before it is called, since an answer may itself change the list. The index
  // must be below HeldCount.
  const Answer answer = held[service][index];
  held[service].RemoveAt(index);
  answer(OutcomeOf(service, conduct));
}

void Switchboard::Route(Service service, Answer answer) {
  if (ConductOf(service) == Conduct::Stalls) return held[service].Add(std::move(answer));
  answer(OutcomeOf(service, ConductOf(service)));
}

Request<> Switchboard::Serve(Service service, std::function<Result<>()> work) {
  const Reply<> reply(inbox);
  const Request<> request = reply.GetRequest();
  // The work runs when the answer is released, not when it is asked for.
  Route(service, [=](const Result<>& outcome) { reply.Send(outcome && work ? work() : outcome); });
  return request;
}

}  // namespace platform
