/*
 * Keeps the record of an attempt as plain numbers and leaves nodes, events and delays to the
 * caller. The two sequence rules judge a list of clicked numbers, while the others keep a flag for
 * each member and a running count. A wrong attempt does not end the same way everywhere: some
 * paths empty the record themselves, others wait for the caller to call Clear or Reset.
 */
#include "game/puzzles/code/sequence_rules.h"

#include <algorithm>

namespace game::kit {

namespace {

bool Contains(const List<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Gives the first entry of the object. Under OnCLICK only that entry's positions count, so they
// must hold all its places; the judging of a whole entry looks through every entry.
int SequenceRules::EntryOf(int object) const {
  for (int entry = 0; entry < sequence.Count(); ++entry) {
    if (sequence[entry].object == object) return entry;
  }
  return -1;
}

// With A right at {0, 2} and B at {1}, this is 3 when objects repeat and 2 when they do not.
int SequenceRules::ExpectedLength() const {
  if (!repeating) return sequence.Count();
  int length = 0;
  for (const Entry& entry : sequence) length += entry.positions.Count();
  return length;
}

bool SequenceRules::Record(int object) {
  if (repeating) {
    clicked.Add(object);
    return true;
  }
  // A full entry takes nothing more but lets the tap go on, so that it is judged again. The repeat
  // test below would turn away a tap on an object already in it.
  if (clicked.Count() >= sequence.Count()) return true;
  if (Contains(clicked, object)) return false;
  clicked.Add(object);
  return true;
}

void SequenceRules::Wrong(SequenceTap& tap) {
  clickCount = 0;
  clicked.clear();
  tap.wrong = true;
}

SequenceTap SequenceRules::Press(int object) {
  SequenceTap tap;
  const int entry = EntryOf(object);
  const auto decoy = std::find(decoys.begin(), decoys.end(), object);
  if (check == CheckSequence::OnCLICK) {
    // Tested before the sequence, so an object in both lists counts as a decoy.
    if (decoy != decoys.end()) {
      Wrong(tap);
      return tap;
    }
    if (entry < 0) return tap;
  } else {
    // Set before Record, so they are reported for an uncounted repeat as well. A decoy goes on and
    // takes up a place in the entry.
    tap.correctClick = entry;
    tap.decoyClick = decoy == decoys.end() ? -1 : static_cast<int>(decoy - decoys.begin());
    if (entry < 0 && tap.decoyClick < 0) return tap;
  }
  if (!Record(object)) return tap;
  ++clickCount;
  tap.counted = true;

  if (check == CheckSequence::OnCLICK) {
    tap.correctClick = -1;
    const int last = EntryOf(clicked.back());
    // Places count from 0. With A at {0, 2}, B at {1} and repeats on, the taps A, B, A land on 0,
    // 1, 2, and the third brings clickCount to the expected 3.
    if (last >= 0 && Contains(sequence[last].positions, clicked.Count() - 1)) {
      tap.correctClick = last;
      tap.finished = clickCount == ExpectedLength();
    } else {
      Wrong(tap);
    }
    return tap;
  }

  if (clicked.Count() != ExpectedLength()) return tap;
  // With A, B, C right at 0, 1, 2, the entry A, C, B scores 1 of 3 and is wrong. The score returns
  // to 0 at the end so that a second judging does not add to it.
  for (int k = 0; k < clicked.Count(); ++k) {
    for (const Entry& each : sequence) {
      if (each.object == clicked[k] && Contains(each.positions, k)) ++correctPieces;
    }
  }
  tap.finished = correctPieces == clicked.Count();
  tap.wrong = !tap.finished;
  tap.clearLater = tap.wrong;
  correctPieces = 0;
  return tap;
}

SimpleSequenceRules::SimpleSequenceRules(List<int> objects) : sequence(std::move(objects)) {
  correctObject = sequence.empty() ? -1 : sequence[0];
}

void SimpleSequenceRules::Reset() {
  correctPieces = 0;
  position = 0;
  clicked.clear();
  correctObject = sequence.empty() ? -1 : sequence[0];
}

SimpleSequenceRules::Tap SimpleSequenceRules::Press(int object) {
  Tap tap;
  if (clicked.Count() < sequence.Count()) {
    if (Contains(clicked, object)) {
      tap.repeated = true;
      return tap;
    }
    clicked.Add(object);
    tap.added = true;
  }
  if (check == CheckSequence::OnCLICK) {
    if (object == correctObject) {
      if (position < sequence.Count() - 1) {
        correctObject = sequence[++position];
      } else {
        tap.finished = true;
      }
      return tap;
    }
    // `clicked` is kept: in the order A, B, C, after A and C the first object is expected again,
    // yet A counts as repeated until Reset.
    tap.wrong = true;
    position = 0;
    correctObject = sequence[0];
    return tap;
  }
  if (clicked.Count() != sequence.Count()) return tap;
  for (int i = 0; i < clicked.Count(); ++i) {
    if (clicked[i] == sequence[i]) ++correctPieces;
  }
  if (correctPieces == sequence.Count()) {
    tap.finished = true;
  } else {
    tap.wrong = true;
    correctPieces = 0;
    clicked.clear();
  }
  return tap;
}

}  // namespace game::kit

namespace game::kit {

ConnectionRules::Tap ConnectionRules::Press(int point) {
  Tap tap;
  if (!pressed.HasIndex(point) || point == currentIndex || pressed[point]) return tap;
  tap.accepted = true;
  pressed[point] = true;
  tap.lineFrom = currentIndex;
  currentIndex = point;
  ++currentClick;
  // Tap n has to fall on point n. For 0, 2, 1 the second tap has currentClick 1 on point 2, so
  // canWin stays false until Reset, while `last` still comes at the third.
  if (currentIndex != currentClick) canWin = false;
  tap.last = currentClick >= pressed.Count() - 1;
  return tap;
}

void ConnectionRules::Reset() {
  for (auto&& each : pressed) each = false;
  currentIndex = currentClick = -1;
  canWin = true;
}

}  // namespace game::kit

namespace game::kit {

void TapOrderRules::Tap(int member) {
  // A tap on anything else moves the count too, and so uses up a place in the order.
  ++currentTap;
  if (active.HasIndex(member)) active[member] = true;
}

int TapOrderRules::Reset() {
  // With four members and a lock on 2, a reset at currentTap 3 goes back to 2: members 0 and 1
  // stay active and currentTap becomes 1. A reset at currentTap 1 goes back to 0.
  const int restart = lockRestartOn == -1 || currentTap < lockRestartOn ? 0 : lockRestartOn;
  currentTap = restart - 1;
  for (int member = std::max(restart, 0); member < active.Count(); ++member) active[member] = false;
  return restart;
}

TapRunRules::Result TapRunRules::Tap(int member) {
  if (!clicked.HasIndex(member) || clicked[member]) return Result::Ignored;
  clicked[member] = true;
  if (member != previousIndex + 1) correct = false;
  ++count;
  // With resetOn 3 the run 0, 2 is wrong but still Taken, and the third tap gives Reset; with 1
  // the first wrong tap does.
  if (count >= resetOn && !correct) {
    Reset();
    return Result::Reset;
  }
  previousIndex = member;
  return count == clicked.Count() && correct ? Result::Finished : Result::Taken;
}

void TapRunRules::Reset() {
  for (auto&& each : clicked) each = false;
  count = 0;
  previousIndex = -1;
  correct = true;
}

}  // namespace game::kit
