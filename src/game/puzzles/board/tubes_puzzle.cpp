/*
 * Lets the player drag pipe pieces from piles onto a square grid and fills a colour's chain once
 * its two ends are joined. Pressed makes a piece, Holding moves it, and Released either hands it
 * to Place or returns it to its pile. Place writes the piece into the PipeGrid, which works out
 * the colours; these are copied back into the slots, and StarEndPipesGetNeighbourColor then looks
 * for colours newly joined. The slots and the grid are matched by index and have to change
 * together, as OnStart, Place and RestartGame do.
 */
#include "game/puzzles/board/tubes_puzzle.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "game/puzzles/board/made_pieces.h"
#include "game/puzzles/helpers/sprite_fader.h"

namespace game::kit {
namespace {

std::string_view SideName(PipeGrid::Side side) {
  switch (side) {
    case PipeGrid::Side::left:
      return "left";
    case PipeGrid::Side::right:
      return "right";
    case PipeGrid::Side::up:
      return "up";
    case PipeGrid::Side::down:
      return "down";
    case PipeGrid::Side::none:
      break;
  }
  return "";
}

}  // namespace

void PzTubesPuzzle::Slots::Describe(engine::Type<Slots>& type) {
  type.Fields(FIELD(slot), FIELD(isTaken), FIELD(currentColor), FIELD(isStartOrEndSlot),
              FIELD(color), FIELD(StartOrEndPipeDirection), FIELD(slotSideA), FIELD(slotSideB));
}

void PzTubesPuzzle::Pieces::Describe(engine::Type<Pieces>& type) {
  type.Fields(FIELD(piecesPileClick), FIELD(pieceSample), FIELD(currentAmount),
              FIELD(availableAmount), FIELD(currentAmountDigitsHolder),
              FIELD(availableAmountDigitsHolder), FIELD(sideA), FIELD(sideB));
}

void PzTubesPuzzle::ColorBlocks::Describe(engine::Type<ColorBlocks>& type) {
  type.Fields(FIELD(colorName), FIELD(colorBlockSample), FIELD(counter), FIELD(isColored));
}

void PzTubesPuzzle::Describe(engine::Type<PzTubesPuzzle>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(slots), FIELD(pieces), FIELD(colorBlocks), FIELD(restartButton),
              FIELD(orderInLayerWhilePlacing), FIELD(orderInLayerPlaced), FIELD(gridWidthAndHeight),
              FIELD(canClick), FIELD(completed), FIELD(tubePickedFromPile),
              FIELD(tubeDroppedOnSlot), FIELD(twoTubesConnectedRight), FIELD(restart),
              FIELD(BlockClickDurationColorFadeIn))
      .Operations(OPERATION(RestartGame))
      .Expects([](const PzTubesPuzzle& self, Expectations& expect) {
        // Only x gives the side of the grid: an x of 4 wants 16 slots, and y is not read.
        const int n = static_cast<int>(self.gridWidthAndHeight.x);
        if (self.slots.Count() != n * n) {
          expect.Mistake(fmt::format("{} slots for a grid of {} by {}", self.slots.Count(), n, n));
        }
        // A pile's digit k shows the amount k.
        for (const Pieces& pile : self.pieces) {
          expect.Children(pile.currentAmountDigitsHolder.Get(), pile.availableAmount + 1);
          expect.Children(pile.availableAmountDigitsHolder.Get(), pile.availableAmount + 1);
        }
      });
}

void PzTubesPuzzle::OnStart() {
  grid.n = Size();
  grid.slots.clear();
  for (Slots& slot : slots) {
    // An end slot carries its own colour from the start. This is set before the slot is copied, so
    // that the grid's copy has it too.
    if (slot.isStartOrEndSlot) slot.currentColor = slot.color;
    grid.slots.Add({slot.isTaken, slot.isStartOrEndSlot, slot.color,
                    SideOf(slot.StartOrEndPipeDirection), SideOf(slot.slotSideA),
                    SideOf(slot.slotSideB), slot.currentColor});
  }
  for (Pieces& pile : pieces) pile.currentAmount = pile.availableAmount;
  UpdatePilesDigits();
}

// Hides every digit first and then shows one in each holder, so that the digit of the former
// amount goes out. An amount with no digit of its own, below 0 or past the last child, leaves the
// holder blank.
void PzTubesPuzzle::UpdatePilesDigits() {
  for (const Pieces& pile : pieces) {
    for (const Ref<Node>& holder :
         {pile.currentAmountDigitsHolder, pile.availableAmountDigitsHolder}) {
      if (!holder) continue;
      for (const Ref<Node>& digit : holder->Children()) digit->SetActive(false);
    }
    Log("Available {} Current {}", pile.availableAmount, pile.currentAmount);
    for (const auto [holder, amount] :
         {std::pair{pile.availableAmountDigitsHolder, pile.availableAmount},
          {pile.currentAmountDigitsHolder, pile.currentAmount}}) {
      if (holder && amount >= 0 && amount < holder->ChildCount())
        holder->Child(amount)->SetActive(true);
    }
  }
}

