/*
 * Moves a token over a table of two-faced tiles and slides the table to keep the token near a
 * centre point. The rules object decides which steps and exits are allowed. Everything after a tap
 * is a chain of timed moves: WinCheck is reached at the end of each and uses the phase to choose
 * the next. A step goes from moving to flipping the tiles around the token, then back to idle; an
 * exit goes from leaving to hiding the tiles, then to the win. canClick stays false along the
 * chain.
 */
#include "game/puzzles/tokens/token_table_mover.h"

namespace game::kit {

void PzTokenTableMover::Index::Describe(Type<Index>& type) { type.Fields(FIELD(row), FIELD(coll)); }

void PzTokenTableMover::Field::Describe(Type<Field>& type) {
  type.Fields(FIELD(field), FIELD(isVisible), FIELD(right), FIELD(left), FIELD(up), FIELD(down),
              FIELD(back), FIELD(front));
}

void PzTokenTableMover::FieldRow::Describe(Type<FieldRow>& type) { type.Fields(FIELD(field)); }

void PzTokenTableMover::Describe(Type<PzTokenTableMover>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(centerPoint), FIELD(table), FIELD(tableMinLocal), FIELD(tableMaxLocal),
              FIELD(token), FIELD(travelTime), FIELD(startPoint), FIELD(endPoint),
              FIELD(endPointId), FIELD(flipTime), FIELD(minScaleSize), FIELD(fields),
              FIELD(onClick), FIELD(onTokenMove), FIELD(onFieldFlip), FIELD(onFinish),
              FIELD(canClick), FIELD(tokenFieldId), FIELD(flippedFields))
      .Expects([](const PzTokenTableMover& self, Expectations& expect) {
        for (const FieldRow& row : self.fields) {
          // The two children are the faces: OnStart takes the first as the back and the second as
          // the front.
          for (const Field& tile : row.field) expect.Children(tile.field.Get(), 2);
        }
      });
}

void PzTokenTableMover::OnStart() {
  flippedFields.clear();
  List<List<TokenTableRules::Sides>> sides;
  for (FieldRow& row : fields) {
    sides.Add({});
    for (Field& tile : row.field) {
      // Sides are filled by position, so this order matters.
      sides.back().Add({tile.up, tile.down, tile.left, tile.right});
      if (!tile.field || tile.field->ChildCount() < 2) continue;
      tile.back = tile.field->Child(0);
      tile.front = tile.field->Child(1);
      // The scene decides which face is up at first: a tile counts as visible if its back is
      // inactive.
      tile.isVisible = !tile.back->IsActive();
    }
  }
  board = TokenTableRules(std::move(sides), startPoint, endPointId);
  tokenFieldId = {};
  canClick = true;
}

PzTokenTableMover::Field* PzTokenTableMover::FieldAt(Index at) {
  // Points into the lists, so it holds only while they are not resized; null for a place off the
  // board.
  return board.Exists(at) ? &fields[at.row].field[at.coll] : nullptr;
}

void PzTokenTableMover::Pressed(Vec3, const Hit& hit) {
  if (!canPlay || !canClick || IsOver() || !hit) return;
  const Ref<Node> tapped = hit.GetNode();
  if (tapped == endPoint) {
    // The click event comes even if the exit is still closed.
    onClick.InvokeEvents();
    if (board.CanExit()) MoveToken(endPoint->LocalPosition(), Phase::Leaving);
    return;
  }
  for (int row = 0; row < fields.Count(); ++row) {
    for (int coll = 0; coll < fields[row].field.Count(); ++coll) {
      if (fields[row].field[coll].field != tapped) continue;
      onClick.InvokeEvents();
      const Index to{{row, coll}};
      // Step both tests the move and makes it in the rules, so tokenFieldId follows only after it
      // succeeds.
      if (!board.Step(to)) return;
      tokenFieldId = to;
      return MoveToken(tapped->LocalPosition(), Phase::Stepping);
    }
  }
}

// The token goes to `local`, in the table's space, and the table slides towards the place that
// brings that point onto the centre point, held on the way within its bounds.
void PzTokenTableMover::MoveToken(Vec3 local, Phase next) {
  canClick = false;
  phase = next;
  onTokenMove.InvokeEvents();
  BlockInputForMove();
  const Vec3 from = token->LocalPosition();
  const Vec3 tableFrom = table->LocalPosition();
  // The table shifts by what would separate the token from the centre after its step. On one axis,
  // with the centre at 0, the token at 2 and a step of 1, a table at 0 aims for -3.
  const Vec3 aim = tableFrom + (centerPoint->Position() - (token->Position() + (local - from)));
  const Vec3 low = tableMinLocal, high = tableMaxLocal;
  const auto held = [low, high](Vec3 place) {
    for (int axis = 0; axis < 3; ++axis) place[axis] = Clamp(place[axis], low[axis], high[axis]);
    return place;
  };
  // The callbacks get their own references, so they do not read the members later.
  const Ref<Node> moved = token, slid = table;
  // The aim is left unbounded and each place on the way is held. With an aim of -3 and a lower
  // bound of -2, the table is at -1.5 halfway, reaches -2 at two thirds and waits there.
  MovePiece(table, table->Parent()->ToWorld(held(aim)), travelTime,
            [=](float share, Vec3) { slid->SetLocalPosition(held(Lerp(tableFrom, aim, share))); });
  MovePiece(token, token->Parent()->ToWorld(local), travelTime,
            [=](float share, Vec3) { moved->SetLocalPosition(Lerp(from, local, share)); });
}

