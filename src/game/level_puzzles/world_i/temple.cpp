/*
 * Runs a picture puzzle in which pieces move between a tray and a board, with one numbering for
 * the places of both. A plain model holds which piece is in which place and judges the moves;
 * Settle then brings a place's nodes into line with it. SetUp numbers the pieces as it finds them
 * and settles each place once. A press remembers the place it took a piece from, and the release
 * tries the move, settles both places and checks for the win after a drop on the board. A refused
 * piece glides home with the model unchanged.
 */
#include "game/level_puzzles/world_i/temple.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"

namespace game::world_i {
namespace {

constexpr int kDefaultLayer = 1;
// A piece's mark is drawn one order above it, so a slot's piece uses 5 and 6 and stays below a
// held one at 10 and 11.
constexpr int kTrayOrder = 1, kSlotOrder = 5, kHeldOrder = 10;

}  // namespace

// `start` has an entry for each place, tray and board; `wanted` has entries for the board places
// alone.
PieceRack::PieceRack(int trayPlaces, List<int> wanted, List<int> start)
    : trayPlaces(trayPlaces), wanted(std::move(wanted)), pieces(std::move(start)) {}

// With nine tray places, place 11 is compared with wanted[2]. The test for a piece matters because
// a slot that wants nothing holds -1 in `wanted`, and an empty one would otherwise count as right.
bool PieceRack::IsRight(int place) const {
  return IsBoard(place) && pieces[place] >= 0 && pieces[place] == wanted[place - trayPlaces];
}

// With two tray places, pieces {0, -1, 1} and wanted {0}, Move(0, 2) gives {1, -1, 0}: the
// displaced piece goes to the tray. Place 2 is now right, so a later move from it or to it is
// refused.
bool PieceRack::Move(int from, int to) {
  if (from < 0 || to < 0 || from >= pieces.Count() || to >= pieces.Count()) return false;
  if (pieces[from] < 0 || IsRight(from) || IsRight(to)) return false;
  // A tray place takes a piece only while it is empty; a board place changes its piece for it.
  if (!IsBoard(to) && pieces[to] >= 0) return false;
  // Also serves an empty target, whose -1 goes back to `from`.
  std::swap(pieces[from], pieces[to]);
  return true;
}

bool PieceRack::IsSolved() const {
  for (int place = trayPlaces; place < pieces.Count(); ++place) {
    if (!IsRight(place)) return false;
  }
  return true;
}

void Piece_I_4::Describe(Type<Piece_I_4>& type) {
  type.Fields(FIELD(piecePosition), FIELD(markPart));
}

// A piece may come without a mark.
void Piece_I_4::ShowMark(bool shown) const {
  if (markPart) markPart->SetActive(shown);
}

void Piece_I_4::SetOrder(int order) const {
  node->Get<Sprite>()->order = order;
  if (markPart) markPart->Get<Sprite>()->order = order + 1;
}

void Slot_I_4::Describe(Type<Slot_I_4>& type) {
  type.Fields(FIELD(piecePosition), FIELD(emptySlot), FIELD(correctPlace));
}

TempleMGController_I_4::TempleMGController_I_4()
    : LevelPuzzle({.id = "Cell_I4_castle", .exitDelay = 0.45f, .logs = kLogSkipLoudly}) {}

void TempleMGController_I_4::Describe(Type<TempleMGController_I_4>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(holders), FIELD(allSlots), FIELD(border), FIELD(mg_finished))
      .Operations(OPERATION(MG_Finished), OPERATION(CheckGameFinished))
      .Expects([](const TempleMGController_I_4&, Expectations& expect) {
        shell::Plays(expect,
                     {SoundItem::C2LockButton, SoundItem::I4SwichingGems, SoundItem::G4Reset});
      });
}

// With nine holders, places 0 to 8 are the tray and place 9 is the first slot. The model uses the
// same numbers, so this order must match the one in which SetUp fills `start`.
Ref<Node> TempleMGController_I_4::Place(int place) const {
  return place < holders.Count() ? holders[place] : allSlots[place - holders.Count()]->node;
}

int TempleMGController_I_4::PlaceOf(const Ref<Node>& placeNode) const {
  for (int place = 0; place < holders.Count() + allSlots.Count(); ++place) {
    if (Place(place) == placeNode) return place;
  }
  return -1;
}

Ref<Piece_I_4> TempleMGController_I_4::PieceAt(int place) const {
  const int piece = board.PieceIn(place);
  return piece < 0 ? nullptr : pieces[piece];
}

