#pragma once

#include <cmath>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <numbers>

namespace engine {

// All start as zero (the identity for Quat and Mat4). A Vec3 converts to a Vec2 by dropping z.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;

// Channels run from 0 to 1 but are stored unclamped.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

// An upright rectangle; y points up.
struct Rect {
  Vec2 min, max;

  static Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
  }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // Rectangles that merely touch do not overlap.
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

// Tests the lower bound first, so inverted bounds are no error.
constexpr float Clamp(float v, float low, float high) {
  return v < low ? low : v > high ? high : v;
}
constexpr int ClampInt(int v, int low, int high) { return v < low ? low : v > high ? high : v; }
constexpr float Clamp01(float v) { return Clamp(v, 0, 1); }
constexpr float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
// Never negative for a positive `count`; throws for 0.
int Modulo(int value, int count);

// Halves go to the even neighbour. Conversions to int saturate, and not-a-number gives 0.
float Round(float v);
int TruncateToInt(double v);
int RoundToInt(float v);
int FloorToInt(float v);
int CeilToInt(float v);
bool Approximately(float a, float b);

// Wraps into [0, length).
float Repeat(float v, float length);
float PingPong(float v, float length);
inline float NormalizeAngle(float degrees) { return Repeat(degrees, 360); }
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
// Whole degrees in [0, 360): rounded first and wrapped after, so that 359.6 reads as 0.
int RoundAngle(float degrees);

// Lerp clamps `t` and returns its ends exactly.
float Lerp(float a, float b, float t);
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Color Lerp(Color a, Color b, float t);
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
float LerpAngle(float a, float b, float t);
template <class T>
T LerpUnclamped(T a, T b, float t) {
  return a + (b - a) * t;
}
float InverseLerp(float a, float b, float v);
float SmoothStep(float a, float b, float t);
float MoveTowards(float from, float to, float step);
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float SquaredLength(Vec2 v) { return Dot(v, v); }
inline float SquaredLength(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
// The zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
inline Vec3 WithZ(Vec2 v, float z) { return {v.x, v.y, z}; }

// Degrees anticlockwise from the x axis, in (-180, 180].
float AngleOf(Vec2 direction);
Vec2 DirectionOf(float degrees);
float SignedAngle(Vec2 from, Vec2 to);

// Euler angles are degrees, applied about z, then x, then y. They read back in [0, 360), whole
// degrees exactly.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
inline Quat TurnZ(float degrees) { return FromEuler({0, 0, degrees}); }
Quat Inverse(Quat rotation);
float AngleBetween(Quat a, Quat b);

inline Vec3 Apply(const Mat4& m, Vec3 p) {
  const float* e = &m[0].x;
  return {e[0] * p.x + e[4] * p.y + e[8] * p.z + e[12],
          e[1] * p.x + e[5] * p.y + e[9] * p.z + e[13],
          e[2] * p.x + e[6] * p.y + e[10] * p.z + e[14]};
}
// The upright rectangle around a transformed one.
Rect Apply(const Mat4& m, const Rect& rect);

}  // namespace engine
