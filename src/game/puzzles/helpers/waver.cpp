/*
 * Keeps a node in idle motion: pulsing scale and alpha, drifting position, and swinging or
 * spinning rotation. Play stops earlier tweens and starts each effect that is switched on. Scale,
 * position and alpha run as looped there-and-back tweens, while the swing is a chain in which each
 * finished swing schedules the next. Full circles are routines that step the angle each frame. The
 * pose saved at creation is what a reset returns to.
 */
#include "game/puzzles/helpers/waver.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/picture.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {
namespace {

// Its ends may come in either order.
float Draw(Vec2 range) { return Random().Float(range.x, range.y); }

}  // namespace

// In content an easing is three fields: scaleInEasing, customScaleInEasing,
// customScaleInEasingCurve.
#define EASING_FIELDS(member, Name)                                                          \
  FIELD_AS(#member "Easing", member.ease), FIELD_AS("custom" #Name "Easing", member.custom), \
      FIELD_AS("custom" #Name "EasingCurve", member.curve)

void PZWaver::Describe(Type<PZWaver>& type) {
  type.Fields(FIELD(onEnable), FIELD(period), FIELD(playOnStart), FIELD(playOnEnable),
              FIELD(resetOnDisable), FIELD(rotateFullCircle), FIELD(addAngle),
              FIELD(rotateToDegree), FIELD(degree), FIELD(rotationTime))
      .Fields(FIELD(rotate), FIELD(pause), FIELD(randomPauseDuration), FIELD(minMaxPauseDuration),
              FIELD(angleOffset), FIELD(randomOffset), FIELD(minMaxAngleOffset),
              EASING_FIELDS(rotateIn, RotateIn), EASING_FIELDS(rotateOut, RotateOut))
      .Fields(FIELD(usePosProp), FIELD(randomPosition), FIELD(minMaxPosX), FIELD(minMaxPosY),
              FIELD(positionX), FIELD(positionY), FIELD(positionOffset),
              EASING_FIELDS(positionIn, PositionIn), EASING_FIELDS(positionOut, PositionOut))
      .Fields(FIELD(useScaleProp), FIELD(scaleX), FIELD(scaleY), FIELD(scale),
              EASING_FIELDS(scaleIn, ScaleIn), EASING_FIELDS(scaleOut, ScaleOut))
      .Fields(FIELD(alpha), FIELD(alphaValue), FIELD(alphaPause), FIELD(alphaRandomPause),
              FIELD(minMaxAlphaPause), EASING_FIELDS(alphaIn, AlphaIn),
              EASING_FIELDS(alphaOut, AlphaOut))
      .Operations(OPERATION(Play), OPERATION(Stop), OPERATION(ResetWaver),
                  OPERATION(RotateToDegree), OPERATION(RotateOnce), OPERATION(RotateFullCircle),
                  OPERATION(SetFullCircleRotation), OPERATION(StopFullRotateAt),
                  OPERATION(StopRotate), OPERATION(UpdateRotate));
}

void PZWaver::OnCreate() {
  // Saved at creation, before enabling or Play can alter the node, because ResetWaver restores
  // these values.
  initialScale = node->LocalScale();
  initialPosition = node->LocalPosition();
  initialRotation = node->LocalRotation();
  if (const auto sprite = node->Get<Sprite>()) initialColor = sprite->color;
}

void PZWaver::OnEnable() {
  onEnable.InvokeEvents();
  // While waitStart is set, enabling fires the events but doesn't play. OnStart clears it, leaving
  // the first play to playOnStart.
  if (!waitStart && playOnEnable) Play();
}

void PZWaver::OnStart() {
  if (playOnStart) Play();
  waitStart = false;
}

void PZWaver::OnDisable() {
  if (resetOnDisable) ResetWaver();
}

// Tweens outlive deactivation, so those of an earlier Play must not be left running unowned.
void PZWaver::Play() {
  Stop();
  if (scaleX || scaleY) PulseScale();
  if (positionX || positionY) Drift();
  // Only one kind of rotation starts: full circle before rotateToDegree before swinging.
  if (rotateFullCircle) {
    fullCircleRotation = Start(Spin(addAngle));
  } else if (rotateToDegree) {
    RotateToDegree();
  } else if (rotate) {
    // The present angle becomes the centre of the swing, and the working period and offset return
    // to content's values, dropping what UpdateRotate left in them.
    rotateInitialValue = node->LocalAngle();
    rotateUpdatedPeriod = period;
    rotateUpdatedValue = angleOffset;
    Swing();
  }
  if (alpha) PulseAlpha();
}

void PZWaver::Stop() {
  for (const Tween& tween : {scaleSequence, positionSequence, randomMove, alphaSequence})
    tween.Kill();
  StopRotate();
}

void PZWaver::StopRotate() {
  rotateTweener.Kill();
  // During a pause no tween is running and the next Swing is only scheduled, so killing the tween
  // alone would let the swinging resume.
  Cancel(&PZWaver::Swing);
}

void PZWaver::ResetWaver() {
  reset = true;
  // Stopping comes first, or live tweens would write over the restored values.
  Stop();
  if (usePosProp) node->SetLocalPosition(initialPosition);
  if (rotate || rotateToDegree || rotateFullCircle) node->SetLocalRotation(initialRotation);
  if (const auto sprite = node->Get<Sprite>(); sprite && alpha) sprite->color = initialColor;
  if (useScaleProp) node->SetLocalScale(initialScale);
}

void PZWaver::PulseScale() {
  const Vec3 from = node->LocalScale();
  // An axis that is switched off keeps its size: from (1, 1) with scale (2, 3) and only scaleX on,
  // the target is (2, 1).
  const Vec3 to{scaleX ? scale.x : from.x, scaleY ? scale.y : from.y, from.z};
  // Ends where it began, so the loop has no jump. Each half takes a whole period, so a period of
  // 0.5 makes a loop of 1 second.
  scaleSequence = TweenSequence({scaleIn.ApplyTo(TweenScale(node, to, period)),
                                 scaleOut.ApplyTo(TweenScale(node, from, period))})
                      .Looped();
}

void PZWaver::Drift() {
  const Vec3 from = node->LocalPosition();
  const Vec3 offset{positionX ? positionOffset.x : 0, positionY ? positionOffset.y : 0, 0};
  // Drawn once for the looped sequence; the draws made at the end of each loop go to randomMove
  // instead.
  const Vec3 to = from + offset + RandomDrift();
  positionSequence = TweenSequence({positionIn.ApplyTo(TweenLocalMove(node, to, period)),
                                    positionOut.ApplyTo(TweenLocalMove(node, from, period))})
                         .Looped()
                         .OnLoop(this, &PZWaver::EndDriftLoop);
}

void PZWaver::EndDriftLoop() {
  if (reset) return node->SetLocalPosition(initialPosition);
  // Measured from initialPosition, not from where the node is, so successive draws don't add up
  // and carry it away.
  if (randomPosition) randomMove = TweenLocalMove(node, initialPosition + RandomDrift(), period);
}

Vec3 PZWaver::RandomDrift() const {
  return randomPosition ? Vec3{Draw(minMaxPosX), Draw(minMaxPosY), 0} : Vec3();
}

void PZWaver::PulseAlpha() {
  const auto sprite = node->Get<Sprite>();
  const auto picture = node->Get<Picture>();
  // Either component will do; with neither there is no color to pulse.
  if (!sprite && !picture) return;
  Color& color = picture ? picture->color : sprite->color;
  const Color from = sprite ? sprite->color : color;
  const float delay = alphaRandomPause ? Draw(minMaxAlphaPause) : alphaPause;
  alphaSequence =
      TweenSequence({alphaIn.ApplyTo(TweenColor(*this, color, from.WithAlpha(alphaValue), period)),
                     alphaOut.ApplyTo(TweenColor(*this, color, from, period))})
          .Looped()
          .Delayed(std::max(delay, 0.0f));
}

void PZWaver::Swing() {
  // angleOffset takes the draw too, so that EndSwing finds the working value already at its goal
  // and leaves it alone.
  if (randomOffset) rotateUpdatedValue = angleOffset = Draw(minMaxAngleOffset);
  // Clears a running swing or a scheduled one, so that a call from UpdateRotate during a pause
  // doesn't leave two chains going.
  StopRotate();
  // With a centre of 10 and an offset of 15 the node swings between 25 and -5.
  const float angle = rotateInitialValue + (back ? -rotateUpdatedValue : rotateUpdatedValue);
  rotateTweener = (back ? rotateOut : rotateIn)
                      .ApplyTo(TweenLocalAngle(node, angle, rotateUpdatedPeriod))
                      .OnDone(this, &PZWaver::EndSwing);
}

void PZWaver::EndSwing() {
  // Brings the amplitude and period set by UpdateRotate back to normal one step per swing;
  // MoveTowards stops at the goal instead of passing it.
  rotateUpdatedValue = MoveTowards(rotateUpdatedValue, angleOffset, rotateReturnValue);
  rotateUpdatedPeriod = MoveTowards(rotateUpdatedPeriod, period, rotateReturnPeriod);
  back = !back;
  const float wait = randomPauseDuration ? Draw(minMaxPauseDuration) : pause;
  wait > 0 ? After(wait, &PZWaver::Swing) : Swing();
}

void PZWaver::UpdateRotate(float newAngle, float newSpeed, int returnSwingCount) {
  // At least one swing, since the count is a divisor.
  const float swings = float(std::max(returnSwingCount, 1));
  rotateUpdatedValue = newAngle;
  // newSpeed is a duration, so larger is slower. The first swing gets only the part that the
  // interrupted one had left: at progress 0.75 a newSpeed of 2 gives 0.5.
  rotateUpdatedPeriod = (1 - rotateTweener.Progress()) * newSpeed;
  // With angleOffset 10, newAngle 40 and 3 swings the step is 10, so the swings reach 40, 30, 20
  // and then 10.
  rotateReturnValue = std::abs(angleOffset - newAngle) / swings;
  rotateReturnPeriod = std::abs(period - newSpeed) / swings;
  Swing();
  // Set after Swing has used the shortened period, so that the later swings ease back from the
  // full newSpeed.
  rotateUpdatedPeriod = newSpeed;
}

void PZWaver::RotateToDegree() {
  Start(Animate(rotationTime, [this, from = node->LocalRotation(), to = TurnZ(degree)](float t) {
    node->SetRotation(Slerp(from, to, t));
  }));
}

void PZWaver::RotateOnce(float angle) {
  if (angle == 0) return;
  // `angle` acts as degrees per second for one whole turn: 90 takes 4 seconds, and -180 takes 2
  // the other way. Zero is turned away above because it divides here. The last step restores the
  // starting rotation exactly.
  Start(Animate(std::abs(360 / angle), [this, angle, from = node->LocalRotation()](float t) {
    node->SetLocalRotation(t < 1 ? from * TurnZ(Sign(angle) * 360 * t) : from);
  }));
}

void PZWaver::RotateFullCircle(bool on) {
  // Switching off needs no stop: Spin checks this flag each frame and ends by itself.
  rotateFullCircle = on;
  if (on) fullCircleRotation = Start(Spin(addAngle));
}

void PZWaver::SetFullCircleRotation(float step) {
  // The old Spin has to end first, or both steps would be added in each frame.
  fullCircleRotation.Stop();
  addAngle = step;
  fullCircleRotation = Start(Spin(step));
}

Routine PZWaver::Spin(float step) {
  while (rotateFullCircle) {
    // The step is added once a frame, so it is in degrees per frame.
    node->SetLocalEuler(node->LocalEuler() + Vec3(0, 0, step));
    co_await NextFrame();
  }
}

void PZWaver::StopFullRotateAt(float angle) {
  // Spin would go on adding its step while SpinUntil tries to settle on the angle.
  fullCircleRotation.Stop();
  Start(SpinUntil(NormalizeAngle(angle)));
}

// A step that does not divide the way would pass the angle for ever, so the step that reaches or
// passes it ends on it.
Routine PZWaver::SpinUntil(float angle) {
  for (float z = NormalizeAngle(Round(node->Angle())); z != angle;) {
    // The way left is measured in the direction of turning. From 30 to 70 with a step of 15, z
    // goes 45, 60, and then, with 10 left, straight to 70. Assigning `angle` itself lets the
    // loop's exact comparison end it.
    const float left = NormalizeAngle(addAngle >= 0 ? angle - z : z - angle);
    z = addAngle != 0 && std::abs(addAngle) >= left ? angle : NormalizeAngle(z + addAngle);
    node->SetAngle(z);
    co_await NextFrame();
  }
}

}  // namespace game::kit
