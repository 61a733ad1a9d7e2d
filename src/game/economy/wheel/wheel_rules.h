#pragma once

#include "game/prelude.h"

// The prize wheel's arithmetic. Angles are the wheel's own, in degrees.
namespace game::economy {

inline constexpr int kWheelFields = 8;

// The first field at which the running sum of the weights reaches `draw`.
int GetTargetRewardIndex(const List<float>& weights, float draw);
// The field under the pin.
int GetRewardField(float angle, bool isPinInTheBottom);
// Which entry of the deceleration table carries the wheel from one field to another; each entry
// lets it run one field further than the one before.
int DecelerationStep(int field, int target);
// Nudges a wheel that is near a field's edge, so that it comes to rest nearer a middle.
float GetAdjustedDeceleration(float deceleration, float angle);

}  // namespace game::economy
