/*
 * Holds the state of the ring puzzles as plain indices, angles and letters, without nodes or
 * timing. A puzzle builds its rules once from its content, applies each move to them in a single
 * step, and then asks them how things stand, while its nodes may still be travelling.
 */
#include "game/puzzles/rings/ring_rules.h"

#include <cmath>

namespace game::kit {

TileRingRules::TileRingRules(List<std::string> groupColours, List<List<std::string>> tileColours)
    : groupColours(std::move(groupColours)) {
  for (const List<std::string>& ring : tileColours) {
    rings.Add({});
    List<int>& tiles = rings.back();
    // Numbers run on across rings: rings of two and three tiles get 0, 1 and 2, 3, 4. Moves shift
    // only these numbers, so `colours` never needs reordering.
    for (const std::string& colour : ring) {
      tiles.Add(colours.Count());
      colours.Add(colour);
    }
  }
}

bool TileRingRules::Contains(Place place) const {
  return place.group >= 0 && place.group < rings.Count() && place.position >= 0 &&
         place.position < rings[place.group].Count();
}

void TileRingRules::Turn() {
  for (List<int>& ring : rings) {
    if (ring.empty()) continue;
    const int last = ring.back();
    // Goes from the end down so that no tile is overwritten before it is copied: 1, 2, 3 becomes
    // 3, 1, 2.
    for (int position = ring.Count() - 1; position > 0; --position) {
      ring[position] = ring[position - 1];
    }
    ring[0] = last;
  }
}

bool TileRingRules::Exchange(Place first, Place second) {
  if (!Contains(first) || !Contains(second)) return false;
  std::swap(rings[first.group][first.position], rings[second.group][second.position]);
  return true;
}

bool TileRingRules::IsGroupRight(int group) const {
  for (const int tile : rings[group]) {
    if (colours[tile] != groupColours[group]) return false;
  }
  return true;
}

bool TileRingRules::IsSolved() const {
  for (int group = 0; group < rings.Count(); ++group) {
    if (!IsGroupRight(group)) return false;
  }
  return true;
}

float CircleTurnRules::Wrapped(float angle) {
  // fmod takes the sign of its input, so -90 stays -90 and needs the added 360 to become 270.
  const float rest = std::fmod(angle, 360.0f);
  return rest < 0 ? rest + 360 : rest;
}

List<CircleTurnRules::TurnOf> CircleTurnRules::Tap(int circle) {
  List<TurnOf> turns{{circle, circles[circle].step}};
  for (const Link& link : circles[circle].neighbours) turns.Add({link.circle, link.degrees});
  // A circle linked twice has two entries and turns by both amounts.
  for (const TurnOf& turn : turns) {
    circles[turn.circle].angle = Wrapped(circles[turn.circle].angle + turn.degrees);
  }
  return turns;
}

bool CircleTurnRules::IsSolved() const {
  for (int circle = 0; circle < circles.Count(); ++circle) {
    if (!IsRight(circle)) return false;
  }
  return true;
}

void LetterRingRules::SelectNext() { selected = (selected + 1) % letters.Count(); }

void LetterRingRules::SelectPrevious() {
  // The count is added first to keep the remainder from going negative: of four letters, 0 goes to
  // 3.
  selected = (selected + letters.Count() - 1) % letters.Count();
}

std::string LetterRingRules::Word() const {
  std::string word;
  for (const std::string& letter : letters) word += letter;
  return word;
}

}  // namespace game::kit
