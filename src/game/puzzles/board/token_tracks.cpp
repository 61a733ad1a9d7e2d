/*
 * Steps the token of each track along its slot links and reports which moved, which newly arrived
 * and whether all are done.
 */
#include "game/puzzles/board/token_tracks.h"

namespace game::kit {

int TokenTracks::Slot::Towards(Direction way) const {
  switch (way) {
    case Direction::Left:
      return left;
    case Direction::Right:
      return right;
    case Direction::Down:
      return down;
    case Direction::Up:
      return up;
  }
  return -1;
}

List<int> TokenTracks::Move(Direction way) {
  List<int> moved;
  for (int i = 0; i < tracks.Count(); ++i) {
    Track& track = tracks[i];
    const int next = track.slots[track.token].Towards(way);
    // A link of -1 means no neighbour.
    if (track.Arrived() || next < 0) continue;
    track.token = next;
    moved.Add(i);
  }
  return moved;
}

List<int> TokenTracks::NewlyCorrect() {
  List<int> correct;
  for (int i = 0; i < tracks.Count(); ++i) {
    // Arrival is tested first, so isCorrect is set no earlier than that; on later calls the
    // exchange returns true and the track is left out.
    if (tracks[i].Arrived() && !std::exchange(tracks[i].isCorrect, true)) correct.Add(i);
  }
  return correct;
}

bool TokenTracks::Won() const {
  return tracks.All([](const Track& track) { return track.Arrived(); });
}

}  // namespace game::kit
