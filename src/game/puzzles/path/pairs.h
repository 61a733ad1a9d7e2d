#pragma once

#include "game/level/actions/event_to_invoke.h"
#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/core/drag_session.h"
#include "game/puzzles/path/pair_rules.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEventSystem;

// Pairs to find among parts that content hands over as they are tapped: two chosen parts that
// belong together shrink away, and none left wins. A part can also be carried onto another, which
// tries the two as a pair, whatever was chosen before. A choice is taken only once the last two
// are dealt with.
class PzMinigamePairs : public KitPuzzle {
 public:
  static void Describe(Type<PzMinigamePairs>& type);

  void SelectPart(Ref<Node> part);
  void Deselect();
  void Remove();

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  bool IsPart(const Ref<Node>& node) const;
  // Puts a carried part down; back where it was taken from unless `stays`.
  void PutDown(bool stays);
  void Compare();
  void EndDeselection();
  void TakeOutPair();
  void DestroyPair();
  static void Animate(const Ref<Node>& part, bool on);

  bool inScene = false;  // it stands in the room, and is the current minigame from the start
  float destroyAnimationDuration = 0.25f;
  List<Ref<Node>> firstPairs, secondPairs;  // the kth of each belong together
  Ref<Node> firstClicked, secondClicked;
  level::EventToInvoke onFoundPairEvent;  // its delay and calls only
  PzEventSystem onClick;

  bool dealing = false;  // a deselection or a removal is under way

  Ref<Node> pressed;         // the part under the finger, which a move beyond a tap carries
  Vec3 pressedAt, fingerAt;  // where it and the finger were, in the world
  core::DragSession carry;
};

// Pairs joined by a tap on one half and then on the other; a chosen half grows while chosen, and
// every pair joined wins.
class PzPairConnect : public KitPuzzle {
 public:
  struct Pair {
    static void Describe(Type<Pair>& type);
    Ref<Node> first, second;
    PzEventSystem onSelectFirst, onDeselectFirst, onSelectSecond, onDeselectSecond, onConnect;
    bool isConnected = false;
  };

  static void Describe(Type<PzPairConnect>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  // Sets the blocking of input that it already has.
  void InputState(bool state);

 private:
  using Half = PairLinks::Half;
  struct Scaling {
    Ref<Node> object;
    Vec3 to;
    RoutineHandle routine;
  };

  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }

  std::optional<Half> HalfOf(const Ref<Node>& object) const;
  Ref<Node> NodeOf(Half half) const;
  // Grows a chosen half from its own scale, which it keeps in `original`, or shrinks it back.
  void ShowSelected(Half half, bool selected, Vec3& original);
  void ScaleTo(const Ref<Node>& object, Vec3 from, Vec3 to);
  void FinishScaling(const Ref<Node>& object);
  void Judge();
  void ClearSelection();
  void EnableInput();

  bool enableInputOnConnect = false;
  float enableInputDelay = 0;
  bool scaleOnSelect = true;
  float timeToScale = 0.2f;
  Vec3 scaleTo{1};
  bool showWrongOnClick = false;
  float pairCompareWait = 0;
  List<Pair> pair;
  PzEventSystem onClick, onFinish;
  bool canClick = true;
  Ref<Node> selectedObject;
  int selectedPairId = -1;
  Vec3 selectedOriginalScale{1};

  PairLinks links;
  Half selected, tapped;  // the two halves being judged
  Vec3 tappedOriginalScale{1};
  List<Scaling> scalings;
};

}  // namespace game::kit
