#pragma once

#include "game/puzzles/board/path_finder.h"

namespace game::kit {

// A grid of fields on which a pusher walks around boxes and pushes them one field at a time,
// until every target field holds a box. Fields are row-major.
class BoxPushing {
 public:
  struct Field {
    bool blocked = false;
    bool target = false;
    Vec3 position;  // for the lengths of routes
  };
  enum class Direction { Up, Left, Right, Down };
  struct Move {
    enum class Kind { Nothing, Walk, Push } kind = Kind::Nothing;
    List<int> route;            // the fields walked, the tapped one last
    int box = -1, beyond = -1;  // a push moves the box from `box` to `beyond`
    Direction direction = Direction::Down;
  };

  BoxPushing(int rows, int cols, List<Field> fields, int dolly, List<int> boxes);

  // What a tap on a field does, done at once: a box next to the pusher is pushed on when the
  // field beyond is free; any other free field is walked to by the shortest route.
  Move Tap(int index);
  // Every free target field holds a box.
  bool Won() const;
  void Reset();

  int Rows() const { return rows; }
  int Cols() const { return cols; }
  int Dolly() const { return dolly; }
  bool HasBox(int index) const { return boxes.Contains(index); }
  // Where each box stands, in the order they were given.
  const List<int>& Boxes() const { return boxes; }
  const Field& At(int index) const { return fields[index]; }

 private:
  Move Push(int index);
  Move Walk(int index);
  void LockNodes();

  int rows, cols;
  List<Field> fields;
  List<int> nodeOf;  // -1 for a blocked field
  List<PzNode> nodes;
  int dolly, startDolly;
  List<int> boxes, startBoxes;
};

}  // namespace game::kit
