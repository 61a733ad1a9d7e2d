/*
 * Plays a sliding block puzzle in which blocks move along their own length and the player block
 * must cover the exits. SliderBoard keeps the rules in tile units, with tile centres at whole
 * numbers; the controller fills it from the scene in SetUp, then converts finger positions into
 * tile units and block centres back into node positions. In a drag, the press notes the grab
 * offset, holding slides the block between its neighbours, and release snaps it and tests for the
 * win. Blocks and elements share one index, so both lists must keep the same order.
 */
#include "game/level_puzzles/world_r/slider_board.h"
#include "game/level_puzzles/common/mechanics.h"

#include <algorithm>
#include <cmath>

namespace game::world_r {
namespace {

constexpr float kStageDelaySeconds = 0.25f;
// In tiles. It absorbs the rounding left by dividing positions by the pitch, so that neighbours
// edge to edge do not count as overlapping.
constexpr float kTouching = 1e-3f;  // edges closer than this touch

// +1 for zero, as a settle on a tile goes to its lower side.
float SignOf(float value) { return value < 0 ? -1.f : 1.f; }

}  // namespace

SliderBoard::SliderBoard(int columns, int rows, List<Block> blocks, int player, List<IVec2> exits)
    : columns(columns),
      rows(rows),
      player(player),
      exits(std::move(exits)),
      blocks(blocks),
      start(std::move(blocks)) {
  // Read from start, because the name blocks means the parameter here, and that has been moved
  // out. Each block needs an entry, as Snap and Reset write by index.
  for (const Block& block : start) settled.Add(block.centre);
}

// The stretch a block covers on x (across) or y: half its length each way along its own direction,
// half a tile otherwise. A block of length 3 lying across at (1, 2) covers x from -0.5 to 2.5 and
// y from 1.5 to 2.5.
SliderBoard::Span SliderBoard::Extent(const Block& block, bool across) {
  const float centre = across ? block.centre.x : block.centre.y;
  const float half = block.across == across ? static_cast<float>(block.length) * 0.5f : 0.5f;
  return {centre - half, centre + half};
}

// Moves a block towards the wanted centre as far as the walls and the other blocks let it, and
// returns the centre it reached.
float SliderBoard::Slide(int index, float along) {
  Block& block = blocks[index];
  const bool across = block.across;
  const Span own = Extent(block, across), lane = Extent(block, !across);
  const float half = static_cast<float>(block.length) * 0.5f;
  // The board's edges lie half a tile outside the first and last tile centres. With 6 columns, a
  // block of length 2 may have its centre from 0.5 to 4.5.
  float low = -0.5f + half, high = static_cast<float>(across ? columns : rows) - 0.5f - half;
  for (int other = 0; other < blocks.Count(); ++other) {
    if (other == index) continue;
    const Span side = Extent(blocks[other], !across);
    // Blocks that do not reach into this block's lane cannot stop it, even when they touch its
    // side.
    if (side.high <= lane.low + kTouching || side.low >= lane.high - kTouching) continue;
    const Span way = Extent(blocks[other], across);
    // Limits are measured from where the block is now, so a fast drag cannot jump over a
    // neighbour. A block of length 2 at 0.5, with an upright one in column 3, stops at 2.5 - 1 =
    // 1.5 even if the finger is at 5.
    if (way.high <= own.low + kTouching) low = std::max(low, way.high + half);
    if (way.low >= own.high - kTouching) high = std::min(high, way.low - half);
  }
  float& centre = across ? block.centre.x : block.centre.y;
  // Widening the range to include the present centre keeps the lower bound from passing the upper
  // one, which clamp requires.
  centre = std::clamp(along, std::min(low, centre), std::max(high, centre));
  return centre;
}

// Returns whether the block came to rest somewhere other than its last resting place; one dragged
// away and back gives false.
bool SliderBoard::Snap(int index) {
  Block& block = blocks[index];
  float& along = block.across ? block.centre.x : block.centre.y;
  // The nearest tile on its line, the first of two as near.
  float nearest = 0, best = 9999;
  for (int tile = 0; tile < (block.across ? columns : rows); ++tile) {
    const float distance = std::abs(static_cast<float>(tile) - along);
    if (distance < best - 1e-5f) best = distance, nearest = static_cast<float>(tile);
  }
  // An even block rests between two tiles, half a tile from the nearest on the side where it is
  // held. At 2.3 the nearest is 2 and the result 2.5; at 2.8 the nearest is 3 and the result again
  // 2.5.
  along = block.length % 2 ? nearest : nearest - SignOf(nearest - along) * 0.5f;
  const bool moved = glm::distance(block.centre, settled[index]) > 1e-5f;
  settled[index] = block.centre;
  return moved;
}

void SliderBoard::Reset() {
  blocks = start;
  // The resting places go back too, or the next Snap would compare with one from before the reset.
  for (int index = 0; index < blocks.Count(); ++index) settled[index] = blocks[index].centre;
}

int SliderBoard::ExitsCovered() const {
  if (player < 0 || player >= blocks.Count()) return 0;
  const Block& block = blocks[player];
  const Span own = Extent(block, block.across), lane = Extent(block, !block.across);
  int covered = 0;
  for (const IVec2 exit : exits) {
    const float along = static_cast<float>(block.across ? exit.x : exit.y);
    const float side = static_cast<float>(block.across ? exit.y : exit.x);
    // An exit counts when its centre lies strictly inside the block. A player of length 2 lying
    // across at (4.5, 2) covers x from 3.5 to 5.5, and so the exits (4, 2) and (5, 2).
    covered += along > own.low && along < own.high && side > lane.low && side < lane.high;
  }
  return covered;
}

void R_1_MG_Tile::Describe(Type<R_1_MG_Tile>& type) { type.Fields(FIELD(finishTile)); }

void R_1_MG_Element::Describe(Type<R_1_MG_Element>& type) {
  type.Fields(FIELD(player), FIELD(threePiece), FIELD(motionType), FIELD(currentTile),
              FIELD(startPosition), FIELD(gotStartPosition))
      .Operations(OPERATION(SetMotionType), OPERATION(ResetPosition));
}

void R_1_MG_Element::OnCreate() {
  SetMotionType();
  startPosition = node->LocalPosition();
  gotStartPosition = true;
}

// A block turned a quarter turn lies across.
void R_1_MG_Element::SetMotionType() {
  // Only 90 degrees counts as across; a block at 0 or at 270 is vertical.
  motionType = std::abs(DeltaAngle(node->LocalAngle(), 90)) < 0.01f
                   ? R_1_MG_ElementMotionType::Horizontal
                   : R_1_MG_ElementMotionType::Vertical;
}

void R_1_MG_Element::ResetPosition() {
  // Before OnCreate has run there is no recorded start to go back to.
  if (gotStartPosition) node->SetLocalPosition(startPosition);
}

void R_1_MG_ElementsEnabler::Describe(Type<R_1_MG_ElementsEnabler>& type) {
  type.Fields(FIELD(currentStage)).Operations(OPERATION(EnableStage), OPERATION(DisableStage));
}

void R_1_MG_ElementsEnabler::OnEnable() {
  DisableStage();
  After(kStageDelaySeconds, &R_1_MG_ElementsEnabler::EnableStage);
}

void R_1_MG_ElementsEnabler::OnDisable() {
  // Without this, a stage still waiting for its delay would be shown after the close.
  Cancel(&R_1_MG_ElementsEnabler::EnableStage);
  DisableStage();
}

void R_1_MG_ElementsEnabler::EnableStage() {
  if (currentStage) currentStage->SetActive(true);
}

void R_1_MG_ElementsEnabler::DisableStage() {
  if (currentStage) currentStage->SetActive(false);
}

R_1_MG_Puzzle_Controller::R_1_MG_Puzzle_Controller()
    : LevelPuzzle({.id = "Cell_R1_sliders", .becomesCurrentAtStart = true}) {}

void R_1_MG_Puzzle_Controller::Describe(Type<R_1_MG_Puzzle_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(currentElement), FIELD(offset), FIELD(currentStage), FIELD(stages),
              FIELD(stageEnabler), FIELD(canClick))
      .Operations(OPERATION(LoadStage), OPERATION(ResetCurrentBoard))
      .Expects([](const R_1_MG_Puzzle_Controller& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::Q3BoardOpen, SoundItem::R1ButtonsPutOnBoard,
                              SoundItem::R1DenyingMove, SoundItem::R1Slide});
        if (self.stages.empty()) expect.Mistake("the slider board needs a stage");
      });
}

