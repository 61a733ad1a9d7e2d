#pragma once

#include "game/prelude.h"

namespace game::kit {

// A cell of a board that the shortest-route search may pass. Neighbours are indices into the
// node list that the search is given, and the search state stays in the nodes between searches.
class PzNode {
 public:
  explicit PzNode(Vec3 position = {}) : Position(position) {}

  float FCost() const { return gCost + hCost; }
  int HeapIndex() const { return heapIndex; }
  void HeapIndex(int index) { heapIndex = index; }
  // Positive when this node must leave the open set before `other`: the lower FCost, then the
  // lower hCost.
  int CompareTo(const PzNode& other) const;

  Vec3 Position;
  int Index = 0;  // the caller's number for the node
  float gCost = 0;
  float hCost = 0;
  int parent = -1;
  List<int> neighbours;
  bool isLocked = false;  // may enter the open set, but is never expanded nor reached
  int heapIndex = 0;
};

// A priority heap of fixed capacity over items that know their own slot in it.
template <class T>
class PzHeap {
 public:
  explicit PzHeap(int maxHeapSize) : items(maxHeapSize, nullptr) {}

  void Add(T& item) {
    item.HeapIndex(currentItemCount);
    items[currentItemCount] = &item;
    SortUp(item);
    ++currentItemCount;
  }
  T& RemoveFirst() {
    T& first = *items[0];
    --currentItemCount;
    items[0] = items[currentItemCount];
    items[0]->HeapIndex(0);
    SortDown(*items[0]);
    return first;
  }
  void UpdateItem(T& item) { SortUp(item); }
  int Count() const { return currentItemCount; }
  bool Contains(const T& item) const {
    return items.HasIndex(item.HeapIndex()) && items[item.HeapIndex()] == &item;
  }

 private:
  void SortUp(T& item) {
    for (;;) {
      T& parent = *items[(item.HeapIndex() - 1) / 2];
      if (item.CompareTo(parent) <= 0) return;
      Swap(item, parent);
    }
  }
  void SortDown(T& item) {
    for (;;) {
      const int left = item.HeapIndex() * 2 + 1, right = left + 1;
      if (left >= currentItemCount) return;
      int swapIndex = left;
      if (right < currentItemCount && items[left]->CompareTo(*items[right]) < 0) swapIndex = right;
      if (item.CompareTo(*items[swapIndex]) >= 0) return;
      Swap(item, *items[swapIndex]);
    }
  }
  void Swap(T& a, T& b) {
    std::swap(items[a.HeapIndex()], items[b.HeapIndex()]);
    const int index = a.HeapIndex();
    a.HeapIndex(b.HeapIndex());
    b.HeapIndex(index);
  }

  List<T*> items;
  int currentItemCount = 0;
};

// The shortest route over a graph of board cells, by A* with Euclidean distances.
class PzPathFinder {
 public:
  static PzPathFinder& Instance();

  // The indices of the nodes from the start (not included) to the target. When the target cannot
  // be reached, nothing with `fullPath`, else every node expanded on the way, in order.
  List<int> FindPath(List<PzNode>& nodes, int startNodeIndex, int targetNodeIndex,
                     bool fullPath) const;
  static List<int> RetracePath(const List<PzNode>& nodes, int start, int end);
};

}  // namespace game::kit
