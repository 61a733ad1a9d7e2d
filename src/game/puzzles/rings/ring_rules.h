#pragma once

#include <string>

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// Groups of tiles, each a ring of places that wants tiles of one colour. A turn moves every tile
// of every ring one place on; an exchange swaps the tiles of two places, in one ring or two.
class TileRingRules {
 public:
  struct Place {
    int group = 0;
    int position = 0;
  };

  TileRingRules() = default;
  // `tileColours[group][position]` is the colour of the tile that stands there at first; the
  // tiles are numbered in that order, group by group.
  TileRingRules(List<std::string> groupColours, List<List<std::string>> tileColours);

  bool Contains(Place place) const;
  int TileAt(Place place) const { return rings[place.group][place.position]; }
  // The tile at each position goes to the next, and the last to the first.
  void Turn();
  // False, changing nothing, for a place that does not exist.
  bool Exchange(Place first, Place second);
  // Every tile of the ring has its colour; an empty ring is right.
  bool IsGroupRight(int group) const;
  bool IsSolved() const;
  int Groups() const { return rings.Count(); }

 private:
  List<std::string> groupColours;
  List<std::string> colours;  // of each tile
  List<List<int>> rings;      // the tile at each place
};

// Circles that stand at angles in [0, 360). A tap turns a circle by its step and some others by
// amounts of their own; it is solved when each stands exactly at its correct angle.
class CircleTurnRules {
 public:
  struct Link {
    int circle = 0;
    float degrees = 0;
  };
  struct Circle {
    float angle = 0;
    float correctAngle = 0;
    float step = 0;  // kept as given; the caller reduces it
    List<Link> neighbours;
  };
  struct TurnOf {
    int circle = 0;
    float degrees = 0;
  };

  CircleTurnRules() = default;
  explicit CircleTurnRules(List<Circle> circles) : circles(std::move(circles)) {}

  // The tapped circle first, then its neighbours in order; their neighbours do not turn.
  List<TurnOf> Tap(int circle);
  float Angle(int circle) const { return circles[circle].angle; }
  bool IsRight(int circle) const { return circles[circle].angle == circles[circle].correctAngle; }
  bool IsSolved() const;

  // The remainder of `angle` in [0, 360).
  static float Wrapped(float angle);

 private:
  List<Circle> circles;
};

// Letters in a ring of places, and one more held in the middle, which points at one place. The
// held letter and the one at that place change places; the ring read in order must spell a word.
class LetterRingRules {
 public:
  LetterRingRules() = default;
  LetterRingRules(List<std::string> letters, std::string held)
      : letters(std::move(letters)), held(std::move(held)) {}

  int Selected() const { return selected; }
  // The next place, after the last the first; and the one before, from the first the last.
  void SelectNext();
  void SelectPrevious();
  void Exchange() { std::swap(letters[selected], held); }
  const std::string& Held() const { return held; }
  std::string Word() const;

 private:
  List<std::string> letters;
  std::string held;
  int selected = 0;
};

}  // namespace game::kit