// The rules read the shown board: its tiles, at one pitch from the first, and its blocks.
void R_1_MG_Puzzle_Controller::SetUp() {
  // Found before LoadStage, which hands it the stage to show.
  if (!stageEnabler) stageEnabler = node->GetBelow<R_1_MG_ElementsEnabler>(Inactive::Include);
  LoadStage(0);
  PlaySound(SoundItem::Q3BoardOpen);
  const Ref<Node> stage = stages.empty() ? nullptr : stages[currentStage];
  if (!stage) return;
  const List<Ref<R_1_MG_Tile>> tiles = stage->GetAllBelow<R_1_MG_Tile>(Inactive::Include);
  if (tiles.empty()) return;
  origin = Vec2(tiles[0]->node->LocalPosition());
  for (const Ref<R_1_MG_Tile>& tile : tiles) {
    // Taking the smallest x and y makes the origin independent of the order of the tiles, and
    // keeps column and row from going negative.
    origin = glm::min(origin, Vec2(tile->node->LocalPosition()));
  }
  const auto cell = [&](Vec3 local) { return (Vec2(local) - origin) / R_1_MG_Element::kStepSize; };
  int columns = 0, rows = 0;
  List<IVec2> exits;
  for (const Ref<R_1_MG_Tile>& tile : tiles) {
    const IVec2 at = glm::round(cell(tile->node->LocalPosition()));
    columns = std::max(columns, at.x + 1);
    rows = std::max(rows, at.y + 1);
    if (tile->finishTile) exits.Add(at);
  }
  elements = stage->GetAllBelow<R_1_MG_Element>(Inactive::Include);
  List<SliderBoard::Block> blocks;
  int player = -1;
  for (const Ref<R_1_MG_Element>& element : elements) {
    element->SetMotionType();
    // The count before the block is added is the index it will get. With no player the index stays
    // -1 and no exit is ever covered.
    if (element->player) player = blocks.Count();
    // Centres are not rounded as the tiles are, because a block of length 2 rests at a half.
    blocks.Add({.across = element->motionType == R_1_MG_ElementMotionType::Horizontal,
                .length = element->threePiece ? 3 : 2,
                .centre = cell(element->node->LocalPosition())});
    element->currentTile = blocks.back().centre;
  }
  board = SliderBoard(columns, rows, std::move(blocks), player, std::move(exits));
}

