#pragma once

#include "game/prelude.h"

namespace engine {
class ScrollBar;
}

namespace game::shell {

// A pair of arrows that move a scroll bar by a step, over a second.
class PzScrollViewControl : public Component {
 public:
  static void Describe(Type<PzScrollViewControl>& type);

  // Increment lowers the bar's value and Decrement raises it.
  void Increment() { ScrollBy(-Step); }
  void Decrement() { ScrollBy(Step); }

 protected:
  // Gives the bar its values for a second, of which it moves for `travelSeconds`.
  Routine Glide(float from, float to, float travelSeconds);

  Ref<ScrollBar> Target;

 private:
  virtual void ScrollBy(float distance);

  float Step = 0.1f;
};

// The level grid's quicker arrows. It also brings a level into view and enlarges the selected one.
class PzChoseLevelButtonsActions : public PzScrollViewControl {
 public:
  static void Describe(Type<PzChoseLevelButtonsActions>& type);

  void SelectionState(Ref<Node> button);
  void DeselectAll();
  void SetContentPosition(int selectedLevelIndex);

 private:
  void ScrollBy(float distance) override;
  Routine ScrollToLevel(int index);

  Ref<Node> parentObject;  // the grid
  float zoomInVal = 1.2f;
  float time = 1;  // 0 makes the arrows jump
  RoutineHandle positioning;
};

}  // namespace game::shell
