#pragma once

#include "engine/animation/tween.h"
#include "game/level/events/pz_event.h"
#include "game/prelude.h"

namespace game::kit {

// An endless idle motion: a pulse of scale or alpha, a drift, a pendulum swing or a spin.
// A Vec2 named minMax... is a range to draw from.
class PZWaver : public Component {
 public:
  static void Describe(Type<PZWaver>& type);

  void Play();
  // Ends the pulses, the drift and the swing where they are.
  void Stop();
  void ResetWaver();

  void RotateToDegree();
  // One full circle, at `angle` degrees a second.
  void RotateOnce(float angle);
  // Switching it on adds another spin to any that is running.
  void RotateFullCircle(bool on);
  void SetFullCircleRotation(float step);
  void StopFullRotateAt(float angle);
  void StopRotate();
  // Swings wider or faster, and eases back over the next swings.
  void UpdateRotate(float newAngle, float newSpeed, int returnSwingCount);

  level::PzEventSystem onEnable;
  float period = 1;  // seconds for each half of a loop, and for each swing
  bool playOnStart = true, playOnEnable = false, resetOnDisable = false;

  bool rotateFullCircle = false;
  float addAngle = 0;  // degrees a frame
  bool rotateToDegree = false;
  float degree = 0, rotationTime = 0;

  bool rotate = false;
  float pause = 0;
  float angleOffset = 45;
  bool randomPauseDuration = false, randomOffset = false;
  Vec2 minMaxPauseDuration, minMaxAngleOffset;

  bool usePosProp = false, randomPosition = false, positionX = false, positionY = false;
  Vec2 minMaxPosX, minMaxPosY, positionOffset;

  bool useScaleProp = false, scaleX = false, scaleY = false;
  Vec2 scale;

  bool alpha = false, alphaRandomPause = false;
  float alphaValue = 0.5f, alphaPause = 0;
  Vec2 minMaxAlphaPause;

  struct Easing {
    Tween ApplyTo(Tween tween) const { return custom ? tween.With(curve) : tween.With(ease); }

    Ease ease = Ease::EaseInOutSine;
    bool custom = false;
    Curve curve;
  };
  Easing rotateIn, rotateOut, positionIn, positionOut, scaleIn, scaleOut, alphaIn, alphaOut;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override { Stop(); }

  void PulseScale();
  void Drift();
  void EndDriftLoop();
  Vec3 RandomDrift() const;
  void PulseAlpha();
  void Swing();
  void EndSwing();
  Routine Spin(float step);
  Routine SpinUntil(float angle);

  Vec3 initialScale{1}, initialPosition;
  Quat initialRotation;
  Color initialColor;
  Tween scaleSequence, positionSequence, randomMove, alphaSequence, rotateTweener;
  RoutineHandle fullCircleRotation;
  bool waitStart = true;
  bool reset = false;

  bool back = false;             // the next swing goes to the negative side
  float rotateInitialValue = 0;  // the angle that it swings about
  float rotateUpdatedValue = 0, rotateUpdatedPeriod = 0;
  float rotateReturnValue = 0, rotateReturnPeriod = 0;  // their steps back to normal
};

}  // namespace game::kit
