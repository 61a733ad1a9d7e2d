/*
 * Exchanges numbered tokens between slots and checks the sums of rows and columns. Slot ids, token
 * ids and the piece numbers of `board` are three separate numberings; `pieces` links the last to
 * nodes, and GetTokenID leads from a node to its value. Swap takes both taps and passes the pair
 * to SwapSlots, which updates the board before the nodes travel. EndMove and WinCheck close the
 * exchange, and WinCheck clears the selection for the next one.
 */
#include "game/puzzles/swap/math_swap.h"

#include "engine/graphics/sprite.h"
#include "game/puzzles/common/path_moves.h"
#include "game/shell/visual/bezier_curve_transform_animation.h"

namespace game::kit {

void PzMathSwap::Index::Describe(Type<Index>& type) { type.Fields(FIELD(row), FIELD(col)); }

void PzMathSwap::Token::Describe(Type<Token>& type) {
  type.Fields(FIELD(token), FIELD(tokenValue), FIELD(onSelect), FIELD(onDeselect));
}

void PzMathSwap::Slot::Describe(Type<Slot>& type) { type.Fields(FIELD(slot), FIELD(index)); }

void PzMathSwap::Bezier::Describe(Type<Bezier>& type) {
  type.Fields(FIELD(slotStart), FIELD(slotEnd), FIELD(bezier));
}

void PzMathSwap::Describe(Type<PzMathSwap>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(sum), FIELD(coll), FIELD(linearMovementTime), FIELD(addLayerToFirst),
              FIELD(addLayerToSecond), FIELD(slot), FIELD(token), FIELD(bezier), FIELD(onClick),
              FIELD(onSwapStart), FIELD(onSwapEnd), FIELD(canSwap), FIELD(selectedSlotId),
              FIELD(selectedTokenId))
      .Operations(OPERATION(Swap));
}

int PzMathSwap::GetSlotID(const Ref<Node>& object) const {
  // A null object is never found, even if an entry has no node itself.
  for (int id = 0; object && id < slot.Count(); ++id) {
    if (slot[id].slot == object) return id;
  }
  return -1;
}

int PzMathSwap::GetTokenID(const Ref<Node>& object) const {
  for (int id = 0; object && id < token.Count(); ++id) {
    if (token[id].token == object) return id;
  }
  return -1;
}

int PzMathSwap::GetBezierID(const Ref<Node>& start, const Ref<Node>& end) const {
  for (int id = 0; id < bezier.Count(); ++id) {
    // Direction counts: a path from one slot to another is not found for the way back.
    if (bezier[id].slotStart == start && bezier[id].slotEnd == end) return id;
  }
  return -1;
}

void PzMathSwap::OnStart() {
  // With `coll` 3, id 5 lies in row 1, column 2. The lower bound of 1 avoids dividing by zero.
  for (int id = 0; id < slot.Count(); ++id)
    slot[id].index = {id / std::max(coll, 1), id % std::max(coll, 1)};
  List<int> starts;
  for (int id = 0; id < slot.Count(); ++id) {
    if (!slot[id].Token()) continue;
    pieces.Add(slot[id].Token());
    starts.Add(id);
  }
  // The lists of accepted slots stay empty because the win depends on sums; the board only tracks
  // who is where.
  board = rules::SwapRules(std::move(starts), List<List<int>>(pieces.Count()));
}

void PzMathSwap::Swap(Ref<Node> tapped) {
  const int id = GetSlotID(tapped);
  if (!canSwap || !TakesInput() || id < 0) return;
  // Closed before the events run, so a handler that calls Swap again is turned away. The first tap
  // reopens it below; the second leaves that to the end of the exchange.
  canSwap = false;
  onClick.InvokeEvents();
  if (selectedSlotId < 0) {
    selectedSlotId = id;
    selectedTokenId = GetTokenID(slot[id].Token());
    if (selectedTokenId >= 0) token[selectedTokenId].onSelect.InvokeEvents();
    canSwap = true;
    return;
  }
  if (selectedTokenId >= 0) token[selectedTokenId].onDeselect.InvokeEvents();
  SwapSlots(selectedSlotId, id);
}

void PzMathSwap::Raise(int piece, int amount) const {
  // -1 stands for an empty slot.
  if (piece < 0) return;
  for (const auto& sprite : pieces[piece]->GetAllBelow<Sprite>(Inactive::Include)) {
    sprite->order += amount;
  }
}

// The rules change at once; the tokens then travel to where the rules say, along the pair's paths
// if content gives both, else straight.
void PzMathSwap::SwapSlots(int first, int second) {
  // Looked up before the board changes, while `first` and `second` still name the old holders.
  const int a = board.PieceIn(first), b = board.PieceIn(second);
  const int pathA = GetBezierID(slot[first].slot, slot[second].slot);
  const int pathB = GetBezierID(slot[second].slot, slot[first].slot);
  moving = {a, b};
  Raise(a, addLayerToFirst);
  Raise(b, addLayerToSecond);
  onSwapStart.InvokeEvents();
  if (a >= 0 && b >= 0) board.Swap(a, b);
  const bool alongPaths = pathA >= 0 && pathB >= 0 && a >= 0 && b >= 0 && a != b &&
                          bezier[pathA].bezier && bezier[pathB].bezier;
  float seconds = linearMovementTime;
  if (alongPaths) {
    // Both tokens get the longer time plus a margin, so that they finish together: paths of 0.4
    // and 0.6 seconds give 0.7.
    seconds = std::max(PlayOn(*bezier[pathA].bezier, pieces[a]),
                       PlayOn(*bezier[pathB].bezier, pieces[b])) +
              0.1f;
  }
  // A slot swapped with itself moves nothing.
  for (const auto& [piece, to, path] : {std::tuple{a, second, pathA}, {b, first, pathB}}) {
    if (piece < 0 || first == second) continue;
    const Ref<Node> moved = pieces[piece], home = slot[to].slot;
    BlockInputForMove();
    moved->SetParent(home);
    MovePiece(moved, home->ToWorld(Vec3(0, 0, moved->LocalPosition().z)), seconds,
              alongPaths ? AlongPath(bezier[path].bezier, seconds)
                         : core::Straight(moved, moved->Position()));
  }
  // With no move under way, as when a slot is swapped with itself, the exchange must be closed
  // here or `canSwap` would stay false.
  if (IsMoving()) return;
  EndMove();
  WinCheck();
}

void PzMathSwap::EndMove() {
  const auto [a, b] = std::exchange(moving, {-1, -1});
  Raise(a, -addLayerToFirst);
  Raise(b, -addLayerToSecond);
  canSwap = !IsOver();
}

void PzMathSwap::WinCheck() {
  onSwapEnd.InvokeEvents();
  selectedSlotId = selectedTokenId = -1;
  List<int> values;
  for (int id = 0; id < slot.Count(); ++id) {
    const int piece = board.PieceIn(id);
    // A piece number is no index into `token`, so the way goes through the node. An empty slot or
    // an unlisted token counts as 0.
    const int entry = piece < 0 ? -1 : GetTokenID(pieces[piece]);
    values.Add(entry < 0 ? 0 : token[entry].tokenValue);
  }
  // With `coll` 3 and `sum` 15, the rows 2 7 6, 9 5 1 and 4 3 8 win, since the columns also give
  // 15.
  if (IsOver() || !rules::RowsAndColumnsAddUpTo(values, coll, sum)) {
    canSwap = !IsOver();
    return;
  }
  canSwap = false;
  Win();
}

}  // namespace game::kit
