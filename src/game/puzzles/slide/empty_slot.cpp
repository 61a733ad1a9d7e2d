/*
 * Builds a grid of slots, deals blocks into it and then lets the player slide them one at a time.
 * The generator runs first: it sizes and clones the slots, fills puzzleSlot, hangs the blocks
 * under their slots and only then enables the puzzle, whose OnStart reads the blocks back from
 * those children. From then on board decides which moves are allowed and when it is won, and the
 * nodes follow. Pressed selects a block, Holding moves it, and Released or OnDisable drops the
 * selection; canClick is shut while a block travels.
 */
#include "game/puzzles/slide/empty_slot.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"

namespace game::kit {
namespace {

using rules::SlideRules;

// The kind of each name: the index of its first block, or none for an empty name.
int KindOf(const List<Ref<Node>>& blocks, const std::string& name) {
  if (name.empty()) return SlideRules::kFree;
  for (int index = 0; index < blocks.Count(); ++index) {
    // Blocks with the same name all get the index of the first one, so they are of one kind and
    // can stand in for each other.
    if (blocks[index] && blocks[index]->name == name) return index;
  }
  return SlideRules::kNoKind;
}

// Serves both the trial deal and the game itself, so both are judged alike. Entry n of placeOf
// belongs to blocks[n], and n is the piece number in the rules.
SlideRules RulesOf(const List<PzEmptySlotPuzzle::PuzzleSlot>& slots, int columns,
                   const List<Ref<Node>>& blocks, List<int> placeOf) {
  List<bool> missing;
  List<int> wanted, kinds;
  for (const auto& slot : slots) {
    missing.Add(slot.inactive || !slot.slotPosition);
    wanted.Add(KindOf(blocks, slot.correctObject));
  }
  for (const Ref<Node>& block : blocks) kinds.Add(KindOf(blocks, block->name));
  return SlideRules(columns, std::move(missing), std::move(wanted), std::move(kinds),
                    std::move(placeOf));
}

Ref<Sprite> SpriteOf(const Ref<Node>& block) { return block ? block->Get<Sprite>() : nullptr; }

}  // namespace

void PzEmptySlotPuzzle::PuzzleSlot::Describe(Type<PuzzleSlot>& type) {
  type.Fields(FIELD(inactive), FIELD(slotPosition), FIELD(canAcceptChild), FIELD(correctObject));
}

void PzEmptySlotPuzzle::Describe(Type<PzEmptySlotPuzzle>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(puzzleSlot), FIELD(gridHeight), FIELD(gridWidth), FIELD(moveTime),
              FIELD(selectedObject), FIELD(moveToSlot), FIELD(selectedPieceColor),
              FIELD(SlotParent), FIELD(completed), FIELD(moveObject), FIELD(selectDeselectObject),
              FIELD(won), FIELD(canClick))
      .Operations(OPERATION(GenerateMatrix), OPERATION(GenerateList));
}

// gridHeight and gridWidth must be set before: 3 rows of 4 give 12 fresh entries, and whatever the
// list held is dropped.
void PzEmptySlotPuzzle::GenerateList() { puzzleSlot = List<PuzzleSlot>(gridHeight * gridWidth); }

void PzEmptySlotPuzzle::GenerateMatrix() {
  for (int row = 0; row < gridHeight; ++row) {
    for (int column = 0; column < gridWidth; ++column) {
      Log("Ubaceno na poziciju {}{} Polje broj {}", row, column, column + row * gridWidth);
    }
  }
  Log("2D Array Filled");
}

// Read from the scene as it stands when the puzzle is first switched on, after the deal.
void PzEmptySlotPuzzle::OnStart() {
  GenerateMatrix();
  List<int> placeOf;
  for (int place = 0; place < puzzleSlot.Count(); ++place) {
    const Ref<Node>& slot = puzzleSlot[place].slotPosition;
    if (puzzleSlot[place].inactive || !slot) continue;
    for (const Ref<Node>& block : slot->Children()) {
      // Both lists grow together, so a piece number from board can be used as an index into
      // blocks.
      blocks.Add(block);
      placeOf.Add(place);
    }
  }
  board = RulesOf(puzzleSlot, gridWidth, blocks, std::move(placeOf));
}

