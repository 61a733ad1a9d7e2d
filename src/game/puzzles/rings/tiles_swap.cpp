/*
 * Runs rings of coloured tiles that turn together and trade tiles through buttons. The records in
 * `group` carry the nodes and `rings` carries the tile numbers that decide the win, so every turn
 * or exchange is made in both, and both must keep the same order. The state changes at once and
 * the nodes travel after it, which is why a new turn or exchange is refused while something moves.
 */
#include "game/puzzles/rings/tiles_swap.h"

namespace game::kit {

void PzTilesSwapMinigame::TileColored::Describe(Type<TileColored>& type) {
  type.Fields(FIELD(tile), FIELD(tileVA), FIELD(color));
}

void PzTilesSwapMinigame::TilesGroup::Describe(Type<TilesGroup>& type) {
  type.Fields(FIELD(isCorrect), FIELD(groupColor), FIELD(circle), FIELD(group), FIELD(onCorrect),
              FIELD(onWrong));
}

void PzTilesSwapMinigame::TileIdentifier::Describe(Type<TileIdentifier>& type) {
  type.Fields(FIELD(group), FIELD(tile));
}

void PzTilesSwapMinigame::SwitchButtons::Describe(Type<SwitchButtons>& type) {
  type.Fields(FIELD(button), FIELD(first), FIELD(second));
}

void PzTilesSwapMinigame::Describe(Type<PzTilesSwapMinigame>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(group), FIELD(buttons), FIELD(swapDuration), FIELD(rotationDuration),
              FIELD(centreCircle), FIELD(onFinish))
      .Operations(OPERATION(RotateCircles), OPERATION(TrySwap));
}

void PzTilesSwapMinigame::OnStart() {
  List<std::string> colours;
  List<List<std::string>> tiles;
  for (const TilesGroup& each : group) {
    colours.Add(each.groupColor);
    tiles.Add({});
    for (const TileColored& record : each.group) {
      tiles.back().Add(record.color);
    }
  }
  rings = TileRingRules(std::move(colours), std::move(tiles));
}

// Does not check the place. TrySwap calls it only after `rings`, built with the same sizes, has
// accepted both places.
PzTilesSwapMinigame::TileColored& PzTilesSwapMinigame::RecordAt(TileIdentifier place) {
  return group[place.group].group[place.tile];
}

void PzTilesSwapMinigame::Pressed(Vec3, const Hit& hit) {
  if (!canPlay || !hit) return;
  if (centreCircle && hit.GetNode() == centreCircle) return RotateCircles();
  TrySwap(hit.GetNode());
}

// The rules turn at once; each tile travels to where the next one of its ring stands.
void PzTilesSwapMinigame::RotateCircles() {
  if (IsMoving()) return;
  for (TilesGroup& each : group) {
    const int places = each.group.Count();
    List<Vec3> targets;
    // All targets are read before the first tile is sent off, so that none comes from a tile
    // already under way. With four places, position 3 takes its target from position 0; a next
    // place without a tile gives the local origin.
    for (int position = 0; position < places; ++position) {
      const Ref<Node> next = each.group[(position + 1) % places].tile;
      targets.Add(next ? next->LocalPosition() : Vec3{});
    }
    for (int position = 0; position < places; ++position) {
      if (each.group[position].tile) SpinTo(each.group[position], targets[position], each.circle);
    }
    // The last record comes to the front, so a, b, c becomes c, a, b, just as TileRingRules::Turn
    // does with its numbers. An empty ring is left out because it has no element to step past.
    if (places > 0) std::rotate(each.group.rbegin(), each.group.rbegin() + 1, each.group.rend());
  }
  // No check for a win is needed after this, as a turn leaves each ring with the same tiles and so
  // the same colours.
  rings.Turn();
}

// A whole turn against the clock on the way; the circle turns as the tile does, and both stand
// upright at the end.
void PzTilesSwapMinigame::SpinTo(const TileColored& record, Vec3 localTarget,
                                 const Ref<Node>& circle) {
  BlockInputForMove();
  const Ref<Node> tile = record.tile;
  const Vec3 start = tile->LocalPosition();
  const Vec3 angles = tile->LocalEuler();
  auto turn = [=](float share) {
    // The angle is worked out from the share because start and end of a whole turn are the same
    // rotation, and blending the two would show no spin. A quarter of the way it stands 90 degrees
    // below its start.
    const Vec3 now = angles - Vec3(0, 0, 360 * share);
    tile->SetLocalEuler(now);
    if (circle) circle->SetLocalEuler(now);
  };
  // The move is given its target in world space, while the path below is set in local space, under
  // the tile's parent.
  MovePiece(tile, tile->Parent()->ToWorld(localTarget), rotationDuration,
            // The turn sets each frame's place before it counts that frame's time.
            core::Waiting([=](float share, Vec3) {
              tile->SetLocalPosition(Lerp(start, localTarget, share));
              turn(share);
            }),
            [=] {
              tile->SetLocalEuler({});
              if (circle) circle->SetLocalEuler({});
            });
}

void PzTilesSwapMinigame::TrySwap(Ref<Node> button) {
  if (IsMoving() || !button) return;
  for (const SwitchButtons& each : buttons) {
    if (each.button != button) continue;
    const TileRingRules::Place first{each.first.group, each.first.tile};
    const TileRingRules::Place second{each.second.group, each.second.tile};
    // An unknown place ends the press before any record or node is touched.
    if (!rings.Exchange(first, second)) return;
    TileColored& a = RecordAt(each.first);
    TileColored& b = RecordAt(each.second);
    Exchange(a, b);
    // The whole record changes place, side panel copy included, so each copy stays with its tile
    // and RecordAt finds the tile that now belongs to a place.
    std::swap(a, b);
    // The side panel shows the exchange at once.
    if (a.tileVA && b.tileVA) {
      const Vec3 there = a.tileVA->Position();
      a.tileVA->SetPosition(b.tileVA->Position());
      b.tileVA->SetPosition(there);
    }
    return CheckFinish();
  }
}

void PzTilesSwapMinigame::Exchange(const TileColored& first, const TileColored& second) {
  // With a tile missing nothing travels, but the caller still exchanges the records and the
  // numbers.
  if (!first.tile || !second.tile) return;
  BlockInputForMove();
  // Both places are read before either tile starts, since each is the other's target.
  const Vec3 one = first.tile->Position(), other = second.tile->Position();
  MovePiece(first.tile, other, swapDuration, core::Straight(first.tile, one));
  MovePiece(second.tile, one, swapDuration, core::Straight(second.tile, other));
}

// At once after an exchange, while the tiles are still on their way.
void PzTilesSwapMinigame::CheckFinish() {
  for (int index = 0; index < group.Count(); ++index) {
    TilesGroup& each = group[index];
    const bool right = rings.IsGroupRight(index);
    // Only a change is told, so a ring that stays right does not repeat its event. One that is
    // right from the start but not marked so is told at the first exchange that leaves it right.
    if (right == each.isCorrect) continue;
    each.isCorrect = right;
    (right ? each.onCorrect : each.onWrong).InvokeEvents();
  }
  if (!rings.IsSolved()) return;
  Win(&onFinish);
  canPlay = false;
}

}  // namespace game::kit
