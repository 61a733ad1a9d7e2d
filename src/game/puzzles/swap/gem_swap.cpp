/*
 * Plays a puzzle in which a press turns six gems about a slot, and keeps two accounts of it: the
 * gem nodes parented to the slots, and the kinds and past turns in rules. Each turn goes to the
 * rules first, and Regroup then applies the steps they return to the nodes, which keeps the two
 * alike. Both number the slots as pairs does. The win is read from the nodes, the hints from the
 * rules' history.
 */
#include "game/puzzles/swap/gem_swap.h"

#include "engine/physics/collider.h"

namespace game::kit {

namespace {

constexpr float kTurnSeconds = 0.5f;

Ref<Node> GemIn(const Ref<Node>& slot) {
  return slot && slot->ChildCount() > 0 ? slot->Child(0) : nullptr;
}

}  // namespace

void PzGemSwap::GemOrder::Describe(Type<GemOrder>& type) {
  type.Fields(FIELD(slot), FIELD(gem), FIELD(originalGem), FIELD(originalGemLocPos));
}

void PzGemSwap::Describe(Type<PzGemSwap>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(neighborDistance), FIELD(randomRotateTimes), FIELD(pairs),
              FIELD(allowedToRotate), FIELD(onClick), FIELD(onSwap), FIELD(completedEvents),
              FIELD(onResetEvents), FIELD(canSwap), FIELD(canReset))
      .Operations(OPERATION(ResetGems), OPERATION(MarkNextTurn))
      .Expects([](const PzGemSwap& self, Expectations& expect) {
        for (const GemOrder& each : self.pairs) {
          if (each.slot) expect.Children(each.slot.Get(), 1);
        }
      });
}

// Kinds go by name, and the slots lie where the scene puts them, measured in this node's space
// as a close-up may be scaled.
void PzGemSwap::OnCreate() {
  List<std::string> names;
  // Kinds are numbered as their names first appear, so gems named A, B, A get 0, 1, 0; wanted and
  // held share this numbering, which lets them be compared.
  const auto kind = [&names](const Ref<Node>& gem) {
    const std::string name = gem ? gem->name : "";
    if (!names.Contains(name)) names.Add(name);
    return names.IndexOf(name);
  };
  List<Vec2> places;
  List<int> wanted, held;
  for (const GemOrder& each : pairs) {
    const Vec3 at = each.slot ? node->ToLocal(each.slot->Position()) : Vec3();
    places.Add({at.x, at.y});
    wanted.Add(kind(each.gem));
    held.Add(kind(GemIn(each.slot)));
  }
  rules = GemRingRules(std::move(places), neighborDistance, std::move(wanted), std::move(held));
  // Scrambling needs the rules in place, and comes before the copy and the original gems are
  // taken, so that a reset returns to the scrambled deal.
  Scramble();
  dealt = rules;
  for (GemOrder& each : pairs) {
    each.originalGem = GemIn(each.slot);
    if (each.originalGem) each.originalGemLocPos = each.originalGem->LocalPosition();
  }
}

void PzGemSwap::Scramble() {
  for (int turn = 0; turn < randomRotateTimes && !allowedToRotate.empty(); ++turn) {
    const Ref<Collider> chosen = Random().Pick(allowedToRotate);
    const int centre =
        core::IndexOfHit(pairs, Hit{chosen}, [](const GemOrder& each) { return each.slot; });
    if (centre < 0) continue;
    for (const Ref<Node>& gem : Regroup(rules.Turn(centre))) {
      gem->SetLocalPosition({0, 0, -0.1f});
    }
  }
}

List<Ref<Node>> PzGemSwap::Regroup(const List<std::pair<int, int>>& steps) {
  List<Ref<Node>> gems;
  // All the gems are picked up before one is moved: GemIn takes the first child, and a slot that
  // had already received a gem could give the wrong one. Empty entries stay until the end so that
  // gems and steps keep the same index.
  for (const auto& [from, to] : steps) gems.Add(GemIn(pairs[from].slot));
  for (int step = 0; step < steps.Count(); ++step) {
    if (gems[step]) gems[step]->SetParent(pairs[steps[step].second].slot);
  }
  gems.RemoveIf([](const Ref<Node>& gem) { return !gem; });
  return gems;
}

void PzGemSwap::Pressed(Vec3, const Hit& hit) {
  const Ref<Node> hitNode = hit ? hit.GetNode() : nullptr;
  for (int index = 0; hitNode && index < pairs.Count(); ++index) {
    if (pairs[index].slot != hitNode) continue;
    onClick.InvokeEvents();
    onSwap.InvokeEvents();
    Turn(index);
  }
}

// Each gem swings about the centre onto its new slot, its distance changing evenly on the way.
void PzGemSwap::Turn(int centre) {
  // Refused before the rules turn, or they would get ahead of the nodes.
  if (!canSwap) return;
  const List<std::pair<int, int>> steps = rules.Turn(centre);
  if (steps.empty()) {
    return LogError("PZ: {} has fewer than six slots around it", pairs[centre].slot->name);
  }
  canSwap = false;
  const Vec3 middle = pairs[centre].slot->Position();
  for (const Ref<Node>& gem : Regroup(steps)) {
    const Vec3 start = gem->Position();
    const Vec2 from = Vec2(start - middle);
    const core::Way swing = [=](float share, Vec3 target) {
      const Vec2 to = Vec2(target - middle);
      const float radius = Lerp(Length(from), Length(to), share);
      // A gem going from 0 degrees at radius 1 to 60 degrees at radius 2 is, at share 0.5, at 30
      // degrees and radius 1.5.
      const float angle = AngleOf(from) + SignedAngle(from, to) * share;
      gem->SetPosition(middle + WithZ(DirectionOf(angle) * radius, start.z - middle.z));
    };
    MovePiece(gem, gem->Parent()->ToWorld({0, 0, gem->LocalPosition().z}), kTurnSeconds, swing);
  }
}

void PzGemSwap::WinCheck() {
  for (const GemOrder& each : pairs) {
    const Ref<Node> held = GemIn(each.slot);
    if (!held || !each.gem || held->name != each.gem->name) return;
  }
  Win(&completedEvents);
}

void PzGemSwap::ResetGems() {
  if (!canReset) return;
  canReset = false;
  onResetEvents.InvokeEvents();
  for (const GemOrder& each : pairs) {
    if (!each.originalGem || !each.slot) continue;
    each.originalGem->SetParent(each.slot);
    each.originalGem->SetLocalPosition(each.originalGemLocPos);
  }
  // The copy brings back the turn history as well, so the hints lead back from the deal again.
  rules = dealt;
  canReset = true;
}

void PzGemSwap::MarkNextTurn(Ref<Node> marker) {
  if (!marker) return;
  if (!markerRest) markerRest = marker->LocalPosition();
  // A run of turns about one centre takes at most 5 more to undo, so 5 for each scramble turn is
  // enough. With randomRotateTimes 2, two turns about one centre need 4: if nothing is turned
  // meanwhile, the marker rests for six calls and shows at the seventh, when callsLeft is 4.
  const int callsLeft = 5 * randomRotateTimes - marks++;
  const int next = rules.NextUndo();
  if (next >= 0 && rules.TurnsToUndo() >= callsLeft) {
    marker->SetPosition(WithZ(Vec2(pairs[next].slot->Position()), marker->Position().z));
  } else {
    marker->SetLocalPosition(*markerRest);
  }
}

}  // namespace game::kit
