#include "engine/animation/ease.h"

#include "engine/core/maths.h"

namespace engine {
namespace {

// Each family is given by its curve that eases in.
using Family = float (*)(float t);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kPull = 1.70158f;  // dips a tenth below the start
  return t * t * ((kPull + 1) * t - kPull);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Three hops and half of a fourth, each twice as long as the one before.
float Bounce(float t) {
  constexpr float kLength = 2.75f;
  float time = t * kLength;
  for (const float hop : {0.25f, 0.5f, 1.0f}) {
    if (time < hop) return time * (hop - time);
    time -= hop;
  }
  return time * (2 - time);
}

float Out(Family in, float t) { return 1 - in(1 - t); }
float InOut(Family in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Flash(float t) { return PingPong(3 * t, 1); }

// Swings about the end ever faster and ever less.
float Spring(float t) {
  const float swing = std::sin(t * kPi * (0.2f + 2.5f * Cubic(t))) * std::pow(1 - t, 2.2f);
  return (swing + t) * (1 + 1.2f * (1 - t));
}

// `place` counts through the families, each of which is listed as in, out and in-out.
float OfFamilies(std::initializer_list<Family> families, int place, float t) {
  const Family in = families.begin()[place / 3];
  return place % 3 == 0 ? in(t) : place % 3 == 1 ? Out(in, t) : InOut(in, t);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t >= 1) return 1;
  if (!(t > 0) || ease == Ease::Step) return 0;
  const auto after = [ease](Ease first) {
    return static_cast<int>(ease) - static_cast<int>(first);
  };
  if (ease < Ease::Linear) {
    return OfFamilies({Quad, Cubic, Quart, Quint, Sine, Expo, Circ}, after(Ease::EaseInQuad), t);
  }
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Spring) return Spring(t);
  if (ease < Ease::EaseInFlash) {
    return OfFamilies({Bounce, Back, Elastic}, after(Ease::EaseInBounce), t);
  }
  return ease < Ease::Flash ? OfFamilies({Quad}, after(Ease::EaseInFlash), Flash(t)) : Flash(t);
}

}  // namespace engine