int PzEmptySlotPuzzle::SlotIndex(const Ref<Node>& slot) const {
  // A null slot ends the loop before its first step and gives -1, so callers may pass a selection
  // that is already gone.
  for (int place = 0; slot && place < puzzleSlot.Count(); ++place) {
    if (!puzzleSlot[place].inactive && puzzleSlot[place].slotPosition == slot) return place;
  }
  return -1;
}

Ref<Node> PzEmptySlotPuzzle::BlockOf(int slot) const {
  const int piece = board.PieceIn(slot);
  return piece == SlideRules::kFree ? nullptr : blocks[piece];
}

void PzEmptySlotPuzzle::Pressed(Vec3, const Hit& hit) {
  if (!hit || !canClick || won || !TakesInput()) return;
  const Ref<Node> pressed = hit.GetNode();
  if (selectedObject && pressed == selectedObject) {
    selectDeselectObject.InvokeEvents();
    return Deselect();
  }
  const int slot = SlotIndex(pressed);
  // While one slot is selected, a press on another changes nothing. A slot outside SlotParent is
  // not part of the play.
  if (selectedObject || slot < 0 || !SlotParent || !pressed->IsWithin(*SlotParent)) return;
  if (pressed->ChildCount() != 1 || !BlockOf(slot)) return;
  selectDeselectObject.InvokeEvents();
  Select(slot);
}

void PzEmptySlotPuzzle::Select(int slot) {
  selectedObject = puzzleSlot[slot].slotPosition;
  if (const Ref<Sprite> sprite = SpriteOf(BlockOf(slot))) {
    // The colour is saved before its alpha is halved, 1 to 0.5 for instance, because Deselect puts
    // back ownColor and not a doubled value.
    ownColor = sprite->color;
    selectedPieceColor = ownColor.WithAlpha(ownColor.a / 2);
    sprite->color = selectedPieceColor;
  }
  // The marks are worked out once for the selected block and read by Holding. They stay true until
  // Deselect clears them, as board does not change while a block is selected.
  for (int place = 0; place < puzzleSlot.Count(); ++place) {
    puzzleSlot[place].canAcceptChild = board.CanMove(slot, place);
  }
}

void PzEmptySlotPuzzle::Deselect() {
  // The selection is cleared while its slot is looked up, so a second call finds no slot and
  // returns early.
  const int slot = SlotIndex(std::exchange(selectedObject, nullptr));
  if (slot < 0) return;
  if (const Ref<Sprite> sprite = SpriteOf(BlockOf(slot))) sprite->color = ownColor;
  for (PuzzleSlot& each : puzzleSlot) each.canAcceptChild = false;
}

void PzEmptySlotPuzzle::Holding(Vec3 position) {
  if (!canClick || !selectedObject || IsMoving()) return;
  const Hit hit = HitAt(Camera::Main()->ScreenToWorld(position));
  const int target = hit ? SlotIndex(hit.GetNode()) : -1;
  if (target < 0 || !SlotParent || !hit.GetNode()->IsWithin(*SlotParent)) return;
  if (hit.GetNode() == selectedObject) return;
  if (!puzzleSlot[target].canAcceptChild) return Log("Can't accept");
  // The block is taken, and the selection let go, before input is blocked: blocking it releases
  // the finger, which would otherwise forget the selection first.
  const int from = SlotIndex(selectedObject);
  const Ref<Node> block = BlockOf(from);
  // Has to come before board.Move: Deselect finds the tinted block through the slot it still
  // stands in, and after the move it would find none there to give its colour back.
  Deselect();
  moveObject.InvokeEvents();
  canClick = false;
  moveToSlot = puzzleSlot[target].slotPosition;
  // The rules move at once while the node still travels; canClick, shut above, keeps a new press
  // out until EndMove.
  board.Move(from, target);
  BlockInputForMove();
  block->SetParent(moveToSlot);
  // The block ends in the middle of the slot but keeps its own depth.
  MovePiece(block, moveToSlot->ToWorld(WithZ(Vec2(0), block->LocalPosition().z)), moveTime,
            core::Straight(block, block->Position()));
}

