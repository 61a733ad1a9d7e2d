#include "game/puzzles/path/wheel_paths.h"

namespace game::kit {

WheelPaths::WheelPaths(List<Wheel> wheels, int groups) : wheels(std::move(wheels)) {
  for (const Wheel& each : this->wheels) groups = std::max(groups, each.special + 1);
  connected = List<bool>(groups, false);
}

// A press on a special wheel, or on a wheel of a path, draws on from there: what came after it
// is freed, and for a special wheel what came before it too.
WheelPaths::Press WheelPaths::PressOn(int wheel) {
  if (group >= 0 || finished || wheel < 0 || wheel >= Count()) return Press::Ignored;
  const Wheel& pressed = wheels[wheel];
  if (!pressed.IsSpecial() && pressed.marked < 0) return Press::Ignored;
  int first = wheel;
  for (int steps = 0; first >= 0 && !wheels[first].IsSpecial() && steps < Count(); ++steps) {
    first = wheels[first].previous;
  }
  if (first < 0 || !wheels[first].IsSpecial()) return Press::Clicked;
  const int dragged = wheels[first].special;
  Disconnect(dragged);
  Happen(Kind::Stopped, dragged);
  FreeRun(pressed.next, true, false);
  wheels[wheel].next = -1;
  if (wheels[wheel].IsSpecial()) {
    FreeRun(wheels[wheel].previous, false, false);
    wheels[wheel].previous = -1;
  }
  group = dragged;
  start = first;
  last = wheel;
  lastCell = wheels[wheel].cell;
  return Press::Started;
}

void WheelPaths::Enter(int wheel) {
  if (group < 0 || wheel < 0 || wheel >= Count()) return;
  const Wheel& entered = wheels[wheel];
  if (!Beside(entered.cell) || wheel == last) return;
  if (entered.IsSpecial()) {
    if (entered.special == group && wheel != start) CloseAt(wheel);
  } else if (wheel == wheels[last].previous) {
    StepBack(wheel);
  } else if (entered.marked != group) {
    Cut(wheel);
  } else if (!LeadsBackTo(wheel, start)) {
    Join(wheel);
  }
}

void WheelPaths::EndDrag() { group = start = last = -1; }

void WheelPaths::Reset() {
  if (finished) return;
  for (int each = 0; each < connected.Count(); ++each) {
    Disconnect(each);
    Happen(Kind::Stopped, each);
  }
  for (int wheel = 0; wheel < Count(); ++wheel) {
    if (!wheels[wheel].IsSpecial()) continue;
    const int after = wheels[wheel].next;
    Free(wheel);
    FreeRun(after, true, true);
  }
}

List<int> WheelPaths::PathFrom(int wheel) const {
  List<int> path;
  for (int it = wheel; it >= 0 && path.Count() < Count(); it = wheels[it].next) path.Add(it);
  return path;
}

bool WheelPaths::Beside(IVec2 cell) const {
  const IVec2 way = cell - lastCell;
  return (way.x == 0 && std::abs(way.y) <= 1) || (way.y == 0 && std::abs(way.x) <= 1);
}

void WheelPaths::Free(int wheel) {
  Wheel& each = wheels[wheel];
  each.marked = -1;
  each.next = each.previous = -1;
  Happen(Kind::TurnedBack, wheel);
}

void WheelPaths::FreeRun(int first, bool forward, bool turnBack) {
  for (int it = first, steps = 0; it >= 0 && steps < Count(); ++steps) {
    Wheel& each = wheels[it];
    const int following = forward ? each.next : each.previous;
    if (each.IsSpecial()) {
      (forward ? each.previous : each.next) = -1;
      return;
    }
    if (turnBack) {
      Free(it);
    } else {
      each.marked = -1;
      each.next = each.previous = -1;
    }
    it = following;
  }
}

void WheelPaths::Link(int after, int wheel) {
  wheels[after].next = wheel;
  wheels[wheel].previous = after;
}

void WheelPaths::Disconnect(int each) {
  if (!connected[each]) return;
  connected[each] = false;
  Happen(Kind::Broken, each);
}

// Runs as the closing wheel is reached, before it is linked.
void WheelPaths::WinCheck() {
  const int closed = wheels[start].special;
  connected[closed] = true;
  Happen(Kind::Connected, closed);
  if (!connected.All([](bool each) { return each; })) return;
  finished = true;
  Happen(Kind::Finished, closed);
}

// The other special wheel of the group: whatever hung on it goes.
void WheelPaths::CloseAt(int wheel) {
  WinCheck();
  FreeRun(wheels[wheel].next, true, true);
  FreeRun(wheels[wheel].previous, false, true);
  wheels[wheel].next = wheels[wheel].previous = -1;
  Link(last, wheel);
  Happen(Kind::Spun, start);
  EndDrag();
}

void WheelPaths::StepBack(int wheel) {
  Free(last);
  lastCell = wheels[wheel].cell;
  wheels[wheel].next = -1;
  last = wheel;
}

// A free wheel, or one of another group's path, which is cut there: the piece before it stays,
// and the piece after it stays too, turned round, if it hangs on that group's other special wheel.
void WheelPaths::Cut(int wheel) {
  if (const int other = wheels[wheel].marked; other >= 0) {
    Happen(Kind::Stopped, other);
    Disconnect(other);
    KeepHangingPieces(wheel);
  }
  Wheel& cut = wheels[wheel];
  if (cut.previous >= 0) {
    wheels[cut.previous].next = -1;
    cut.previous = -1;
  }
  if (const int tail = cut.next; tail >= 0) {
    Reverse(tail, true);
    wheels[tail].next = -1;
    cut.next = -1;
  }
  Link(last, wheel);
  cut.marked = group;
  lastCell = cut.cell;
  last = wheel;
}

void WheelPaths::KeepHangingPieces(int wheel) {
  for (const bool forward : {true, false}) {
    const int first = forward ? wheels[wheel].next : wheels[wheel].previous;
    if (first < 0) continue;
    int end = first;
    for (int steps = 0; !wheels[end].IsSpecial() && steps < Count(); ++steps) {
      const int following = forward ? wheels[end].next : wheels[end].previous;
      if (following < 0) break;
      end = following;
    }
    if (!wheels[end].IsSpecial()) {
      FreeRun(first, forward, true);
    } else if (end == first) {
      (forward ? wheels[end].previous : wheels[end].next) = -1;
    }
  }
}

// A wheel of the group's piece drawn from the other end: what lies beyond it goes, and the rest
// is turned round to follow on from the drag.
void WheelPaths::Join(int wheel) {
  WinCheck();
  if (wheels[wheel].previous >= 0 && wheels[wheel].next >= 0) {
    FreeRun(wheels[wheel].next, true, true);
    wheels[wheel].next = -1;
  }
  if (wheels[wheel].previous >= 0) Reverse(wheel, false);
  Link(last, wheel);
  Happen(Kind::Spun, start);
  EndDrag();
}

bool WheelPaths::LeadsBackTo(int wheel, int special) const {
  for (int it = wheel, steps = 0; it >= 0 && steps < Count(); it = wheels[it].previous, ++steps) {
    if (it == special) return true;
  }
  return false;
}

void WheelPaths::Reverse(int first, bool alongNext) {
  for (int it = first, steps = 0; it >= 0 && steps < Count(); ++steps) {
    Wheel& each = wheels[it];
    const int following = alongNext ? each.next : each.previous;
    std::swap(each.next, each.previous);
    if (each.IsSpecial()) return;
    it = following;
  }
}

}  // namespace game::kit
