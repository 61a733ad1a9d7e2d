#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "engine/core/result.h"
#include "engine/core/signal.h"
#include "engine/host/host.h"
#include "engine/scene/routine.h"

namespace engine {

template <class T>
class Reply;

// The game's end of a question to the outside. A routine awaits it for its Result; other code
// uses Then. The answer always comes at the start of a later frame.
template <class T = Done>
class Request {
 public:
  bool IsAnswered() const { return state->result.has_value(); }
  const Result<T>& Answer() const { return state->result.value(); }

  // `handler` takes the Result, and is dropped if `owner` is destroyed first. Call this in the
  // frame that made the request.
  template <class Owner, class Handler>
  void Then(Owner* owner, Handler handler) const {
    state->answered.Add(owner, std::move(handler));
  }

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const {
    Until([this] { return IsAnswered(); }).await_suspend(routine);
  }
  Result<T> await_resume() const { return Answer(); }

 private:
  friend class Reply<T>;
  struct State {
    std::optional<Result<T>> result;
    Signal<const Result<T>&> answered;
  };
  explicit Request(std::shared_ptr<State> state) : state(std::move(state)) {}

  std::shared_ptr<State> state;
};

// The platform's end of a Request. Copies may travel to any thread; the first answer counts, and
// dropping the last copy without one answers with a failure.
template <class T = Done>
class Reply {
 public:
  explicit Reply(std::shared_ptr<Inbox> inbox) : line(std::make_shared<Line>(std::move(inbox))) {}

  // Take the request before the reply leaves the main thread.
  Request<T> GetRequest() const { return Request<T>(line->state); }
  void Send(Result<T> result) const { line->Send(std::move(result)); }
  void Fail(std::string reason) const { Send(Failure{std::move(reason)}); }

 private:
  using State = typename Request<T>::State;
  struct Line {
    explicit Line(std::shared_ptr<Inbox> inbox) : inbox(std::move(inbox)) {}
    ~Line() { Send(Failure{"no answer"}); }

    void Send(Result<T> result) {
      if (sent.exchange(true)) return;
      // The state moves along, so that its listeners are only ever touched on the main thread.
      inbox->Post([state = std::move(state), result = std::move(result)]() mutable {
        state->result = std::move(result);
        state->answered(*state->result);
      });
    }

    std::shared_ptr<Inbox> inbox;
    std::shared_ptr<State> state = std::make_shared<State>();
    std::atomic<bool> sent = false;
  };

  std::shared_ptr<Line> line;
};

// A request whose answer is already known; it still arrives through the queue.
template <class T = Done>
Request<T> Answered(std::shared_ptr<Inbox> inbox, std::type_identity_t<Result<T>> result) {
  const Reply<T> reply(std::move(inbox));
  Request<T> request = reply.GetRequest();
  reply.Send(std::move(result));
  return request;
}

}  // namespace engine
