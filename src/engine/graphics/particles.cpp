/*
 * Moves, emits and draws short-lived images in the node's space. Play starts an emission with a
 * burst, and OnLateFrame then ages the living particles before it adds those that the rate has
 * earned, so new ones start at age 0. Emission and life end separately: after Stop the remaining
 * particles play out, while disabling clears them at once.
 */
#include "engine/graphics/particles.h"

#include "engine/graphics/painter.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;

}  // namespace

void Particles::Describe(Type<Particles>& type) {
  type.Base<Renderer>()
      .Fields(FIELD(image), FIELD(playOnEnable), FIELD(loop), FIELD(destroyWhenDone),
              FIELD(duration), FIELD(burst), FIELD(rate), FIELD(direction), FIELD(spread),
              FIELD(area), FIELD(lifetime), FIELD(speed), FIELD(size), FIELD(spin), FIELD(gravity),
              FIELD(endScale), FIELD(color), FIELD(endColor))
      .Operations(OPERATION(Play), OPERATION(Stop), OPERATION(Clear));
}

void Particles::Play() {
  // A copy that plays on being enabled, and is then told to, bursts once.
  if (emitting && elapsed == 0) return;
  // Particles under way keep the running sequence; only an empty system is seeded anew.
  if (particles.empty()) random = RandomSource(Serial() + World::Current().clock.frame);
  emitting = true;
  elapsed = owed = 0;
  Emit(burst);
}

void Particles::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Play();
}

void Particles::OnDisable() {
  Renderer::OnDisable();
  Stop();
  Clear();
}

void Particles::OnLateFrame() {
  if (!IsPlaying()) return;
  Age(DeltaTime());
  if (emitting) RunEmission(DeltaTime());
  // Checked last, after ageing and emission have settled whether anything is left.
  if (destroyWhenDone && !IsPlaying()) node->Destroy();
}

void Particles::Age(float seconds) {
  for (Particle& particle : particles) {
    particle.age += seconds;
    // Velocity changes first, so the new speed already moves the particle in this frame.
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  particles.RemoveIf([](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::RunEmission(float seconds) {
  // A rate of 10 over 0.25 seconds earns 2.5: two are emitted now and 0.5 is carried over.
  owed += rate * seconds;
  const int due = FloorToInt(owed);
  owed -= static_cast<float>(due);
  Emit(due);

  elapsed += seconds;
  if (elapsed < duration) return;
  elapsed = 0;
  emitting = loop;
  if (loop) Emit(burst);
}

void Particles::Emit(int count) {
  const auto within = [this](Vec2 range) { return random.Float(range.x, range.y); };
  const auto around = [this](float extent) { return random.Float(-extent / 2, extent / 2); };
  // At the limit the rest of the count is dropped, not postponed.
  for (int i = 0; i < count && Count() < kMostParticles; ++i) {
    const Vec2 heading = DirectionOf(direction + around(spread));
    particles.Add({.position{around(area.x), around(area.y)},
                   .velocity = heading * within(speed),
                   .size = within(size),
                   .angle = spin == Vec2() ? 0 : around(360),
                   .spin = within(spin),
                   .age = 0,
                   .lifetime = within(lifetime)});
  }
}

void Particles::Draw(Painter& painter) {
  const Texture* texture = image ? image->GetTexture() : nullptr;
  // Height over width, as `size` is a width: 0.2 with a 100 by 50 image draws 0.2 by 0.1.
  const float tallness = image ? image->Size().y / image->Size().x : 1;
  for (const Particle& particle : particles) {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const Color tint = color * Lerp(Color::White(), endColor, life);
    // Half the current width, turned by the angle; `up` is perpendicular to it.
    const Vec2 right = DirectionOf(particle.angle) * (particle.size * Lerp(1, endScale, life) / 2);
    const Vec2 up = Vec2(-right.y, right.x) * tallness;
    painter.DrawQuad(texture, {{{particle.position - right - up, {0, 1}, tint},
                                {particle.position + right - up, {1, 1}, tint},
                                {particle.position + right + up, {1, 0}, tint},
                                {particle.position - right + up, {0, 0}, tint}}});
  }
}

}  // namespace engine