void PzEmptySlotPuzzle::Released(Vec3, bool, const Hit&) {
  // Once a slide has begun there is nothing to drop here, as Holding has already let the selection
  // go.
  if (selectedObject) Deselect();
}

void PzEmptySlotPuzzle::OnDisable() {
  KitPuzzle::OnDisable();
  if (selectedObject) Deselect();
}

// Here and in WinCheck canClick is set so that it ends false after a win, whichever of the two
// runs first.
void PzEmptySlotPuzzle::EndMove() { canClick = !won; }

void PzEmptySlotPuzzle::WinCheck() {
  if (won || !board.IsSolved()) return;
  won = true;
  canClick = false;
  Win(&completed);
}

// The generator.

void PzEmptySlotPuzzleGridGenerator::Index::Describe(Type<Index>& type) {
  type.Fields(FIELD(row), FIELD(col));
}

void PzEmptySlotPuzzleGridGenerator::CorrectBlocksInfo::Describe(Type<CorrectBlocksInfo>& type) {
  type.Fields(FIELD(gameObjectName), FIELD(slotNum));
}

void PzEmptySlotPuzzleGridGenerator::PaddingBg::Describe(Type<PaddingBg>& type) {
  type.Fields(FIELD(top), FIELD(bottom), FIELD(left), FIELD(right));
}

void PzEmptySlotPuzzleGridGenerator::Describe(Type<PzEmptySlotPuzzleGridGenerator>& type) {
  type.Fields(FIELD(fixedSlotSize), FIELD(defaultSlotSize), FIELD(slotSize), FIELD(gridSize),
              FIELD(slotSpacing), FIELD(padding), FIELD(moveTime), FIELD(slotSample),
              FIELD(slotSpriteSizeX), FIELD(slotSpriteSizeY), FIELD(slotRenderer),
              FIELD(backgroundSprite), FIELD(backgroundWidth), FIELD(backgroundHeight),
              FIELD(SpriteScaleX), FIELD(SpriteScaleY), FIELD(IndexOfCorrectBlocks),
              FIELD(IndexOfInactiveSlots), FIELD(puzzleScriptMain));
}

// The factor for the sample's size. With a fixed slotSize of 3 and a sample 2 wide it is 1.5;
// otherwise the slots share what margins and gaps leave. A background 10 wide with margins of 1 in
// all, 4 columns, gaps of 0.2 and a sample 2 wide gives (10 - 1 - 0.6) / 8 = 1.05.
Vec2 PzEmptySlotPuzzleGridGenerator::SlotScale() const {
  if (fixedSlotSize && defaultSlotSize) return Vec2(1);
  const Vec2 sprite(slotSpriteSizeX, slotSpriteSizeY);
  if (fixedSlotSize) return slotSize / sprite;
  // gridSize holds rows first, so it is swapped to have x count columns and y count rows.
  const Vec2 count(gridSize.y, gridSize.x);
  const Vec2 margins(padding.left + padding.right, padding.top + padding.bottom);
  return (Vec2(backgroundWidth, backgroundHeight) - margins - slotSpacing * (count - 1.0f)) /
         (sprite * count);
}

const PzEmptySlotPuzzleGridGenerator::CorrectBlocksInfo* PzEmptySlotPuzzleGridGenerator::BlockFor(
    int row, int col) const {
  // The first entry for a place wins if several name it; null means that the slot wants no block.
  for (const CorrectBlocksInfo& block : IndexOfCorrectBlocks) {
    if (block.slotNum.row == row && block.slotNum.col == col) return &block;
  }
  return nullptr;
}

bool PzEmptySlotPuzzleGridGenerator::IsInactive(int row, int col) const {
  for (const Index& place : IndexOfInactiveSlots) {
    if (place.row == row && place.col == col) return true;
  }
  return false;
}

