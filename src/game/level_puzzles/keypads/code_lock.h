#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::keypads {

using namespace level_puzzles;

// The base of every keypad and safe.
class CodeLock : public LevelPuzzle {
 public:
  CodeLock();
  static void Describe(Type<CodeLock>& type);

 protected:
  // An override calls this class's.
  void OnWon() override { finished = true; }

  bool finished = false;  // by the right code; a skip leaves most locks working until they close
};

// One place of a code, which shows one of its symbols at a time.
class CodeWheel : public Component {
 public:
  static void Describe(Type<CodeWheel>& type);

  bool IsRight() const { return currentIndex == finishIndex; }
  // Tells the keypad hint whether this wheel is right.
  void ReportToHint() const;

 protected:
  int Following(int index) const { return Modulo(index + 1, numbers.Count()); }
  // Where an anchor is, as a local position of a symbol.
  static Vec3 PlaceFor(const Node& symbol, const Node& anchor);
  void Put(int index, const Ref<Node>& anchor);
  void PutAll(const Ref<Node>& anchor);

  int ID = 0;  // its slot in the keypad hint
  int currentIndex = 0;
  int finishIndex = 0;
  List<Ref<Node>> numbers;  // the symbols, in the order in which they come
};

// A lock that opens when each of its wheels shows the right symbol.
class WheelLock : public CodeLock {
 public:
  static void Describe(Type<WheelLock>& type);

  virtual void CheckFinish();

  const TypeInfo* wheelType = &TypeOf<CodeWheel>();  // it leaves other kinds of wheel alone

 protected:
  bool ShowsCode() const;
  Ref<CodeWheel> WheelAt(const Hit& hit) const;

  List<Ref<CodeWheel>> numbers;
};

}  // namespace game::keypads
