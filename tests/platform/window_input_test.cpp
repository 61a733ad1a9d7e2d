#include "platform/desktop/window_input.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

namespace tests {
namespace {

using namespace engine;

class WindowInputTest : public testing::Test {
 protected:
  WindowInputTest() { window.SetWindowSize({200, 100}, {100, 50}); }

  void Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
    window.Take(event);
  }
  const List<Touch>& NextFrame() {
    window.Advance();
    input.BeginFrame();
    return input.Touches();
  }

  Input input;
  platform::WindowInput window{input};
};

TEST_F(WindowInputTest, MouseAndFingersAreTouchesInPixelsUntilCancelled) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 5);
  SDL_Event finger{};
  finger.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.5f, .y = 0.25f};
  window.Take(finger);
  const List<Touch>& touches = NextFrame();
  ASSERT_EQ(touches.Count(), 2);
  EXPECT_EQ(touches[0].position, Vec2(20, 90));
  EXPECT_EQ(touches[1].position, Vec2(100, 75));

  window.CancelTouches();
  EXPECT_EQ(NextFrame()[0].phase, TouchPhase::Cancelled);
  EXPECT_TRUE(NextFrame().empty());
}

TEST_F(WindowInputTest, TheWheelPinchesAroundTheMouseWithoutTouchingTheWindow) {
  Mouse(SDL_MOUSEBUTTONUP, 10, 5);
  SDL_Event wheel{};
  wheel.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1};
  window.Take(wheel);
  const List<Touch> first = NextFrame();
  ASSERT_EQ(first.Count(), 2);
  EXPECT_EQ((first[0].position + first[1].position) / 2.0f, Vec2(20, 90));
  EXPECT_LT(first[0].position.x, 0);
  EXPECT_GT(first[1].position.x, 200);
  EXPECT_GT(NextFrame()[1].position.x, first[1].position.x);

  for (int i = 0; i < 30; ++i) NextFrame();
  EXPECT_TRUE(input.Touches().empty());
  EXPECT_EQ(input.PointerPosition(), Vec2(20, 90));
}

}  // namespace
}  // namespace tests