void R_1_MG_Puzzle_Controller::LoadStage(int index) {
  if (index < 0 || index >= stages.Count()) return;
  if (stageEnabler) stageEnabler->currentStage = stages[index];
  // Hiding comes before showing, so loading the stage that is already current leaves it shown.
  if (stages[currentStage]) stages[currentStage]->SetActive(false);
  if (stages[index]) stages[index]->SetActive(true);
  if (index > 0) PlaySound(SoundItem::R1NextLevel);
  currentStage = index;
}

// The inverse of Show: it takes the origin away and divides by the pitch.
Vec2 R_1_MG_Puzzle_Controller::InBoard(Vec3 screenPosition) const {
  const Ref<Node> stage = stages[currentStage];
  return (Vec2(stage->ToLocal(core::FingerAt(screenPosition))) - origin) /
         R_1_MG_Element::kStepSize;
}

void R_1_MG_Puzzle_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick || IsOver()) return;
  currentElement = hit ? hit.GetNode()->Get<R_1_MG_Element>() : nullptr;
  // An element outside the list has no block on the board, and the later steps use its index
  // unchecked.
  if (currentElement && elements.IndexOf(currentElement) < 0) currentElement = nullptr;
  if (currentElement) {
    // Keeps the grabbed point under the finger. A block centred at 2.5 and taken at 2.9 has an
    // offset of 0.4, so a finger at 3.9 asks for 3.5.
    offset = InBoard(position) - board.BlockAt(elements.IndexOf(currentElement)).centre;
  }
  if (hit && hit.GetNode()->Get<O_3_MG_ResetButton>()) ResetCurrentBoard();
}

void R_1_MG_Puzzle_Controller::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (!canClick || !currentElement) return;
  const int index = elements.IndexOf(currentElement);
  const Vec2 to = InBoard(position) - offset;
  // Only the finger's movement along the block's direction is passed on.
  board.Slide(index, board.BlockAt(index).across ? to.x : to.y);
  Show(index);
}

void R_1_MG_Puzzle_Controller::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (!canClick || !currentElement) return;
  Release();
}

// The block settles on its tiles; the player block that covers both exit tiles wins.
void R_1_MG_Puzzle_Controller::Release() {
  const int index = elements.IndexOf(currentElement);
  // Cleared once the index is known, so that a later Holding, Released or OnDisable does not let
  // go of the same block twice.
  currentElement = nullptr;
  PlaySound(board.Snap(index) ? SoundItem::R1Slide : SoundItem::R1DenyingMove);
  Show(index);
  if (!board.IsSolved()) return;
  // Turned off before the wait, so that no block can be moved off the exits until FinishStage
  // runs.
  canClick = false;
  After(kFinishSeconds, &R_1_MG_Puzzle_Controller::FinishStage);
}

void R_1_MG_Puzzle_Controller::FinishStage() { WinWhenOpen(); }

// A block held as the close-up shuts is let go there.
void R_1_MG_Puzzle_Controller::OnDisable() {
  LevelPuzzle::OnDisable();
  if (currentElement) Release();
}

void R_1_MG_Puzzle_Controller::ResetCurrentBoard() {
  board.Reset();
  // Restores the whole start position, including the z that Show leaves as it finds it.
  for (const Ref<R_1_MG_Element>& element : elements) element->ResetPosition();
  for (int index = 0; index < elements.Count(); ++index) Show(index);
  PlaySound(SoundItem::R1ButtonsPutOnBoard);
}

void R_1_MG_Puzzle_Controller::Show(int index) {
  const Ref<Node> piece = elements[index]->node;
  const Vec2 centre = board.BlockAt(index).centre;
  elements[index]->currentTile = centre;
  const Vec2 at = origin + centre * R_1_MG_Element::kStepSize;
  piece->SetLocalPosition({at.x, at.y, piece->LocalPosition().z});
}

}  // namespace game::world_r
