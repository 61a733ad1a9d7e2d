/*
 * Runs a ring puzzle in which one tap sends tokens along a curve into empty slots.
 * PzTokensOrderMinigame fills the shared state at the start: the game, the curve and the current
 * arrangement, which the PzTokenBehaviour on each token then reads and changes. A tap changes the
 * arrangement at once and queues a travel; a token runs its travels one after another, and each
 * arrival is counted against its tap. When the last travel of a solving tap arrives, finishDue is
 * set and WinCheck ends the game.
 */
#include "game/puzzles/tokens/tokens_order.h"

#include "game/puzzles/tokens/token_ring_rules.h"
#include "game/shell/visual/bezier_curve_transform_animation.h"

namespace game::kit {
namespace {

using Path = shell::BezierCurveTransformAnimation;

constexpr float kSpeed = 10;  // world units a second

// How far each tap has gone: the travels that it sent and that have not yet arrived, and whether
// it left the ring solved.
struct TapState {
  int travelling = 0;
  bool solved = false;
};
// Keyed by the frame of the press, so all the tokens that one press moves share an entry.
PerWorld<std::map<std::int64_t, TapState>> taps;

// Along straight lines through `points`, from the first.
void PlaceAlong(Node& piece, const List<Vec3>& points, float share) {
  float length = 0;
  for (int k = 1; k < points.Count(); ++k) length += Distance(points[k - 1], points[k]);
  float left = share * length;
  for (int k = 1; k < points.Count(); ++k) {
    const float stretch = Distance(points[k - 1], points[k]);
    // The last stretch takes whatever is left, so a rounding error cannot run past the end without
    // placing the piece. A stretch of no length counts as done, which avoids dividing by zero.
    if (left <= stretch || k == points.Count() - 1) {
      return piece.SetPosition(Lerp(points[k - 1], points[k], stretch > 0 ? left / stretch : 1));
    }
    left -= stretch;
  }
}

}  // namespace

void PzTokenOrder::Describe(Type<PzTokenOrder>& type) { type.Fields(FIELD(token), FIELD(slot)); }

void PzSlotsOrder::Describe(Type<PzSlotsOrder>& type) {
  type.Fields(FIELD(slot), FIELD(BezierPathPoint));
}

void PzTokensOrderMinigame::Tokens::Describe(Type<Tokens>& type) {
  type.Fields(FIELD(token), FIELD(onPathStart), FIELD(onPathFinish));
}

void PzTokensOrderMinigame::Describe(Type<PzTokensOrderMinigame>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(start), FIELD(final), FIELD(tokes), FIELD(slots), FIELD(onFinish))
      .Operations(OPERATION(FinishedGame))
      .Expects([](const PzTokensOrderMinigame& self, Expectations& expect) {
        if (!self.node->Get<Path>()) expect.Mistake("the ring needs a path on the puzzle's node");
        // MatchesFinal compares the two lists entry by entry, so their order matters as well as
        // their length.
        if (self.start.Count() != self.final.Count()) {
          expect.Mistake("the final arrangement needs an entry for each slot");
        }
      });
}

void PzTokensOrderMinigame::OnStart() {
  PzTokenBehaviour::game = this;
  PzTokenBehaviour::curve = node->Get<Path>();
  List<PzTokenOrder>& current = PzTokenBehaviour::current;
  // The shared state outlives a single puzzle, so the arrangement and the tap counts of an earlier
  // one must go first.
  current.clear();
  taps.clear();
  for (const PzTokenOrder& entry : start) {
    if (entry.token) entry.token->Add<PzTokenBehaviour>();
    // An entry without a token is added too, since it is the empty slot that others move into.
    current.Add(entry);
  }
}