void PzTubesPuzzle::CheckPiecesAmount(int pile) {
  // Switches the pile's click object off at 0 and on again once the amount has risen, so callers
  // have to change currentAmount first.
  pieces[pile].piecesPileClick->SetActive(pieces[pile].currentAmount != 0);
  UpdatePilesDigits();
}

int PzTubesPuzzle::GetPieceIndex(const Ref<Node>& object) const {
  // A null object matches nothing, not even a pile whose piecesPileClick is unset.
  for (int i = 0; object && i < pieces.Count(); ++i) {
    if (pieces[i].piecesPileClick == object) return i;
  }
  return -1;
}

int PzTubesPuzzle::GetSlotIndex(const Ref<Node>& object) const {
  for (int i = 0; object && i < slots.Count(); ++i) {
    if (slots[i].slot == object) return i;
  }
  return -1;
}

int PzTubesPuzzle::GetColorIndex(const std::string& name) const {
  for (int i = 0; i < colorBlocks.Count(); ++i) {
    if (colorBlocks[i].colorName == name) return i;
  }
  return -1;
}

void PzTubesPuzzle::Pressed(Vec3, const Hit& hit) {
  // One piece at a time: a second press during a drag would overwrite generatedPiece and lose
  // track of the first piece, which is already off its pile's count.
  if (!hit || !canClick || !TakesInput() || isHolding) return;
  if (restartButton && hit.GetNode() == restartButton) return RestartGame();
  const int pile = GetPieceIndex(hit.GetNode());
  if (pile < 0 || !pieces[pile].pieceSample) return;
  Pieces& taken = pieces[pile];
  clickedPieceIndex = pile;
  generatedPiece = taken.pieceSample->Instantiate(node);
  generatedPiece->SetPosition(taken.piecesPileClick->Position());
  DrawAsPartOf(generatedPiece, node);
  // The count drops at the pick-up, not at the drop, so every way out of a drag has to end in
  // Place or ReturnPiece.
  --taken.currentAmount;
  if (generatedPiece->ChildCount()) {
    if (const auto sprite = generatedPiece->Child(0)->Get<Sprite>()) {
      sprite->order = orderInLayerWhilePlacing;
    }
  }
  CheckPiecesAmount(pile);
  isHolding = true;
  tubePickedFromPile.InvokeEvents();
}

void PzTubesPuzzle::Holding(Vec3 position) {
  if (!isHolding || !generatedPiece) return;
  const Vec3 point = Camera::Main()->ScreenToWorld(position);
  // The pointer gives x and y only; the depth stays that of the pile the piece came from.
  dragPos = {point.x, point.y, pieces[clickedPieceIndex].piecesPileClick->Position().z};
  generatedPiece->SetPosition(dragPos);
}

void PzTubesPuzzle::Released(Vec3, bool, const Hit& hit) {
  if (!isHolding) return;
  releaseSlotIndex = hit ? GetSlotIndex(hit.GetNode()) : -1;
  const bool free = releaseSlotIndex >= 0 && !slots[releaseSlotIndex].isTaken &&
                    !slots[releaseSlotIndex].isStartOrEndSlot;
  if (free) return Place(std::exchange(releaseSlotIndex, -1));
  ReturnPiece();
  GetColorFromNeighbour();
}

void PzTubesPuzzle::ReturnPiece() {
  // Needs a valid clickedPieceIndex, which isHolding vouches for. The amount goes up before
  // CheckPiecesAmount, so a pile emptied by this pick-up goes from 0 to 1 and can be clicked
  // again.
  Pieces& pile = pieces[clickedPieceIndex];
  ++pile.currentAmount;
  CheckPiecesAmount(clickedPieceIndex);
  if (generatedPiece) generatedPiece->Destroy();
  generatedPiece = nullptr;
  releaseSlotIndex = clickedPieceIndex = -1;
  isHolding = false;
}

void PzTubesPuzzle::OnDisable() {
  KitPuzzle::OnDisable();
  // A piece still in hand when the puzzle is disabled goes back to its pile, or it would be
  // missing from the count.
  if (isHolding) ReturnPiece();
}

