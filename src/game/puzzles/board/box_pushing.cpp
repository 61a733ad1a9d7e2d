/*
 * Plays the board in two numberings: fields by row and column, blocked ones included, and path
 * nodes for the free fields alone, with nodeOf leading from the first to the second. Tap picks a
 * push or a walk; both change the state at once and return a Move that tells what happened. The
 * node under each box is kept locked, so whatever changes `boxes` must update the locks too.
 */
#include "game/puzzles/board/box_pushing.h"

namespace game::kit {

BoxPushing::BoxPushing(int rows, int cols, List<Field> fields, int dolly, List<int> boxes)
    : rows(rows),
      cols(cols),
      fields(std::move(fields)),
      nodeOf(rows * cols, -1),
      dolly(dolly),
      startDolly(dolly),
      boxes(boxes),
      startBoxes(std::move(boxes)) {
  for (int i = 0; i < rows * cols; ++i) {
    // The parameter `fields` has been moved from, so the member is read. With field 0 blocked and
    // field 1 free, nodeOf starts -1, 0.
    if (this->fields[i].blocked) continue;
    nodeOf[i] = nodes.Count();
    nodes.Add(PzNode(this->fields[i].position));
    nodes.back().Index = i;
  }
  // Neighbours in the order of the fields: above, left, right, below.
  for (PzNode& node : nodes) {
    const int row = node.Index / cols, col = node.Index % cols;
    // The column tests stop a link from wrapping round: with 3 columns, field 3 minus 1 is field
    // 2, the end of the row above.
    const std::pair<bool, int> beside[] = {{row > 0, node.Index - cols},
                                           {col > 0, node.Index - 1},
                                           {col + 1 < cols, node.Index + 1},
                                           {row + 1 < rows, node.Index + cols}};
    for (const auto [inside, j] : beside) {
      if (inside && nodeOf[j] >= 0) node.neighbours.Add(nodeOf[j]);
    }
  }
  LockNodes();
}

void BoxPushing::LockNodes() {
  for (PzNode& node : nodes) node.isLocked = boxes.Contains(node.Index);
}

BoxPushing::Move BoxPushing::Tap(int index) {
  if (!fields.HasIndex(index) || index == dolly || fields[index].blocked) return {};
  const int dr = index / cols - dolly / cols, dc = index % cols - dolly % cols;
  if (HasBox(index) && std::abs(dr) + std::abs(dc) == 1) return Push(index);
  return Walk(index);
}

BoxPushing::Move BoxPushing::Push(int index) {
  const int row = index / cols, col = index % cols;
  const int dr = row - dolly / cols, dc = col - dolly % cols;
  // One more step the same way: with 4 columns, a pusher on 5 and a box on 6 give dc = 1 and
  // beyond = 7.
  const int beyondRow = row + dr, beyondCol = col + dc;
  if (beyondRow < 0 || beyondRow >= rows || beyondCol < 0 || beyondCol >= cols) return {};
  const int beyond = beyondRow * cols + beyondCol;
  if (fields[beyond].blocked || HasBox(beyond)) return {};
  Move move;
  move.kind = Move::Kind::Push;
  move.box = index;
  move.beyond = beyond;
  move.direction = dr > 0   ? Direction::Down
                   : dr < 0 ? Direction::Up
                   : dc > 0 ? Direction::Right
                            : Direction::Left;
  boxes[boxes.IndexOf(index)] = beyond;
  nodes[nodeOf[beyond]].isLocked = true;
  nodes[nodeOf[index]].isLocked = false;
  dolly = index;
  return move;
}

BoxPushing::Move BoxPushing::Walk(int index) {
  const List<int> route =
      PzPathFinder::Instance().FindPath(nodes, nodeOf[dolly], nodeOf[index], true);
  if (route.empty()) return {};
  Move move;
  move.kind = Move::Kind::Walk;
  for (const int node : route) move.route.Add(nodes[node].Index);
  dolly = index;
  return move;
}

bool BoxPushing::Won() const {
  for (int i = 0; i < rows * cols; ++i) {
    if (fields[i].target && !fields[i].blocked && !HasBox(i)) return false;
  }
  return true;
}

void BoxPushing::Reset() {
  dolly = startDolly;
  boxes = startBoxes;
  LockNodes();
}

}  // namespace game::kit