// Gives nothing if either slot is not listed. A listed slot may still have a null point, which
// Move tests for itself.
std::optional<PzBezierSegment> PzTokensOrderMinigame::GetSegment(const Ref<Node>& from,
                                                                 const Ref<Node>& to) const {
  const auto pointOf = [&](const Ref<Node>& slot) -> const PzSlotsOrder* {
    for (const PzSlotsOrder& each : slots) {
      if (each.slot == slot) return &each;
    }
    return nullptr;
  };
  const PzSlotsOrder *start = pointOf(from), *end = pointOf(to);
  if (!start || !end) return std::nullopt;
  return PzBezierSegment(start->BezierPathPoint, end->BezierPathPoint);
}

const PzTokensOrderMinigame::Tokens* PzTokensOrderMinigame::EntryOf(const Node& token) const {
  for (const Tokens& each : tokes) {
    if (each.token.Get() == &token) return &each;
  }
  return nullptr;
}

void PzTokensOrderMinigame::FinishedGame() {
  Log("ZAVRSIO SAM SE");
  for (const PzEventSystem& events : onFinish) events.InvokeEvents();
}

void PzTokenBehaviour::Describe(Type<PzTokenBehaviour>& type) { type.Base<KitPuzzle>(); }

void PzTokenBehaviour::FinishWithEvents() {
  if (*game) (*game)->FinishedGame();
}

void PzTokenBehaviour::Pressed(Vec3, const Hit& hit) {
  // The hit has to be some token of the puzzle, not this one, so every behaviour that gets the
  // press moves its own token.
  if (!*game || !hit || !(*game)->EntryOf(*hit.GetNode())) return;
  Move();
}

// The ring's arrangement changes at once; the token follows when its earlier travels are done.
void PzTokenBehaviour::Move() {
  Log("Selected {}", node->name);
  List<PzTokenOrder>& ring = current;
  const int n = ring.Count();
  int from = -1;
  for (int entry = 0; entry < n && from < 0; ++entry) {
    // Tokens are found by name, and the first match wins, so the names within a ring must differ.
    if (ring[entry].token && ring[entry].token->name == node->name) from = entry;
  }
  if (from < 0) return;
  // Gathered afresh on each call, because tokens moved earlier by the same tap have already filled
  // and freed slots.
  List<bool> empty;
  for (const PzTokenOrder& entry : ring) empty.Add(!entry.token);
  const int to = RingTarget(empty, from);
  if (to < 0) return Log("Target is null");
  const Ref<Node> fromSlot = ring[from].slot, toSlot = ring[to].slot;
  const auto segment = (*game)->GetSegment(fromSlot, toSlot);
  if (!segment || !segment->start || !segment->end) return Log("Segment is null");
  Log("Segment {} to {}", segment->start->node->name, segment->end->node->name);
  // The segment that leaves the start point and the one that reaches the end point. Either stays
  // -1 if the curve has none, and StopsBetween then gives no stops.
  int b = -1, a = -1;
  const auto& segments = (*curve)->segments;
  for (int k = 0; k < segments.Count(); ++k) {
    if (segments[k].startPoint == segment->start) b = k;
    if (segments[k].endPoint == segment->end) a = k;
  }
  // Raised at the tap, even if the token still has earlier travels to finish before this one
  // begins.
  if (const auto* entry = (*game)->EntryOf(*node)) {
    for (const PzEventSystem& events : entry->onPathStart) events.InvokeEvents();
  }
  for (PzTokenOrder& entry : ring) {
    if (entry.slot && entry.slot->name == fromSlot->name) {
      entry.token = nullptr;
      break;
    }
  }
  for (PzTokenOrder& entry : ring) {
    if (entry.slot && entry.slot->name == toSlot->name) {
      entry.token = node;
      break;
    }
  }
  const std::int64_t tap = World::Current().clock.frame;  // one press a frame
  TapState& state = taps[tap];
  ++state.travelling;
  // Each token of the tap overwrites this, so the verdict that stands is that of the last one to
  // move, when the arrangement is complete.
  state.solved = MatchesFinal();
  travels.Add({StopsBetween(b, a), tap});
  // A token already on its way picks the new travel up from Arrive.
  if (!travelling) StartNext();
}

