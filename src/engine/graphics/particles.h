#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"

namespace engine {

// Sparks, dust and confetti: small images thrown out from the node, in its own space.
// A Vec2 that is called a range holds the least and the most, and each particle draws its own.
class Particles : public Renderer {
 public:
  static void Describe(Type<Particles>& type);

  // Emits from the start; particles that are under way go on.
  void Play();
  // Ends the emission only.
  void Stop() { emitting = false; }
  void Clear() { particles.clear(); }
  // Emitting, or with particles still alive.
  bool IsPlaying() const { return emitting || !particles.empty(); }
  int Count() const { return particles.Count(); }

  void Draw(Painter& painter) override;

  Ref<Image> image;  // none gives squares
  bool playOnEnable = true;
  bool loop = false;
  bool destroyWhenDone = false;  // the node, once the last particle has gone
  float duration = 1;            // seconds of emission
  int burst = 0;                 // particles at the start of each emission
  float rate = 10;               // particles a second

  float direction = 90;  // degrees from the x axis
  float spread = 360;    // degrees, around the direction
  Vec2 area;             // the size of the box in which they appear
  Vec2 lifetime{1};      // range, seconds
  Vec2 speed{1};         // range, units a second
  Vec2 size{0.2f};       // range of widths, units
  Vec2 spin;             // range, degrees a second
  Vec2 gravity;          // units a second squared
  float endScale = 1;    // of the size, at the end of a life
  Color color;
  Color endColor{1, 1, 1, 0};  // multiplies `color` at the end of a life

 private:
  struct Particle {
    Vec2 position, velocity;
    float size, angle, spin;
    float age, lifetime;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  double SecondsToFrameWork() const override { return IsPlaying() ? 0 : kNever; }
  void Age(float seconds);
  void RunEmission(float seconds);
  void Emit(int count);

  List<Particle> particles;
  RandomSource random;  // its own, so that effects do not change the game's draws
  bool emitting = false;
  float elapsed = 0;
  float owed = 0;  // the fraction of a particle that the rate has earned
};

}  // namespace engine
