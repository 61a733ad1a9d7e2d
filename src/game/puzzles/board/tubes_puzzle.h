/*
 * Keeps the slots, piles and colours of a pipe puzzle beside the state of the current drag and of
 * the win. During a drag, isHolding, clickedPieceIndex and generatedPiece are set together, and
 * Place or ReturnPiece clears them together. PipeGrid holds a second copy of each slot at the same
 * index, which the class has to keep in step with its own.
 */
#pragma once

#include "game/puzzles/board/pipe_grid.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using level::PzEventSystem;

// Pipe pieces, dragged from piles onto a square grid, that join the two end pipes of each colour.
// A colour connected fills its chain; every colour connected wins.
class PzTubesPuzzle : public KitPuzzle {
 public:
  // SideOf casts these by number, so their order has to match that of PipeGrid::Side.
  NESTED_ENUM(Sides, none, up, down, left, right);

  struct Slots {
    static void Describe(engine::Type<Slots>& type);

    Ref<Node> slot;
    bool isTaken = false;
    // Copied back from the grid after each sweep; an end slot starts with its own colour.
    std::string currentColor;
    bool isStartOrEndSlot = false;
    std::string color;
    Sides StartOrEndPipeDirection = Sides::none;
    Sides slotSideA = Sides::none, slotSideB = Sides::none;
  };
  struct Pieces {
    static void Describe(engine::Type<Pieces>& type);

    Ref<Node> piecesPileClick;
    Ref<Template> pieceSample;
    // currentAmount is what is left on the pile; it is set to availableAmount at the start and on
    // a restart.
    int currentAmount = 0, availableAmount = 0;
    Ref<Node> currentAmountDigitsHolder, availableAmountDigitsHolder;
    Sides sideA = Sides::none, sideB = Sides::none;
  };
  struct ColorBlocks {
    static void Describe(engine::Type<ColorBlocks>& type);

    std::string colorName;
    Ref<Template> colorBlockSample;
    int counter = 0;
    // Set once the colour's ends are joined, and keeps its chain from being filled twice.
    bool isColored = false;
  };

  static void Describe(engine::Type<PzTubesPuzzle>& type);

  PzTubesPuzzle() { canPlay = false; }

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void RestartGame();

 private:
  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }
  void EndMove() override;

  void UpdatePilesDigits();
  void CheckPiecesAmount(int pile);
  int GetPieceIndex(const Ref<Node>& object) const;
  int GetSlotIndex(const Ref<Node>& object) const;
  int GetColorIndex(const std::string& name) const;
  void ReturnPiece();
  void Place(int slot);
  void GetColorFromNeighbour();
  void StarEndPipesGetNeighbourColor();
  void TurnOnSpecificColor(const std::string& color);
  void CheckWin();
  PipeGrid::Side SideOf(Sides side) const { return PipeGrid::Side(static_cast<int>(side)); }
  int Size() const { return static_cast<int>(gridWidthAndHeight.x); }

  List<Slots> slots;
  List<Pieces> pieces;
  List<ColorBlocks> colorBlocks;
  Ref<Node> restartButton;
  int orderInLayerWhilePlacing = 0;
  int orderInLayerPlaced = 0;
  Vec2 gridWidthAndHeight;
  bool canClick = true;
  PzEventSystem completed, tubePickedFromPile, tubeDroppedOnSlot, twoTubesConnectedRight, restart;
  float BlockClickDurationColorFadeIn = 0.5f;  // seconds

  // An index into pieces while a piece is held, otherwise -1.
  int clickedPieceIndex = -1;
  Ref<Node> generatedPiece;
  bool isHolding = false;
  int releaseSlotIndex = -1;
  Vec3 dragPos;
  PipeGrid grid;
  bool won = false;
  List<Ref<Node>> fading;  // the fills of the colours just connected
};

}  // namespace game::kit
