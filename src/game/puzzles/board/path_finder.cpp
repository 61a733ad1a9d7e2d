/*
 * Finds routes over an indexed node graph with A*, keeping costs and parent links in the caller's
 * nodes. FindPath repeatedly takes the best open node from a PzHeap ordered by CompareTo, improves
 * its neighbours, and at the target lets RetracePath follow the parent links back. Because the
 * state lives in the nodes, two searches must not use one node list at the same time.
 */
#include "game/puzzles/board/path_finder.h"

namespace game::kit {

int PzNode::CompareTo(const PzNode& other) const {
  int compare = FCost() < other.FCost() ? -1 : FCost() > other.FCost() ? 1 : 0;
  if (compare == 0) compare = hCost < other.hCost ? -1 : hCost > other.hCost ? 1 : 0;
  return -compare;
}

PzPathFinder& PzPathFinder::Instance() {
  static PzPathFinder instance;  // it holds nothing, so it outlives any World safely
  return instance;
}

List<int> PzPathFinder::FindPath(List<PzNode>& nodes, int startNodeIndex, int targetNodeIndex,
                                 bool fullPath) const {
  const PzNode& target = nodes[targetNodeIndex];
  List<int> expanded;
  PzHeap<PzNode> open(nodes.Count());
  std::vector<bool> closed(nodes.size());
  open.Add(nodes[startNodeIndex]);
  while (open.Count() > 0) {
    PzNode& current = open.RemoveFirst();
    // The heap holds pointers into `nodes`, so the index comes from the address; the list must not
    // grow or be reordered during the search.
    const int currentIndex = static_cast<int>(&current - nodes.data());
    closed[currentIndex] = true;
    if (current.isLocked) continue;
    if (!fullPath && currentIndex != startNodeIndex) expanded.Add(currentIndex);
    if (currentIndex == targetNodeIndex) return RetracePath(nodes, startNodeIndex, targetNodeIndex);
    for (const int next : current.neighbours) {
      if (closed[next]) continue;
      PzNode& neighbour = nodes[next];
      const float newCost = current.gCost + Distance(neighbour.Position, current.Position);
      const bool isOpen = open.Contains(neighbour);
      // An old gCost is compared only while the node is open in this search, so values left by
      // earlier searches need no reset.
      if (newCost >= neighbour.gCost && isOpen) continue;
      neighbour.gCost = newCost;
      neighbour.hCost = Distance(neighbour.Position, target.Position);
      neighbour.parent = currentIndex;
      if (isOpen) {
        open.UpdateItem(neighbour);
      } else {
        open.Add(neighbour);
      }
    }
  }
  return fullPath ? List<int>{} : expanded;
}

List<int> PzPathFinder::RetracePath(const List<PzNode>& nodes, int start, int end) {
  List<int> path;
  for (int current = end; current != start; current = nodes[current].parent) path.Add(current);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace game::kit
