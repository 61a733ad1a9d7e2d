/*
 * Exchanges two figures, chosen by two taps or by dropping one on another, and wins once each
 * stands on an accepted position. Both ways of choosing leave the first figure's home in
 * `selectedFigurePos` and end in Swap, which plays a motion through RunMove and then settles the
 * places. Figures keep their parents and their slots in the list; what changes hands is
 * `currentPosition`, which WinCheck reads after the move.
 */
#include "game/puzzles/kit_swap_rotate/swap_figures.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "game/shell/visual/bezier_curve_transform_animation.h"

namespace game::kit_swap_rotate {
namespace {

using Path = shell::BezierCurveTransformAnimation;

// The path moves the target by itself; the returned duration tells Swap how long to wait with
// Pause.
float PlayOn(Path& path, const Ref<Node>& target) {
  path.target = target;
  path.Play();
  return path.ActiveSegment().Duration();
}

Routine Pause(float seconds) { co_await Seconds(seconds); }

}  // namespace

void PzSwapFigures::Figure::Describe(Type<Figure>& type) {
  type.Fields(FIELD(figure), FIELD(correctPosition), FIELD(additionalCorrectPosition),
              FIELD(currentPosition), FIELD(onSelect), FIELD(onDeselect));
}

bool PzSwapFigures::Figure::IsCorrect() const {
  return currentPosition == correctPosition || additionalCorrectPosition.Contains(currentPosition);
}

// The change is relative, so the same amount negated undoes it. Inactive sprites are included so
// that one switched on or off in between does not end up with a different order.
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

int PzSwapFigures::GetFigureId(const Ref<Node>& object) const {
  for (int id = 0; object && id < figure.Count(); ++id) {
    if (figure[id].figure == object) return id;
  }
  return kNone;
}

void PzSwapFigures::Pressed(Vec3, const Hit& hit) {
  const int id = GetFigureId(hit.GetNode());
  if (!TakesInput() || id == kNone) return;
  if (swap != SwapType::Drag) return Tap(id);
  selectedFigureId = id;
  selectedFigurePos = figure[id].figure->LocalPosition();
  figure[id].AddLayerOrder(addFigureLayerOnDrag);
}

void PzSwapFigures::Tap(int id) {
  onClick.InvokeEvents();
  if (selectedFigureId == kNone) {
    selectedFigureId = id;
    return ShowSelected(figure[id], true);
  }
  Figure& first = figure[selectedFigureId];
  ShowSelected(first, false);
  // Clears the selection in either case: a second tap on the same figure just deselects it, and
  // one on another goes on to swap. ShowSelected comes before this because it uses
  // `selectedFigureId` as its key.
  if (std::exchange(selectedFigureId, kNone) == id) return;
  StartEvents(onPathStart);
  selectedFigurePos = first.figure->LocalPosition();
  Swap(first, figure[id]);
}

void PzSwapFigures::ShowSelected(const Figure& chosen, bool selected) {
  if (scaleOnSelect && timeToScale > 0) {
    const Ref<Node> target = chosen.figure;
    // emplace keeps an existing entry, so the scale from before the first selection survives. A
    // figure of scale 1 tapped again while at 1.1 still has 1 stored.
    const Vec3 own = ownScales.emplace(selectedFigureId, target->LocalScale()).first->second;
    const Vec3 from = selected ? own : scaleTo, to = selected ? scaleTo : own;
    Start(Animate(timeToScale, [=](float t) { target->SetLocalScale(Lerp(from, to, t)); }));
  }
  StartEvents(selected ? chosen.onSelect : chosen.onDeselect);
}

void PzSwapFigures::Holding(Vec3 position) {
  if (swap != SwapType::Drag || selectedFigureId == kNone) return;
  figure[selectedFigureId].figure->SetPositionXY(Camera::Main()->ScreenToWorld(position));
}

void PzSwapFigures::Released(Vec3 position, bool, const Hit&) {
  if (swap != SwapType::Drag || selectedFigureId == kNone) return;
  Figure& dragged = LetGo();
  List<Hit> hits = AllHitsAt(Camera::Main()->ScreenToWorld(position));
  // The dragged figure lies under the pointer too and could hide the one below it, so it is
  // dropped from the hits. Of the rest only the front one counts; if it is no figure, the dragged
  // one goes home.
  hits.RemoveIf([&](const Hit& hit) { return hit.GetNode() == dragged.figure; });
  const int other = hits.empty() ? kNone : GetFigureId(hits.front().GetNode());
  if (other == kNone) return dragged.figure->SetLocalPosition(selectedFigurePos);
  Swap(dragged, figure[other]);
}

PzSwapFigures::Figure& PzSwapFigures::LetGo() {
  Figure& dragged = figure[std::exchange(selectedFigureId, kNone)];
  dragged.AddLayerOrder(-addFigureLayerOnDrag);
  return dragged;
}

void PzSwapFigures::OnDisable() {
  // The base class goes first, as it completes a running move and so puts both figures in their
  // end places. After that the scales are restored and a figure still being dragged is sent back.
  KitPuzzle::OnDisable();
  for (const auto& [id, scale] : ownScales) figure[id].figure->SetLocalScale(scale);
  if (swap == SwapType::Drag && selectedFigureId != kNone) {
    LetGo().figure->SetLocalPosition(selectedFigurePos);
  }
}

void PzSwapFigures::Swap(Figure& first, Figure& second) {
  const Ref<Node> a = first.figure, b = second.figure;
  // The second figure goes to the first one's home, not to where it is now: a figure dragged from
  // (0, 0) to (3, 1) sends the other to (0, 0). The local ends are worked out here, before
  // anything moves.
  const Vec3 endA = b->Position(), endB = a->Parent()->ToWorld(selectedFigurePos);
  const Vec3 localA = a->Parent()->ToLocal(endA), localB = b->Parent()->ToLocal(endB);
  // Looked up while `currentPosition` still holds the old places. Each direction needs its own
  // path, and if either is missing both figures take the Travel motion.
  const Ref<Path> pathA = PathBetween(first, second), pathB = PathBetween(second, first);
  // A pair that content has given no paths goes straight.
  Routine motion = pathA && pathB ? Pause(std::max(PlayOn(*pathA, a), PlayOn(*pathB, b)))
                                  : Travel(a, endA, b, endB);
  first.AddLayerOrder(addFirstFigureLayer);
  second.AddLayerOrder(addSecondFigureLayer);
  // `first` and `second` are captured by reference into `figure`, so that list must not be resized
  // while the move plays.
  RunMove(std::move(motion), [=, this, &first, &second] {
    // The paths are paused before the exact positions are set, so that they do not move the
    // figures off them again.
    for (const Ref<Path>& path : {pathA, pathB}) {
      if (path) path->Pause();
    }
    a->SetLocalPosition(localA);
    b->SetLocalPosition(localB);
    first.AddLayerOrder(-addFirstFigureLayer);
    second.AddLayerOrder(-addSecondFigureLayer);
    std::swap(first.currentPosition, second.currentPosition);
    StartEvents(onPathEnd);
  });
}

Routine PzSwapFigures::Travel(Ref<Node> first, Vec3 firstEnd, Ref<Node> second, Vec3 secondEnd) {
  const Vec3 firstStart = first->Position(), secondStart = second->Position();
  // Both figures share one duration, measured between their present positions: 4 units at a
  // `swapSpeed` of 0.5 take 2 seconds, so a larger value is slower. A dropped figure is measured
  // from where it was let go.
  return Animate(Distance(firstStart, secondStart) * swapSpeed, [=, this](float t) {
    first->SetPosition(PointOnWay(firstStart, firstEnd, t));
    second->SetPosition(PointOnWay(secondStart, secondEnd, t));
  });
}

Vec3 PzSwapFigures::PointOnWay(Vec3 start, Vec3 end, float t) const {
  if (swap != SwapType::BezierWithMiddlePoint) return Lerp(start, end, t);
  // The middle point lies on the straight line, so it changes the pace and not the direction. From
  // 0 to 4 with a distance of 1, the halfway point is Lerp(0.5, 2.5, 0.5), which is 1.5 instead of
  // 2.
  const Vec3 middle = start + Normalized(end - start) * midPointDistance;
  return Lerp(Lerp(start, middle, t), Lerp(middle, end, t), t);
}

Ref<Path> PzSwapFigures::PathBetween(const Figure& from, const Figure& to) const {
  if (swap != SwapType::Bezier) return nullptr;
  for (const Bezier& way : bezier) {
    // Entries have a direction, so one from 1 to 2 does not serve 2 to 1. The first match wins.
    if (way.bezierStartPos == from.currentPosition && way.bezierEndPos == to.currentPosition) {
      return way.bezier;
    }
  }
  return nullptr;
}

void PzSwapFigures::WinCheck() {
  // Win gets no events here; `onSkip` is fired through FinishMinigame instead.
  if (figure.All(std::mem_fn(&Figure::IsCorrect))) Win();
}

}  // namespace game::kit_swap_rotate
