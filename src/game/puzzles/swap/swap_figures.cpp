/*
 * Exchanges two figures by two taps or by dragging one onto another, as `swap` says. Pressed
 * starts either way; Tap or Released ends it by calling Swap, which updates `board` and sends both
 * figures off. `selectedFigurePos` must hold the first figure's old local position before Swap is
 * called, because the second figure is sent there. EndMove undoes the layers raised for the trip,
 * and WinCheck asks the board.
 */
#include "game/puzzles/swap/swap_figures.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "game/puzzles/common/path_moves.h"
#include "game/shell/visual/bezier_curve_transform_animation.h"

namespace game::kit {

using Path = shell::BezierCurveTransformAnimation;

void PzSwapFigures::Figure::Describe(Type<Figure>& type) {
  type.Fields(FIELD(figure), FIELD(correctPosition), FIELD(additionalCorrectPosition),
              FIELD(currentPosition), FIELD(onSelect), FIELD(onDeselect));
}

void PzSwapFigures::Figure::AddLayerOrder(int amount) const {
  for (const auto& sprite : figure->GetAllBelow<Sprite>(Inactive::Include)) sprite->order += amount;
}

void PzSwapFigures::Bezier::Describe(Type<Bezier>& type) {
  type.Fields(FIELD(name), FIELD(bezierStartPos), FIELD(bezierEndPos), FIELD(bezier));
}

void PzSwapFigures::Describe(Type<PzSwapFigures>& type) {
  type.Base<KitPuzzle>().Fields(
      FIELD(scaleOnSelect), FIELD(timeToScale), FIELD(scaleTo), FIELD(swap), FIELD(swapSpeed),
      FIELD(midPointDistance), FIELD(addFigureLayerOnDrag), FIELD(addFirstFigureLayer),
      FIELD(addSecondFigureLayer), FIELD(figure), FIELD(bezier), FIELD(onClick), FIELD(onSkip),
      FIELD(onPathStart), FIELD(onPathEnd), FIELD(selectedFigureId));
}

void PzSwapFigures::OnStart() {
  List<int> starts;
  List<List<int>> accepted;
  for (const Figure& each : figure) {
    starts.Add(each.currentPosition);
    accepted.Add(each.additionalCorrectPosition);
    // The main position joins the additional ones: 2 with an additional 5 gives 2, 5.
    accepted.back().Insert(0, each.correctPosition);
  }
  board = rules::SwapRules(std::move(starts), std::move(accepted));
}

int PzSwapFigures::GetFigureId(const Hit& hit) const {
  return core::IndexOfHit(figure, hit, [](const Figure& each) { return each.figure; });
}

void PzSwapFigures::Pressed(Vec3, const Hit& hit) {
  const int id = GetFigureId(hit);
  if (!TakesInput() || id == kNone) return;
  if (swap != SwapType::Drag) return Tap(id);
  selectedFigureId = id;
  // Kept from before the drag, to return the figure after a miss or to send the other one there.
  selectedFigurePos = figure[id].figure->LocalPosition();
  figure[id].AddLayerOrder(addFigureLayerOnDrag);
}

void PzSwapFigures::Tap(int id) {
  onClick.InvokeEvents();
  if (selectedFigureId == kNone) {
    // Set before ShowSelected, which files the figure's scale under this id.
    selectedFigureId = id;
    return ShowSelected(figure[id], true);
  }
  // Shown while the id is still set, for the same reason; the exchange clears it afterwards.
  ShowSelected(figure[selectedFigureId], false);
  const int first = std::exchange(selectedFigureId, kNone);
  if (first == id) return;
  StartEvents(onPathStart);
  selectedFigurePos = figure[first].figure->LocalPosition();
  Swap(first, id);
}

void PzSwapFigures::ShowSelected(const Figure& chosen, bool selected) {
  if (scaleOnSelect && timeToScale > 0) {
    const Ref<Node> target = chosen.figure;
    // Only the first scale seen is kept, since emplace leaves an existing entry alone. A figure of
    // scale 1 tapped while still shrinking at 1.1 thus returns to 1.
    const Vec3 own = ownScales.emplace(selectedFigureId, target->LocalScale()).first->second;
    const Vec3 from = selected ? own : scaleTo, to = selected ? scaleTo : own;
    Start(Animate(timeToScale, [=](float t) { target->SetLocalScale(Lerp(from, to, t)); }));
  }
  StartEvents(selected ? chosen.onSelect : chosen.onDeselect);
}

void PzSwapFigures::Holding(Vec3 position) {
  if (swap != SwapType::Drag || selectedFigureId == kNone) return;
  // Only x and y follow the pointer; the depth stays.
  figure[selectedFigureId].figure->SetPositionXY(Camera::Main()->ScreenToWorld(position));
}

void PzSwapFigures::Released(Vec3 position, bool, const Hit&) {
  if (swap != SwapType::Drag || selectedFigureId == kNone) return;
  const int dragged = selectedFigureId;
  LetGo();
  List<Hit> hits = AllHitsAt(Camera::Main()->ScreenToWorld(position));
  // The dragged figure lies under the pointer itself and could hide the one it is dropped on. Of
  // what remains, only the front hit counts.
  hits.RemoveIf([&](const Hit& hit) { return hit.GetNode() == figure[dragged].figure; });
  const int other = hits.empty() ? kNone : GetFigureId(hits.front());
  if (other == kNone) return figure[dragged].figure->SetLocalPosition(selectedFigurePos);
  Swap(dragged, other);
}

PzSwapFigures::Figure& PzSwapFigures::LetGo() {
  // Uses the id as an index, so callers first make sure that a figure is selected.
  Figure& dragged = figure[std::exchange(selectedFigureId, kNone)];
  dragged.AddLayerOrder(-addFigureLayerOnDrag);
  return dragged;
}

void PzSwapFigures::OnDisable() {
  KitPuzzle::OnDisable();
  // A scale animation may be cut short, so the recorded scales are put back directly.
  for (const auto& [id, scale] : ownScales) figure[id].figure->SetLocalScale(scale);
  if (swap == SwapType::Drag && selectedFigureId != kNone) {
    LetGo().figure->SetLocalPosition(selectedFigurePos);
  }
}

// The rules change at once; the figures then travel to where the rules say.
void PzSwapFigures::Swap(int first, int second) {
  const Ref<Node> a = figure[first].figure, b = figure[second].figure;
  // A dragged figure is no longer at its old place, so the second one's goal comes from the stored
  // position. Dragged from (0, 0) onto a figure at (3, 0), the first goes to (3, 0) and the second
  // to (0, 0).
  const Vec3 endA = b->Position(), endB = a->Parent()->ToWorld(selectedFigurePos);
  // Found before the board changes, as PathBetween reads the current slots; afterwards the two
  // paths would come out exchanged.
  const Ref<Path> pathA = PathBetween(first, second), pathB = PathBetween(second, first);
  board.Swap(first, second);
  moving = {first, second};
  figure[first].AddLayerOrder(addFirstFigureLayer);
  figure[second].AddLayerOrder(addSecondFigureLayer);
  BlockInputForMove();
  // A pair that content has given no paths goes straight.
  const bool alongPaths = pathA && pathB;
  // `swapSpeed` is time per unit of distance, so a larger value is slower: 4 units at 0.25 take 1
  // second.
  const float seconds = alongPaths ? std::max(PlayOn(*pathA, a), PlayOn(*pathB, b))
                                   : Distance(a->Position(), b->Position()) * swapSpeed;
  MovePiece(a, endA, seconds, WayOf(a, alongPaths ? pathA : nullptr, seconds));
  MovePiece(b, endB, seconds, WayOf(b, alongPaths ? pathB : nullptr, seconds));
}

core::Way PzSwapFigures::WayOf(const Ref<Node>& piece, const Ref<Path>& path, float seconds) const {
  if (!path) {
    // Without a bow the way is plainly straight; only the middle-point type passes its distance.
    const std::optional<float> bow =
        swap == SwapType::BezierWithMiddlePoint ? std::optional(midPointDistance) : std::nullopt;
    return core::Straight(piece, piece->Position(), bow);
  }
  return AlongPath(path, seconds);
}

void PzSwapFigures::EndMove() {
  // Clearing the pair makes a further call do nothing, so the layers are lowered once.
  const auto [first, second] = std::exchange(moving, {kNone, kNone});
  if (first == kNone) return;
  figure[first].AddLayerOrder(-addFirstFigureLayer);
  figure[second].AddLayerOrder(-addSecondFigureLayer);
  StartEvents(onPathEnd);
}

Ref<Path> PzSwapFigures::PathBetween(int from, int to) const {
  if (swap != SwapType::Bezier) return nullptr;
  for (const Bezier& way : bezier) {
    // Paths are chosen by the slots that the figures stand in, not by figure, and the first match
    // wins.
    if (way.bezierStartPos == board.SlotOf(from) && way.bezierEndPos == board.SlotOf(to)) {
      return way.bezier;
    }
  }
  return nullptr;
}

void PzSwapFigures::WinCheck() {
  if (board.IsSolved()) Win();
}

}  // namespace game::kit