// Sizes are measured in the background's own space, as a close-up that holds the board may still
// be growing when it starts.
void PzEmptySlotPuzzleGridGenerator::OnStart() {
  if (!slotSample || !backgroundSprite || !puzzleScriptMain) {
    return LogError("PZ: The grid of an empty-slot puzzle needs its sample, background and puzzle");
  }
  if (!slotRenderer) slotRenderer = slotSample->Get<Sprite>();
  const Ref<Node> background = backgroundSprite->node;
  // The sample's own scale is part of its size, so a sprite 1 wide at scale 2 counts as 2.
  const Vec2 sample = (slotRenderer ? slotRenderer->LocalBounds().Size() : Vec2(1)) *
                      Vec2(slotSample->LocalScale());
  slotSpriteSizeX = sample.x;
  slotSpriteSizeY = sample.y;
  const Rect area = backgroundSprite->LocalBounds();
  backgroundWidth = area.Size().x;
  backgroundHeight = area.Size().y;
  const Vec2 scale = SlotScale();
  SpriteScaleX = scale.x;
  SpriteScaleY = scale.y;
  // Until here slotSpacing is the gap between slots, as SlotScale reads it; from here on it is the
  // step between centres. A gap of 0.2 and slots 2.1 wide make 2.3.
  slotSpacing += sample * scale;

  PzEmptySlotPuzzle& puzzle = *puzzleScriptMain;
  puzzle.gridHeight = gridSize.x;
  puzzle.gridWidth = gridSize.y;
  puzzle.SlotParent = background;
  puzzle.moveTime = moveTime;
  puzzle.GenerateList();

  // The centre of the top left slot: padding and half a scaled slot in from the corner. Later rows
  // go down, hence -row below.
  const Vec2 first(area.min.x + padding.left + sample.x * 0.5f * SpriteScaleX,
                   area.max.y - padding.top - sample.y * 0.5f * SpriteScaleY);
  for (int row = 0; row < gridSize.x; ++row) {
    for (int col = 0; col < gridSize.y; ++col) {
      PzEmptySlotPuzzle::PuzzleSlot& entry = puzzle.puzzleSlot[col + row * gridSize.y];
      if (IsInactive(row, col)) {
        // The place keeps its entry, without a node, so that the index stays col + row * columns
        // for those after it.
        entry.inactive = true;
        continue;
      }
      const Ref<Node> slot = slotSample->Clone(background);
      slot->name = fmt::format("Slot{}", col + row * gridSize.y);
      slot->SetLocalPosition(WithZ(first + Vec2(col, -row) * slotSpacing, -0.05f));
      slot->SetLocalRotation({});
      slot->SetLocalScale(Vec3(Vec2(slotSample->LocalScale()) * scale, 1));
      slot->SetActive(true);
      entry.slotPosition = slot;
      const CorrectBlocksInfo* block = BlockFor(row, col);
      entry.correctObject = block && block->gameObjectName ? block->gameObjectName->name : "";
    }
  }
  // The slots need their nodes and wanted names by now, as the deal is judged by them.
  DealBlocks();
  puzzle.SetEnabled(true);
}

// Each block into a random free slot; a deal that could never be won is mended.
void PzEmptySlotPuzzleGridGenerator::DealBlocks() {
  const PzEmptySlotPuzzle& puzzle = *puzzleScriptMain;
  List<Ref<Node>> blocks;
  for (const CorrectBlocksInfo& block : IndexOfCorrectBlocks) {
    if (block.gameObjectName) blocks.Add(block.gameObjectName);
  }
  List<bool> missing;
  for (const auto& slot : puzzle.puzzleSlot) missing.Add(slot.inactive);
  List<int> dealt =
      SlideRules::Deal(missing, blocks.Count(), [](int count) { return Random().Below(count); });
  SlideRules deal = RulesOf(puzzle.puzzleSlot, puzzle.gridWidth, blocks, dealt);
  deal.MendParity();
  for (int piece = 0; piece < blocks.Count(); ++piece) {
    // Read from the rules and not from dealt, since MendParity may have given the piece another
    // place.
    const int place = deal.PlaceOf(piece);
    if (place == SlideRules::kFree) {
      LogWarning("PZ: No free slot is left for {}", blocks[piece]->name);
      continue;
    }
    const Ref<Node>& block = blocks[piece];
    block->SetParent(puzzle.puzzleSlot[place].slotPosition);
    block->SetLocalPosition(Vec3(0, 0, -0.05f));
    block->SetLocalScale(Vec3(Vec2(block->LocalScale()) * Vec2(SpriteScaleX, SpriteScaleY), 1));
  }
}

}  // namespace game::kit