void PzTubesPuzzle::Place(int index) {
  Slots& slot = slots[index];
  const Pieces& pile = pieces[clickedPieceIndex];
  generatedPiece->SetParent(slot.slot);
  generatedPiece->SetLocalPosition({0, 0, -0.01f});
  if (generatedPiece->ChildCount()) {
    if (const auto sprite = generatedPiece->Child(0)->Get<Sprite>())
      sprite->order = orderInLayerPlaced;
  }
  slot.isTaken = true;
  slot.slotSideA = pile.sideA;
  slot.slotSideB = pile.sideB;
  // The grid has to know the piece before GetColorFromNeighbour sweeps, or the new link would be
  // missed until a later sweep.
  grid.Place(index, SideOf(pile.sideA), SideOf(pile.sideB));
  generatedPiece = nullptr;
  clickedPieceIndex = -1;
  isHolding = false;
  tubeDroppedOnSlot.InvokeEvents();
  GetColorFromNeighbour();
}

// Sweeps until no slot gains its first colour, so that a chain is never left half filled.
void PzTubesPuzzle::GetColorFromNeighbour() {
  for (const PipeGrid::Flow& flow : grid.Sweep()) {
    // The slot is logged as quotient and remainder: on a grid of 4, slot 6 gives 1 2.
    Log("Getting from {} {} {} {}", SideName(flow.from), flow.fromEnd ? "START" : "REGULAR",
        flow.slot / Size(), flow.slot % Size());
  }
  for (int i = 0; i < slots.Count(); ++i) slots[i].currentColor = grid.slots[i].currentColor;
  StarEndPipesGetNeighbourColor();
}

void PzTubesPuzzle::StarEndPipesGetNeighbourColor() {
  bool connected = false;
  for (int i = 0; i < slots.Count() && !won; ++i) {
    // Both ends of a colour may be visited, but the first that connects sets isColored, so the
    // second is skipped and the chain is filled once. An end whose colour has no block gives -1
    // and is passed over. The loop stops at a win, which TurnOnSpecificColor can bring about
    // through CheckWin.
    const int color = slots[i].isStartOrEndSlot ? GetColorIndex(slots[i].color) : -1;
    if (color < 0 || colorBlocks[color].isColored || !grid.ConnectsFrom(i, slots[i].color))
      continue;
    connected = true;
    TurnOnSpecificColor(slots[i].color);
  }
  for (ColorBlocks& block : colorBlocks) block.counter = 0;
  if (!connected || won || fading.empty()) return fading.clear();
  // The fills stay where they are while they fade in; input waits for them.
  canClick = false;
  BlockInputForMove();
  // The list is emptied before the moves start, so that the next connection doesn't move these
  // fills again. Each move ends where it begins and so serves as a timer for the fade.
  for (const Ref<Node>& fill : std::exchange(fading, {})) {
    MovePiece(fill, fill->Position(), BlockClickDurationColorFadeIn, [](float, Vec3) {});
  }
}

// Reopens the clicks that StarEndPipesGetNeighbourColor closed for the fade.
void PzTubesPuzzle::EndMove() { canClick = true; }

void PzTubesPuzzle::TurnOnSpecificColor(const std::string& color) {
  ColorBlocks& block = colorBlocks[GetColorIndex(color)];
  for (const Slots& slot : slots) {
    // Slots are picked by colour alone, so a piece that has taken the colour without lying on the
    // joining path is filled too.
    if (slot.isStartOrEndSlot || slot.currentColor != color || !block.colorBlockSample) continue;
    const Ref<Node> fill = block.colorBlockSample->Instantiate(slot.slot);
    fill->SetLocalPosition({0, 0, -0.02f});
    DrawAsPartOf(fill, node);
    fading.Add(fill);
    if (const auto fader = fill->Get<kit::PzSpriteFader>()) fader->FadeIn(false);
  }
  block.isColored = true;
  twoTubesConnectedRight.InvokeEvents();
  CheckWin();
}

void PzTubesPuzzle::CheckWin() {
  if (!colorBlocks.All([](const ColorBlocks& block) { return block.isColored; })) return;
  won = true;
  canClick = false;
  canPlay = false;
  Win(&completed);
}

void PzTubesPuzzle::RestartGame() {
  restart.InvokeEvents();
  for (Slots& slot : slots) {
    // Pieces and fills are both children of their slot, so destroying the children removes the two
    // together.
    if (slot.isStartOrEndSlot || !slot.slot->ChildCount()) continue;
    for (const Ref<Node>& child : slot.slot->Children()) child->Destroy();
    slot.slotSideA = slot.slotSideB = Sides::none;
    slot.isTaken = false;
    slot.currentColor.clear();
  }
  grid.Clear();
  for (int pile = 0; pile < pieces.Count(); ++pile) {
    pieces[pile].currentAmount = pieces[pile].availableAmount;
    CheckPiecesAmount(pile);
  }
  // With isColored cleared, a colour can be joined and filled again, and CheckWin waits for it
  // once more.
  for (ColorBlocks& block : colorBlocks) block.isColored = false;
}

}  // namespace game::kit
