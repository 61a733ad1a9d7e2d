/*
 * Works out the side insets that keep the interface clear of notches. Old systems get a fixed
 * guess, wide screens a value computed from their shape, and the rest rely on the reported safe
 * area. Results are in units of the reference width, not in pixels.
 */
#include "game/shell/hub/notches.h"

#include "game/shell/visual/screen_fitting.h"

namespace game::shell {
namespace {

// The phone for which the insets were measured.
constexpr float kReferenceWidth = 2688;
constexpr float kReferenceHeight = 1242;

constexpr int kLastLevelWithoutSafeArea = 27;
constexpr float kGuessedNotch = 112;
constexpr float kWideScreenMargin = 20;

bool IsOldAndBig(float aspect, int systemLevel) {
  Log("getSDKInt: {}", systemLevel);
  return systemLevel <= kLastLevelWithoutSafeArea && aspect > 2.0f;
}

bool IsNewAndWide(float aspect) { return aspect > 2.1f; }

Edges Sides(float left, float right) { return {.left = left, .right = right}; }

}  // namespace

std::optional<Edges> NotchInsets(Vec2 screen, Rect safeArea, int systemLevel) {
  // The interface lies between the side bars, so what they take is not inset again.
  const float aspect = std::min(screen.x / screen.y, kWidestAspect);
  const float aspectX = screen.x / kReferenceWidth;
  Log("screen w - {} h - {}", screen.x, screen.y);
  Log("safe area: {} to {}", safeArea.min.x, safeArea.max.x);
  Log("aspectX: {}", aspectX);

  // Tested first, so a tall phone on an old system gets the fixed guess even where the wide rule
  // would also match.
  if (IsOldAndBig(aspect, systemLevel)) {
    Log("Made for android phones before Android P who may have notches");
    return Sides(kGuessedNotch, kGuessedNotch);
  }
  if (IsNewAndWide(aspect)) {
    // Half of the width beyond the reference, at reference height, plus the margin: an aspect of
    // 2.2 gives (2732.4 - 2688) / 2 + 20 = 42.2.
    const float inset = (aspect * kReferenceHeight - kReferenceWidth) / 2 + kWideScreenMargin;
    Log("IsNewAndWide: {}", inset);
    return Sides(inset, inset);
  }
  if (safeArea.Size().x == screen.x) return std::nullopt;
  Log("offsetLeft: {}", safeArea.min.x / aspectX);
  // On a screen 1344 pixels wide aspectX is 0.5, so a safe area that starts at pixel 50 gives a
  // left inset of 100.
  return Sides(safeArea.min.x / aspectX, (screen.x - safeArea.max.x) / aspectX);
}

}  // namespace game::shell
