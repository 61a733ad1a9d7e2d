#pragma once

#include "engine/core/enums.h"
#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// When a sequence is judged: at every tap, or once the whole entry is in.
ENUM(CheckSequence, OnCLICK, OnEND);

// What one tap of a sequence did, for the controller to play. Entries are indices into the lists.
struct SequenceTap {
  int correctClick = -1;  // the entry of the sequence whose own event plays
  int decoyClick = -1;    // the same of a decoy
  bool counted = false;   // recorded, or judged again on a full entry
  bool wrong = false;
  bool finished = false;
  bool clearLater = false;  // a wrong whole entry, which stays in view for a moment
};

// The rules of a sequence of objects, each of which may be right at several places of the entry;
// objects are told apart by a number of the caller's. Decoys are always wrong.
struct SequenceRules {
  struct Entry {
    int object = -1;
    List<int> positions;
  };

  SequenceTap Press(int object);
  // Forgets the entry, as a wrong whole entry does after its moment in view.
  void Clear() {
    clicked.clear();
    correctPieces = 0;
  }
  // How long an entry is: a place for each position when objects repeat, else one for each object.
  int ExpectedLength() const;

  List<Entry> sequence;
  List<int> decoys;
  bool repeating = false;
  CheckSequence check = CheckSequence::OnCLICK;
  List<int> clicked;
  int clickCount = 0;  // taps since the last wrong one, when judged at every tap
  int correctPieces = 0;

 private:
  int EntryOf(int object) const;
  // Says whether the tap goes on to be counted.
  bool Record(int object);
  void Wrong(SequenceTap& tap);
};

// The older sequence, in which object i is right at place i alone.
struct SimpleSequenceRules {
  struct Tap {
    bool repeated = false;  // already in the entry, which is not full yet: nothing else happens
    bool added = false;
    bool wrong = false;
    bool finished = false;
  };

  explicit SimpleSequenceRules(List<int> sequence);

  Tap Press(int object);
  // Back to the start of the entry, expecting the first object again.
  void Reset();

  List<int> sequence;  // not empty
  CheckSequence check = CheckSequence::OnCLICK;
  List<int> clicked;
  int position = 0;        // where the expected object stands, when judged at every tap
  int correctObject = -1;  // the object expected next
  int correctPieces = 0;
};

}  // namespace game::kit

namespace game::kit {

// Points to tap one after another, each once, in their order; a wrong order shows only after the
// last point.
struct ConnectionRules {
  struct Tap {
    bool accepted = false;
    int lineFrom = -1;  // the point that the line to this one starts at, or -1 for none
    bool last = false;  // every point has been tapped
  };

  explicit ConnectionRules(int points) : pressed(points, false) {}

  Tap Press(int point);
  void Reset();

  List<bool> pressed;
  int currentIndex = -1;  // the point tapped last
  int currentClick = -1;  // taps taken in, less one
  bool canWin = true;
};

}  // namespace game::kit

namespace game::kit {

// Members to tap in their order, each once an attempt, judged tap by tap; a start again goes back
// to the first member, or to `lockRestartOn` once the attempt has got that far. A tap's member is
// found by the caller, and is -1 for a tap on anything else.
struct TapOrderRules {
  explicit TapOrderRules(int members, int lockRestartOn = -1)
      : active(members, false), lockRestartOn(lockRestartOn) {}

  // Counts the tap; a member is active from now on.
  void Tap(int member);
  bool IsRight(int member) const { return member >= 0 && member == currentTap; }
  bool IsLast() const { return currentTap == active.Count() - 1; }
  // Starts the attempt again, and gives the first member that is no longer active.
  int Reset();

  List<bool> active;
  int lockRestartOn = -1;
  int currentTap = -1;  // the last tap of the attempt
};

// Members to tap in their order, each once an attempt and judged at once; a wrong attempt starts
// again at its `resetOn`th tap at the earliest.
struct TapRunRules {
  enum class Result { Ignored, Taken, Reset, Finished };

  TapRunRules(int members, int resetOn) : clicked(members, false), resetOn(resetOn) {}

  Result Tap(int member);
  void Reset();

  List<bool> clicked;
  int resetOn = 0;
  int previousIndex = -1;
  int count = 0;
  bool correct = true;
};

}  // namespace game::kit
