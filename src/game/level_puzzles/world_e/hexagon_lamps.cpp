/*
 * Deals each hexagon a different starting lamp, moves a light on by one lamp a tap and wins once
 * the lit lamps match the goals. The free functions hold the arithmetic and touch no nodes; the
 * part shows its position by switching its children on and off. The controller joins the two, and
 * also works out for a marker which hexagon should be tapped next.
 */
#include "game/level_puzzles/world_e/hexagon_lamps.h"

#include <algorithm>
#include <numeric>

#include "game/level_puzzles/common/mechanics.h"

namespace game::world_e {

int NextLamp(int lit, int lamps) { return lit + 1 < lamps ? lit + 1 : 0; }

int TapsToLamp(int lit, int goal, int lamps) {
  // C++ keeps the sign of a remainder, hence the second step: from lamp 4 to lamp 1 of 6, -3 % 6
  // is -3, plus 6 is 3, the taps through 5, 0 and 1.
  return lamps > 0 ? ((goal - lit) % lamps + lamps) % lamps : 0;
}

List<int> DealLamps(int hexagons, const std::function<int(int)>& below) {
  List<int> left(hexagons);
  std::iota(left.begin(), left.end(), 0);
  List<int> dealt;
  for (int i = 0; i < hexagons; ++i) {
    // The range shrinks with the list, so a number is never dealt twice: draws of 1, 1 and 0 from
    // {0, 1, 2} deal 1, 2 and 0.
    const int drawn = below(left.Count());
    dealt.Add(left[drawn]);
    left.erase(left.begin() + drawn);
  }
  return dealt;
}

int WorstDealTaps(const List<int>& goals, const List<int>& lamps) {
  List<int> deal(goals.Count());
  // next_permutation reaches every order only when it starts from the sorted one. The work grows
  // with the factorial of the number of hexagons. For goals {0, 1} with two lamps each, the deals
  // need 0 and 2 taps, so the worst is 2.
  std::iota(deal.begin(), deal.end(), 0);
  int worst = 0;
  do {
    int taps = 0;
    for (int i = 0; i < goals.Count(); ++i) taps += TapsToLamp(deal[i], goals[i], lamps[i]);
    worst = std::max(worst, taps);
  } while (std::next_permutation(deal.begin(), deal.end()));
  return worst;
}

void HexagonPart_2_5::Describe(Type<HexagonPart_2_5>& type) {
  type.Fields(FIELD(currentPosition), FIELD(flagID))
      .Operations(OPERATION(SetUpCurrentPosition), OPERATION(SetUpActiveLamp),
                  OPERATION(ClickedOnField));
}

void HexagonPart_2_5::SetUpCurrentPosition(int index) {
  currentPosition = index;
  SetUpActiveLamp();
}

void HexagonPart_2_5::SetUpActiveLamp() {
  for (int lamp = 0; lamp < Lamps(); ++lamp) node->Child(lamp)->SetActive(lamp == currentPosition);
}

void HexagonPart_2_5::ClickedOnField() { SetUpCurrentPosition(NextLamp(currentPosition, Lamps())); }

HexagonPuzzleController_2_5::HexagonPuzzleController_2_5()
    : LevelPuzzle(
          {.logs = {"GAME FINISHED!!!!", "MiniGameSkipped: "}, .winEndsOwnMinigame = true}) {}

void HexagonPuzzleController_2_5::Describe(Type<HexagonPuzzleController_2_5>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(allBlocks), FIELD(gameFinished))
      .Operations(OPERATION(CheckGameFinished), OPERATION(SolvePuzzle), OPERATION(MarkNextTap))
      .Expects([](const HexagonPuzzleController_2_5&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
      });
}

// A lucky deal that already lights every goal is not won until a tap has been tested.
void HexagonPuzzleController_2_5::SetUp() {
  const List<int> dealt = DealLamps(allBlocks.Count(), [](int n) { return Random().Below(n); });
  for (int i = 0; i < allBlocks.Count(); ++i) {
    if (allBlocks[i]) allBlocks[i]->SetUpCurrentPosition(dealt[i]);
  }
}

void HexagonPuzzleController_2_5::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  const Ref<HexagonPart_2_5> part = hit ? hit.GetNode()->Get<HexagonPart_2_5>() : nullptr;
  if (!part || gameFinished || !isClick) return;
  part->ClickedOnField();
  CheckGameFinished();
  PlaySound(SoundItem::C2LockButton);
}

void HexagonPuzzleController_2_5::CheckGameFinished() {
  for (const Ref<HexagonPart_2_5>& part : allBlocks) {
    if (part && part->flagID != part->currentPosition) return;
  }
  gameFinished = true;
  Win();
}

void HexagonPuzzleController_2_5::MarkNextTap(Ref<Node> marker) {
  if (!marker) return;
  // Kept from the first call only, before the marker has been moved away.
  if (!markerRest) markerRest = marker->LocalPosition();
  List<int> goals, lamps;
  int needed = 0;
  Ref<HexagonPart_2_5> next;
  for (const Ref<HexagonPart_2_5>& part : allBlocks) {
    goals.Add(part->flagID);
    lamps.Add(part->Lamps());
    const int taps = TapsToLamp(part->currentPosition, part->flagID, part->Lamps());
    needed += taps;
    if (taps && !next) next = part;
  }
  // This call counts among those left. If the worst deal needs 6 taps and this one 4, the first
  // two calls rest the marker (6 and 5 left), and the third, with 4 left, starts pointing.
  const int callsLeft = WorstDealTaps(goals, lamps) - marks++;
  if (next && needed >= callsLeft) {
    marker->SetPosition(WithZ(Vec2(next->node->Position()), marker->Position().z));
  } else {
    marker->SetLocalPosition(*markerRest);
  }
}

}  // namespace game::world_e
