/*
 * Moves a scroll bar by arrow steps or straight to a level's column. The arrows go through the
 * virtual ScrollBy, so the level grid swaps in its faster glide while Increment and Decrement stay
 * shared.
 */
#include "game/shell/screens/scroll_arrows.h"

#include "engine/ui/layout.h"
#include "engine/ui/slider.h"

namespace game::shell {
namespace {

constexpr int kRows = 3;
constexpr int kColumnsLeftInView = 3;  // before the level that is scrolled to

}  // namespace

void PzScrollViewControl::Describe(Type<PzScrollViewControl>& type) {
  type.Fields(FIELD(Target), FIELD(Step)).Operations(OPERATION(Increment), OPERATION(Decrement));
}

void PzScrollViewControl::ScrollBy(float distance) {
  if (distance != 0) Start(Glide(Target->Value(), Target->Value() + distance, 1));
}

// The loop lasts a second whatever travelSeconds is: at 1/3 the bar arrives after a third of it
// and is then held at its goal.
Routine PzScrollViewControl::Glide(float from, float to, float travelSeconds) {
  for (float elapsed = 0; elapsed <= 1; elapsed += DeltaTime()) {
    Target->SetValue(Lerp(from, to, elapsed / travelSeconds));
    co_await EndOfFrame();
  }
}

void PzChoseLevelButtonsActions::Describe(Type<PzChoseLevelButtonsActions>& type) {
  type.Base<PzScrollViewControl>()
      .Fields(FIELD(parentObject), FIELD(zoomInVal), FIELD(time))
      .Operations(OPERATION(SelectionState), OPERATION(DeselectAll), OPERATION(SetContentPosition),
                  OPERATION_AS("SetScrollPosition", [](PzChoseLevelButtonsActions&, int) {}));
}

void PzChoseLevelButtonsActions::ScrollBy(float distance) {
  const float goal = Target->Value() + distance;
  // The product is 0 when either the time or the distance is, and then no glide is started.
  if (time * distance == 0) return Target->SetValue(goal);
  Start(Glide(Target->Value(), goal, 1.0f / 3));
}

void PzChoseLevelButtonsActions::SelectionState(Ref<Node> button) {
  DeselectAll();
  button->SetLocalScale({zoomInVal, zoomInVal, 1});
}

void PzChoseLevelButtonsActions::DeselectAll() {
  for (const Ref<Node>& button : parentObject->Children()) button->SetLocalScale(Vec3(1));
}

void PzChoseLevelButtonsActions::SetContentPosition(int selectedLevelIndex) {
  // Only the latest request may set the bar, so one still waiting is dropped.
  positioning.Stop();
  positioning = Start(ScrollToLevel(selectedLevelIndex));
}

Routine PzChoseLevelButtonsActions::ScrollToLevel(int index) {
  co_await EndOfFrame();  // when the grid has been laid out
  const Grid& grid = *parentObject->Get<Grid>();
  const float window = Box::AreaOf(*parentObject->Parent()).Size().x;
  const float slack = parentObject->Get<Box>()->Size().x - window;
  // Levels fill columns of three: index 14 is in column 4, which leaves 1 column hidden. Up to
  // index 11 the bar stays at 0.
  const int hiddenColumns = index / kRows - kColumnsLeftInView;
  const float left = grid.spacing.x + (grid.spacing.x + grid.cellSize.x) * hiddenColumns;
  // With spacing 10 and cells 100 wide, one hidden column gives left = 120: a slack of 480 sets
  // 0.25, a slack of 100 sets the end, 1.
  Target->SetValue(hiddenColumns <= 0 ? 0 : slack > left ? left / slack : 1);
}

}  // namespace game::shell
