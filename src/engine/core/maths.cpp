/*
 * Supplies the arithmetic for rounding, wrapping, blending, angles and rotations. Angles are
 * passed in and out in degrees and turned into radians only for the trigonometry. The conversions
 * to int share TruncateToInt, vectors share the templates at the top, and the angles read from
 * quaternions go through TidyDegrees.
 */
#include "engine/core/maths.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/object.h"

namespace engine {
namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

template <class T>
T Blend(T a, T b, float t) {
  // The ends return a or b itself, free of rounding error.
  return t <= 0 ? a : t >= 1 ? b : LerpUnclamped(a, b, t);
}

template <class T>
T Approach(T from, T to, float step) {
  const float distance = Distance(from, to);
  // The test for zero matters with a negative step, where the first test fails and the division
  // would be by zero.
  return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

template <class T>
T Unit(T v) {
  const float length = Length(v);
  // A vector too short to have a reliable direction becomes zero.
  return length > 1e-5f ? v / length : T(0);
}

// Removes the noise that a round trip through a quaternion of floats leaves on a whole degree.
float TidyDegrees(double radians) {
  const double degrees = radians * kDegreesPerRadian;
  const double whole = std::nearbyint(degrees);
  // With a margin of 2e-4, 89.9999 becomes 90 while 89.999 stays as it is.
  return NormalizeAngle(static_cast<float>(std::abs(degrees - whole) < 2e-4 ? whole : degrees));
}

}  // namespace

int Modulo(int value, int count) {
  if (count == 0) throw Fault("modulo by zero");
  const long rest = static_cast<long>(value) % count;
  // The remainder takes the sign of `value`, so a negative one is shifted up: -1 with a count of 5
  // gives 4.
  return static_cast<int>(rest < 0 ? rest + count : rest);
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float Round(float v) { return std::nearbyint(v); }

int TruncateToInt(double v) {
  using Limits = std::numeric_limits<int>;
  // Casting NaN or a number outside int's range is undefined, so NaN gives 0 and 3e9 gives
  // 2147483647.
  return std::isnan(v) ? 0 : static_cast<int>(std::clamp<double>(v, Limits::min(), Limits::max()));
}

int RoundToInt(float v) { return TruncateToInt(Round(v)); }
int FloorToInt(float v) { return TruncateToInt(std::floor(v)); }
int CeilToInt(float v) { return TruncateToInt(std::ceil(v)); }

bool Approximately(float a, float b) {
  // The tolerance is relative, so next to 0 only 0 itself passes: 0 and 1e-9 differ.
  return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float v, float length) {
  if (length <= 0) return 0;
  const float wrapped = v - std::floor(v / length) * length;
  // Rounding can lift a tiny negative `v` to exactly `length`, which must wrap to 0. In the plain
  // case, -1 with a length of 3 gives 2.
  return wrapped > 0 && wrapped < length ? wrapped : 0;
}

// Rises to `length` and falls back over twice that distance: 5 with a length of 3 gives 3 - |5 -
// 3| = 1.
float PingPong(float v, float length) { return length - std::abs(Repeat(v, length * 2) - length); }

float DeltaAngle(float from, float to) {
  const float delta = NormalizeAngle(to - from);
  // Takes the short way round: a turn of 340 becomes -20.
  return delta > 180 ? delta - 360 : delta;
}

// Wraps after rounding, so that 359.6 gives 0 and not 360.
int RoundAngle(float degrees) { return Modulo(RoundToInt(degrees), 360); }

float Lerp(float a, float b, float t) { return Blend(a, b, t); }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Blend(a, b, t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Blend(a, b, t); }

Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Lerp(Quat a, Quat b, float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? a : b;
  // b and -b are the same rotation, and the sign nearer to a gives the shorter turn. The weighted
  // sum is shorter than a unit quaternion, hence the normalizing.
  return glm::normalize(a * (1 - t) + (glm::dot(a, b) < 0 ? -b : b) * t);
}

Quat Slerp(Quat a, Quat b, float t) { return t <= 0 ? a : t >= 1 ? b : glm::slerp(a, b, t); }
// The sum is not wrapped again, so it can leave the range of one turn.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
// Equal ends would divide by zero. Falling ranges work too: from 10 to 0, a value of 2.5 gives
// 0.75.
float InverseLerp(float a, float b, float v) { return a == b ? 0 : Clamp01((v - a) / (b - a)); }

float SmoothStep(float a, float b, float t) {
  t = Clamp01(t);
  return Lerp(a, b, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) { return Approach(from, to, step); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float step) { return Approach(from, to, step); }
Vec2 Normalized(Vec2 v) { return Unit(v); }
Vec3 Normalized(Vec3 v) { return Unit(v); }

float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }
Vec2 DirectionOf(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
// Dot and cross are the cosine and sine of the angle, both scaled by the two lengths, so the
// inputs need no normalizing.
float SignedAngle(Vec2 from, Vec2 to) { return AngleOf({Dot(from, to), Cross(from, to)}); }

Quat FromEuler(Vec3 degrees) {
  const glm::dvec3 radians = glm::dvec3(degrees) / kDegreesPerRadian;
  // The rightmost factor acts first: the turn is about z, then x, then y. ToEuler relies on this
  // order.
  return Quat(glm::angleAxis(radians.y, glm::dvec3(0, 1, 0)) *
              glm::angleAxis(radians.x, glm::dvec3(1, 0, 0)) *
              glm::angleAxis(radians.z, glm::dvec3(0, 0, 1)));
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // m is indexed by column, then row. These two entries are cos x times sin z and cos z, so their
  // hypotenuse is cos x without its sign.
  const double cosX = std::hypot(m[0][1], m[1][1]);
  const float x = TidyDegrees(std::atan2(-m[2][1], cosX));
  // Looking straight along y, the turns about y and z are one and the same.
  if (cosX < 1e-6) return {x, TidyDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {x, TidyDegrees(std::atan2(m[2][0], m[2][2])), TidyDegrees(std::atan2(m[0][1], m[1][1]))};
}

// The conjugate is the inverse only for a quaternion of unit length.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

float AngleBetween(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // The absolute value picks the shorter of the two turns, so the angle is at most 180. atan2
  // stays accurate for tiny angles, where an arccosine would not.
  return TidyDegrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Rect Apply(const Mat4& m, const Rect& rect) {
  const Vec2 half = rect.Size() / 2.0f;
  // Adding the absolute reach of both half axes gives the upright box around the turned rectangle:
  // a unit square turned by 45 degrees reaches about 0.707 each way.
  const Vec2 reach = glm::abs(Vec2(m[0]) * half.x) + glm::abs(Vec2(m[1]) * half.y);
  return Rect::Around(Apply(m, WithZ(rect.Centre(), 0)), reach * 2.0f);
}

}  // namespace engine