// The points that the token passes, from segment `b` toward segment `a`, each way round.
List<Ref<PathPoint>> PzTokenBehaviour::StopsBetween(int b, int a) const {
  const auto& segments = (*curve)->segments;
  List<Ref<PathPoint>> stops;
  if (b < 0 || a < 0) return stops;
  Log("Moving from {} toward {}", b, a);
  const RingRoute route = RouteBetween(b, a, segments.Count());
  for (const int index : route.segments) {
    route.forward ? Log("Moving {}", index) : Log("Moving opposite {}", index);
    // Whichever way round the route goes, a segment contributes its endPoint.
    stops.Add(segments[index].endPoint);
  }
  return stops;
}

// Takes the next waiting travel, or marks the token idle if there is none, so that the next Move
// starts one directly.
void PzTokenBehaviour::StartNext() {
  travelling = !travels.empty();
  if (!travelling) return;
  // A copy, since the element is removed from the list before its stops are used.
  const Travel travel = travels.front();
  travels.RemoveAt(0);
  const Ref<Node> token = node;
  const Vec3 from = token->LocalPosition();
  // Worked out again at each step of the animation, from the token's local start and the stops'
  // present positions, so the path follows a ring that itself moves.
  const auto pointsNow = [token, from, stops = travel.stops] {
    List<Vec3> points{token->Parent()->ToWorld(from)};
    for (const Ref<PathPoint>& stop : stops) {
      if (stop) points.Add(stop->Position());
    }
    return points;
  };
  const List<Vec3> points = pointsNow();
  float length = 0;
  for (int k = 1; k < points.Count(); ++k) length += Distance(points[k - 1], points[k]);
  // The time is fixed from the length at the start: 25 units take 2.5 seconds. PlaceAlong goes by
  // share, so the token still ends on the last stop if the length changes on the way.
  MovePiece(
      token, points.back(), length / kSpeed,
      [token, pointsNow](float share, Vec3) { PlaceAlong(*token, pointsNow(), share); },
      [this, tap = travel.tap] { Arrive(tap); },
      // Taps on a planet on its way are taken as any others.
      core::Touch::Kept);
}

void PzTokenBehaviour::Arrive(std::int64_t tap) {
  if (const auto* entry = (*game)->EntryOf(*node)) {
    for (const PzEventSystem& events : entry->onPathFinish) events.InvokeEvents();
  }
  // Asked again on arrival, as a later tap may have changed the ring while the token travelled.
  const bool solved = MatchesFinal();
  const auto state = taps.find(tap);
  // If a tap sent three tokens, the count goes 3, 2, 1, 0 and only the third arrival settles it.
  // The entry can be missing because OnStart clears them all.
  if (state != taps.end() && --state->second.travelling <= 0) {
    // Once for the tap that solved it, when the last of its tokens arrives.
    finishDue |= state->second.solved && solved;
    taps.erase(state);
  }
  StartNext();
}

// After the token's last travel, or once the puzzle is back if that was cut short.
void PzTokenBehaviour::WinCheck() {
  // The exchange lowers the flag whatever the answer, so one solving tap finishes the game at most
  // once.
  if (std::exchange(finishDue, false) && MatchesFinal()) (*game)->FinishedGame();
}

// Every entry but the last, slot for slot and token for token.
bool PzTokenBehaviour::MatchesFinal() {
  const List<PzTokenOrder>& ring = current;
  const List<PzTokenOrder>& final = (*game)->Final();
  // With five entries, 0 to 3 are compared. A final list that is too short counts as a mismatch.
  for (int entry = 0; entry + 1 < ring.Count(); ++entry) {
    if (!final.HasIndex(entry) || ring[entry].slot != final[entry].slot ||
        ring[entry].token != final[entry].token) {
      Log("Not same on pos {}", entry);
      return false;
    }
  }
  return true;
}

}  // namespace game::kit
