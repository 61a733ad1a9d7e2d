#pragma once

#include "game/puzzles/code/order_puzzle.h"
#include "game/puzzles/code/sequence_rules.h"

namespace game::kit {

// An object of a sequence, and the places of the entry at which it is right.
struct SequenceObject {
  static void Describe(Type<SequenceObject>& type);

  Ref<Node> sequenceObject;
  List<int> correctPositionInSequence;
  PzEvent onCorrectClickEvent;
};

// Objects to tap in an order, where an object may be right at several places and decoys are
// always wrong; the entry is judged at every tap or once it is whole. Content switches it on with
// SetActive.
class PzSequence_Extended : public OrderPuzzle {
 public:
  PzSequence_Extended() { canPlay = false; }
  static void Describe(Type<PzSequence_Extended>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void SequenceCheck(Ref<Node> piece);
  void SetActive(bool state) { canPlay = state; }
  void BlockClickForDuration(float duration);
  void BlockOnWrong(float duration);
  void FinishMinigame(bool includeEvents);

 private:
  void OnStart() override;
  int IdOf(const Ref<Node>& piece);
  Routine ILateBlock(float duration);
  void LateClear();

  bool useTasks = false;
  float inputBlockDuration = 0.25f;
  bool allowObjectsRepeating = false;
  CheckSequence checkIfCorrect = CheckSequence::OnCLICK;
  List<SequenceObject> sequenceList;
  List<SequenceObject> wrongObjects;
  List<Ref<Node>> clickedSequence;
  int numberOfCorrectPieces = 0;
  List<PzEvent> onWrong;
  List<PzEvent> onFinish;
  int clickCount = 0;
  PzEventSystem onClick;

  SequenceRules rules;
  List<Ref<Node>> objects;  // an object's number in the rules is its place here
};

// The older sequence, whose object i is right at place i, and which content feeds with taps through
// SequenceCheck. After a wrong tap it waits for content to call ResetSequence, and it leaves ending
// the minigame to content.
class PzSequence : public OrderPuzzle {
 public:
  static void Describe(Type<PzSequence>& type);

  void SequenceCheck(Ref<Node> piece);
  void ResetSequence();
  void FinishMinigame(bool includeEvents);

 private:
  void OnStart() override;
  int IdOf(const Ref<Node>& piece);
  void Mirror();

  CheckSequence checkIfCorrect = CheckSequence::OnCLICK;
  List<SequenceObject> sequenceList;
  List<Ref<Node>> clickedSequence;
  int correctObjectPositionInList = 0;
  Ref<Node> correctObject;
  int numberOfCorrectPieces = 0;
  List<PzEvent> onWrong;
  List<PzEvent> onFinish;

  SimpleSequenceRules rules{{}};
  List<Ref<Node>> objects;
};

}  // namespace game::kit
