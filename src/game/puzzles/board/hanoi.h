#pragma once

#include "game/puzzles/board/token_tracks.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using level::PzEvent;

// Tokens on tracks of linked slots, which four arrows move one slot at a time, all together,
// until each has reached a final slot of its track. A smaller copy of the board may follow.
class PzHanoiMinigame : public KitPuzzle {
 public:
  NESTED_ENUM(Side, Left, Middle, Right);

  struct Slot {
    static void Describe(engine::Type<Slot>& type);
    // The mirror slot: the one given, or else the active node of that name, found once.
    Ref<Node> VaSlot();
    Ref<Node> Token() const { return slot && slot->ChildCount() ? slot->Child(0) : nullptr; }
    Ref<Node> VaToken();

    std::string name;
    Ref<Node> slot;
    std::string vaSlotName;
    bool isFinal = false;
    Ref<Node> neighborLeft, neighborRight, neighborDown, neighborUp;
    Ref<Node> vaSlot;
  };
  struct SlotContainer {
    static void Describe(engine::Type<SlotContainer>& type);
    int TokenId() const;

    std::string slotName;
    List<Slot> slot;
    List<PzEvent> onCorrect;
    List<std::string> onCorrectReactionID;
    bool isCorrect = false;
  };

  static void Describe(engine::Type<PzHanoiMinigame>& type);

  PzHanoiMinigame() { canPlay = false; }

  void GoLeft() { Go(TokenTracks::Direction::Left); }
  void GoRight() { Go(TokenTracks::Direction::Right); }
  void GoUp() { Go(TokenTracks::Direction::Up); }
  void GoDown() { Go(TokenTracks::Direction::Down); }

 private:
  void OnStart() override;
  void WinCheck() override;
  const level::PzEventSystem* FinishEvents() const override { return &finish; }

  void Go(TokenTracks::Direction way);
  int GetNeighborSlotId(int slotContainerId, const Ref<Node>& neighbor) const;

  float moveDuration = 0.3f;  // seconds
  List<SlotContainer> slotContainer;
  List<PzEvent> onMoveStart, onMoveEnd, onFinish;
  bool canMove = true;

  level::PzEventSystem finish;  // onFinish, for FinishMinigame
  std::optional<TokenTracks> rules;
};

// Turns taps on four arrows into the moves of a PzHanoiMinigame.
class PzHanoiInputController : public level::MiniGameInputController {
 public:
  static void Describe(engine::Type<PzHanoiInputController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  Ref<PzHanoiMinigame> hanoiMg;
  Ref<Node> leftArrow, rightArrow, downArrow, upArrow;
};

}  // namespace game::kit