// The pieces as content lays them in the places are the rules' start.
void TempleMGController_I_4::SetUp() {
  List<int> wanted, start;
  for (int place = 0; place < holders.Count() + allSlots.Count(); ++place) {
    const Ref<Node> at = Place(place);
    const Ref<Piece_I_4> piece = at->ChildCount() ? at->Child(0)->Get<Piece_I_4>() : nullptr;
    // The count is taken before the piece is added, so it is the index that the piece is about to
    // get.
    start.Add(piece ? pieces.Count() : -1);
    if (piece) pieces.Add(piece);
  }
  // Needs the finished list of pieces. A slot whose position no piece has wants -1 and cannot
  // become right; if several pieces share the position, the last one counts.
  for (const Ref<Slot_I_4>& slot : allSlots) {
    int own = -1;
    for (int piece = 0; piece < pieces.Count(); ++piece) {
      if (pieces[piece]->piecePosition == slot->piecePosition) own = piece;
    }
    wanted.Add(own);
  }
  board = PieceRack(holders.Count(), wanted, start);
  for (int place = 0; place < start.Count(); ++place) Settle(place);
}

void TempleMGController_I_4::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (mg_finished || from >= 0 || !hit) return;
  // The hit must be on the place's own node; a hit on any other node gives -1 and starts no drag.
  const int place = PlaceOf(hit.GetNode());
  if (place < 0) return;
  if (!PieceAt(place)) {
    if (board.IsBoard(place)) Log("slot je prazan");
    return;
  }
  BlockExit();
  from = place;
  drag.Grab(PieceAt(place)->node, position);
  PlaySound(SoundItem::C2LockButton);
}

void TempleMGController_I_4::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (mg_finished || from < 0) return;
  PieceAt(from)->SetOrder(kHeldOrder);
  drag.Follow(position);
}

void TempleMGController_I_4::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (mg_finished) return;
  Log("Released: {} : {}", HitName(hit), BoolText(isClick));
  const int start = std::exchange(from, -1);
  if (start >= 0) {
    // Taken before Move, after which `start` may be empty or hold the displaced piece.
    const Ref<Piece_I_4> held = PieceAt(start);
    const int to = border->Contains(held->node->Position()) ? TargetOf(hit) : -1;
    // A piece let go over its own slot settles there again. Over its own tray place it falls
    // through to the glide home, since the second branch leaves out `start`.
    if (to == start && board.IsBoard(to)) {
      Settle(to);
      PlaySound(SoundItem::I4SwichingGems);
      CheckGameFinished();
    } else if (to != start && board.Move(start, to)) {
      // The first call places the dropped piece; the second takes in the displaced one, or marks a
      // slot that was left as empty. Both read the model, so Move has to come before them.
      Settle(to);
      Settle(start);
      if (board.IsBoard(to)) {
        PlaySound(SoundItem::I4SwichingGems);
        CheckGameFinished();
      }
    } else {
      // Settle waits for the end of the glide, so the piece keeps its held order on the way.
      MovePiece(held->node, drag.Home(), core::kGlideSeconds, core::Glide(held->node),
                [this, start] { Settle(start); });
      PlaySound(SoundItem::G4Reset);
    }
  }
  FreeExitSoon();
}

int TempleMGController_I_4::TargetOf(const Hit& releasedOn) const {
  if (!releasedOn) return -1;
  const Hit beneath = DropProbe(*releasedOn.GetNode(), kDefaultLayer);
  Log("Released 2: {}", HitName(beneath));
  return beneath ? PlaceOf(beneath.GetNode()) : -1;
}

// Puts the place's piece, if any, in it as the rules say: a child of the place, gliding to its
// middle, and in its own slot locked there with its mark.
void TempleMGController_I_4::Settle(int place) {
  const Ref<Node> at = Place(place);
  const Ref<Piece_I_4> piece = PieceAt(place);
  if (place >= holders.Count()) {
    const Ref<Slot_I_4> slot = allSlots[place - holders.Count()];
    slot->emptySlot = !piece;
    slot->correctPlace = board.IsRight(place);
    // A right slot stops taking touches, so its piece can't be picked up again; Move refuses it as
    // well.
    SetTouchable(*at, !slot->correctPlace);
  }
  if (!piece) return;
  piece->node->SetParent(at);
  piece->SetOrder(board.IsBoard(place) ? kSlotOrder : kTrayOrder);
  piece->ShowMark(board.IsRight(place));
  // A piece rests 0.05 below its place in z. One that is there already starts no glide, so
  // settling a place twice does no harm.
  const Vec3 middle = at->Position() - Vec3(0, 0, 0.05f);
  if (piece->node->Position() != middle) {
    MovePiece(piece->node, middle, core::kGlideSeconds, core::Glide(piece->node));
  }
}

void TempleMGController_I_4::OnDisable() {
  LevelPuzzle::OnDisable();
  PutBack();
}

void TempleMGController_I_4::OnSkipped() {
  mg_finished = true;
  PutBack();
}

// The piece is still a child of its place and the model has not changed, so position and order are
// all there is to restore.
void TempleMGController_I_4::PutBack() {
  const int start = std::exchange(from, -1);
  if (start < 0) return;
  PieceAt(start)->node->SetPosition(drag.Home());
  PieceAt(start)->SetOrder(board.IsBoard(start) ? kSlotOrder : kTrayOrder);
}

void TempleMGController_I_4::CheckGameFinished() {
  const bool won = board.IsSolved();
  Log("GAME FINISHED!!!! {}", BoolText(won));
  if (won) Win();
}

}  // namespace game::world_i
