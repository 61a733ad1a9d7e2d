#pragma once

#include "game/puzzles/common/kit_puzzle.h"

namespace game::level {
class ClickEventObject;
}

namespace game::kit {

// What the two segment puzzles share: their parts turn by a whole turn divided into segments,
// when the reaction id "part" and the part's number is raised, for which each part's
// ReactionObject gets its records at set-up. Neither takes presses itself.
class SegmentPuzzle : public KitPuzzle {
 public:
  static void Describe(Type<SegmentPuzzle>& type);

  void EnableMinigame();

 protected:
  // The part's node and its number, by index; none past the last.
  virtual Ref<Node> PartNode(int index) const = 0;
  virtual std::string PartNumber(int index) const = 0;
  virtual void SelectPart(int index) = 0;
  // Cleared at set-up.
  virtual PerWorld<bool>& Blocking() const = 0;

  void OnCreate() override;
  // With the first of its steps at once, so that a check straight after sees the part moving.
  void TurnFromNow(const Ref<Node>& part, Vec3 target, float seconds,
                   std::function<void(float)> place, std::function<void()> arrived);
  // After the records of a set-up are added.
  virtual void SetUp() {}

  bool enableOnStart = false;
  int rotationSegments = 8;
  float angle = 45;  // degrees; set at set-up
  List<Ref<Node>> partsVA;

 private:
  void AddRecords(const Ref<Node>& part, int index);
};

// Parts that each turn a step anticlockwise about themselves; won when every one stands upright.
class PzPuzzleRotate : public SegmentPuzzle {
 public:
  static void Describe(Type<PzPuzzleRotate>& type);

  void DisableMinigame() { blocking = true; }
  void SelectPart(int index) override;
  // Any node, part or not.
  void SelectPart(Ref<Node> go);
  void CompleteMinigame();

  // Shared by every puzzle of this kind: while one turns, none takes a selection.
  static inline PerWorld<bool> blocking{false};

 private:
  Ref<Node> PartNode(int index) const override;
  std::string PartNumber(int index) const override;
  PerWorld<bool>& Blocking() const override { return blocking; }
  void EndMove() override { blocking = false; }
  void WinCheck() override;
  void Turn(const Ref<Node>& part);

  float rotationDuration = 0.25f;
  List<Ref<level::ClickEventObject>> parts;
  PzEventSystem onSelect, onSwap;
};

// Parts carried clockwise about their own centres in whole-degree steps; won when each stands at
// its own angle, and then every part spins almost a whole turn.
class PzRotateMinigame : public SegmentPuzzle {
 public:
  struct RotatePart {
    static void Describe(Type<RotatePart>& type);

    Ref<level::ClickEventObject> obj;
    int correctAngle = 0;  // of the part in its parent, whole degrees
    Ref<Node> rotationCenter;
  };

  static void Describe(Type<PzRotateMinigame>& type);

  void SelectPart(int index) override;
  void CompleteMinigame();

  // Shared by every puzzle of this kind; set from the win until the next set-up.
  static inline PerWorld<bool> blocking{false};

 private:
  Ref<Node> PartNode(int index) const override;
  std::string PartNumber(int index) const override;
  PerWorld<bool>& Blocking() const override { return blocking; }
  void SetUp() override { won = false; }
  void EndMove() override { blocking = won; }
  void WinCheck() override;
  void Turn(const RotatePart& part);

  float rotationSpeed = 10;  // a frame turns by its time times angle times this, in degrees
  List<RotatePart> parts;

  bool won = false;
};

}  // namespace game::kit
