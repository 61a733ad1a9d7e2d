/*
 * Does the wheel's arithmetic without keeping state: draws a field by weight, reads the field at
 * an angle, and picks and adjusts the braking.
 */
#include "game/economy/wheel/wheel_rules.h"

namespace game::economy {
namespace {

constexpr int kFieldDegrees = 360 / kWheelFields;
constexpr int kShortestRunOut = 5;  // fields
constexpr float kEdgeDegrees = 10;
constexpr float kEdgeNudge = 0.1f;

}  // namespace

int GetTargetRewardIndex(const List<float>& weights, float draw) {
  float sum = 0;
  int index = 0;
  // The last field is not tested, so it catches a draw that rounding leaves above the sum.
  for (; index < weights.Count() - 1; ++index) {
    sum += weights[index];
    if (sum >= draw) break;
  }
  return index % kWheelFields;
}

int GetRewardField(float angle, bool isPinInTheBottom) {
  return Modulo(TruncateToInt(angle) + (isPinInTheBottom ? 180 : 0), 360) / kFieldDegrees;
}

int DecelerationStep(int field, int target) {
  // From field 3 to field 6: 3 - 6 - 5 = -8, which gives step 0, a run of five fields down past 0
  // to 6.
  return Modulo(field - target - kShortestRunOut, kWheelFields);
}

float GetAdjustedDeceleration(float deceleration, float angle) {
  if (std::abs(angle) >= 360) return deceleration;
  const float intoField = Repeat(angle, kFieldDegrees);
  // The angle falls as the wheel turns, so from 40 degrees into a field weaker braking carries it
  // a little further, towards the middle.
  if (intoField > kFieldDegrees - kEdgeDegrees) return deceleration - kEdgeNudge;
  if (intoField > 0 && intoField < kEdgeDegrees) return deceleration + kEdgeNudge;
  return deceleration;
}

}  // namespace game::economy