// Each step of a move ends here, and starts the next.
void PzTokenTableMover::WinCheck() {
  // The phase is cleared as it is read, so each is handled once; the branches that go on set the
  // next.
  switch (std::exchange(phase, Phase::Idle)) {
    case Phase::Stepping:
      return FlipAround();
    case Phase::Leaving:
      phase = Phase::Finishing;
      return HideAll();
    case Phase::Finishing:
      onFinish.InvokeEvents();
      return Win();
    case Phase::Flipping:
    case Phase::Idle:
      canClick = !IsOver();
  }
}

void PzTokenTableMover::FlipAround() {
  phase = Phase::Flipping;
  onFieldFlip.InvokeEvents();
  const List<TokenTableRules::Index> block = board.Around(tokenFieldId);
  List<Index> shown;
  for (const auto& at : block) {
    shown.Add({at});
    if (Field* tile = FieldAt({at})) Show(*tile, true);
  }
  for (int old = flippedFields.Count() - 1; old >= 0; --old) {
    // Tiles in both the old and the new block are left alone. Going from {A, B, C} to {B, C, D}
    // turns D up and A down; for B and C, Show finds nothing to do.
    const bool stays = shown.Any([&](const Index& at) { return at.IsSame(flippedFields[old]); });
    if (Field* tile = FieldAt(flippedFields[old]); tile && !stays) Show(*tile, false);
  }
  flippedFields = std::move(shown);
  Pause();
}

void PzTokenTableMover::HideAll() {
  BlockInputForMove();
  for (const Index& at : flippedFields) {
    if (Field* tile = FieldAt(at)) Show(*tile, false);
  }
  Pause();
}

// The centre point stands still for the pause: the token or the table may still be moving.
void PzTokenTableMover::Pause() {
  BlockInputForMove();
  // A move that goes nowhere serves as a clock. It gives the step an end even when no tile has to
  // turn, and so the chain goes on.
  MovePiece(centerPoint, centerPoint->Position(), flipTime, [](float, Vec3) {});
}

// The face that shows narrows to an edge, and the other widens from it.
bool PzTokenTableMover::Show(Field& tile, bool visible) {
  if (tile.isVisible == visible || !tile.back || !tile.front) return false;
  tile.isVisible = visible;
  const Ref<Node> leaving = visible ? tile.back : tile.front;
  const Ref<Node> coming = visible ? tile.front : tile.back;
  Vec3 narrow = minScaleSize;
  // A face turned by a quarter has its own x and y swapped on the table. At 90 degrees the
  // quotient 1 is odd, so the narrow scale is swapped; at 180 it is 2 and stays.
  if (static_cast<int>(std::floor(leaving->LocalAngle() / 90)) % 2 != 0) {
    std::swap(narrow.x, narrow.y);
  }
  const Vec3 leavingFrom = leaving->LocalScale();
  // Shared, because turn is copied into two callbacks and both must know whether the faces have
  // changed over; empty means not yet.
  auto comingFrom = std::make_shared<std::optional<Vec3>>();
  const auto turn = [=](float share) {
    // The share is doubled for each half: 0.25 is halfway to the edge, and 0.75 halfway from the
    // new face's first scale to full size.
    if (share < 0.5f) return leaving->SetLocalScale(Lerp(leavingFrom, narrow, share * 2));
    if (!*comingFrom) {
      leaving->SetLocalScale(narrow);
      leaving->SetActive(false);
      coming->SetActive(true);
      *comingFrom = coming->LocalScale();
    }
    coming->SetLocalScale(Lerp(**comingFrom, Vec3(1), (share - 0.5f) * 2));
  };
  BlockInputForMove();
  MovePiece(
      leaving, leaving->Position(), flipTime, [=](float share, Vec3) { turn(share); },
      [=] { turn(1); });
  return true;
}

// Content's finish keeps the tiles' turning face down and the event, and reports only once.
void PzTokenTableMover::FinishWithEvents() {
  // Entering the chain at its last phase lets WinCheck raise the event and win once the tiles are
  // down.
  phase = Phase::Finishing;
  canClick = false;
  HideAll();
}

}  // namespace game::kit
