#pragma once

#include "engine/core/list.h"
#include "engine/core/maths.h"

namespace game::kit {

using engine::IVec2;
using engine::List;

// Paths that a finger draws over a grid of wheels, from a special wheel through wheels beside one
// another to the other special wheel of its group. A path that crosses a wheel of another group's
// cuts that path there; one that meets a piece of its own group's, drawn from the other end, joins
// it. It is won once every group is connected. Wheels are their indices.
class WheelPaths {
 public:
  struct Wheel {
    IVec2 cell;        // (row, column)
    int special = -1;  // the group of a special wheel
    int marked = -1;   // the group on whose path an ordinary wheel lies
    int next = -1, previous = -1;

    bool IsSpecial() const { return special >= 0; }
  };

  // What the scene has to follow, in the order of its happening.
  struct Happening {
    enum class Kind {
      Connected,   // a group
      Finished,    // every group is connected
      Broken,      // a group that was connected
      Stopped,     // a group, whose wheels stop turning
      Spun,        // the start wheel of a path just connected, whose wheels start turning
      TurnedBack,  // a wheel that was freed and goes back to how it began
    };
    Kind kind;
    int index;

    bool operator==(const Happening&) const = default;
  };

  enum class Press { Ignored, Clicked, Started };

  WheelPaths() = default;
  WheelPaths(List<Wheel> wheels, int groups);

  // Clicked: on a path that hangs on no special wheel, which starts nothing.
  Press PressOn(int wheel);
  // The finger has moved onto the wheel.
  void Enter(int wheel);
  // The drawn path stays as it is.
  void EndDrag();
  // Clears every path, unless it is won.
  void Reset();

  int Count() const { return wheels.Count(); }
  const Wheel& operator[](int wheel) const { return wheels[wheel]; }
  int Dragged() const { return group; }  // -1 with no drag
  int StartWheel() const { return start; }
  int LastWheel() const { return last; }
  bool IsConnected(int each) const { return connected[each]; }
  bool IsFinished() const { return finished; }
  // The wheel and those after it along the path.
  List<int> PathFrom(int wheel) const;
  List<Happening> TakeHappenings() { return std::exchange(happenings, {}); }

 private:
  using Kind = Happening::Kind;

  bool Beside(IVec2 cell) const;
  void Happen(Kind kind, int index) { happenings.Add({kind, index}); }
  // Unlinks and unmarks it, and turns it back.
  void Free(int wheel);
  void Link(int after, int wheel);
  void Disconnect(int each);
  void WinCheck();
  void StepBack(int wheel);
  void Cut(int wheel);
  void Join(int wheel);
  void CloseAt(int wheel);
  // The pieces on either side of a cut wheel that no special wheel ends are freed.
  void KeepHangingPieces(int wheel);
  // Frees the wheels from `first` on, along next links or previous ones, up to a special wheel,
  // which is unlinked from them; `turnBack` also turns them back.
  void FreeRun(int first, bool forward, bool turnBack);
  bool LeadsBackTo(int wheel, int special) const;
  // Swaps the links of each wheel from `first` on, walking the way they pointed, up to and
  // including a special wheel.
  void Reverse(int first, bool alongNext);

  List<Wheel> wheels;
  List<bool> connected;
  bool finished = false;
  int group = -1, start = -1, last = -1;
  IVec2 lastCell;
  List<Happening> happenings;
};

}  // namespace game::kit
