/*
 * Shifts layers against the camera to suggest depth. ParallaxLayer sets its place and scale
 * outright from the camera's, while ParallaxMove adds a share of each camera movement to where it
 * already stands. ParallaxCameraObject drags a camera sideways between two limits, and
 * ParallaxEditor tunes the speeds of ParallaxMove with sliders.
 */
#include "game/level/camera/parallax.h"

#include "engine/graphics/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/level/interaction/interaction_controller.h"

namespace game::level {
namespace {

Vec3 StaticPoint(Vec3 screenPosition) {
  return InteractionController::instance->staticCamera->ScreenToWorld(screenPosition);
}

}  // namespace

void ParallaxLayer::Describe(Type<ParallaxLayer>& type) {
  type.Fields(FIELD(xParallax), FIELD(yParallax), FIELD(sizeParallax));
}

void ParallaxLayer::OnStart() {
  camera = Camera::Main();
  referenceSize = camera->size;
}

void ParallaxLayer::OnLateFrame() {
  const float scale = sizeParallax * (camera->size / referenceSize - 1) + 1;
  // Equals scaling the shifted layer about the camera's centre. With half the reference size,
  // sizeParallax 0.5 and xParallax 0.2, the scale is 0.75 and the share 0.25 + 0.15 = 0.4, so a
  // camera at x = 10 puts the layer at 4.
  const Vec2 share = 1 - scale + Vec2(xParallax, yParallax) * scale;
  node->SetLocalScale({scale, scale, node->LocalScale().z});
  node->SetPositionXY(Vec2(camera->node->Position()) * share);
}

void ParallaxMove::Describe(Type<ParallaxMove>& type) {
  type.Fields(FIELD(cameraTransform), FIELD(speedCoefficient));
}

void ParallaxMove::OnFrame() {
  const Vec3 position = cameraTransform->Position();
  const float moved = position.x - std::exchange(lastPosition, position).x;
  node->SetPosition(node->Position() + Vec3(speedCoefficient * moved, 0, 0));
}

void ParallaxCameraObject::Describe(Type<ParallaxCameraObject>& type) {
  type.Base<InteractableObject>().Fields(FIELD(cameraTransform), FIELD(limitLeft),
                                         FIELD(limitRight));
}

void ParallaxCameraObject::MouseDown(Vec3 position) {
  mouseStartPosition = StaticPoint(position);
  objectStartPosition = cameraTransform->Position();
}

void ParallaxCameraObject::MouseDrag(Vec3 position) {
  InteractableObject::MouseDrag(position);
  Vec3 place = objectStartPosition;
  // Worked out from the press and not from the last drag, so after passing a limit the camera
  // turns back only once the finger has returned to it.
  place.x = Clamp(place.x - (StaticPoint(position) - mouseStartPosition).x, limitLeft, limitRight);
  cameraTransform->SetPosition(place);
}

void ParallaxEditor::Describe(Type<ParallaxEditor>& type) {
  type.Fields(FIELD(texts), FIELD(sliders), FIELD(parallaxMove), FIELD(layers), FIELD(cameraTrans))
      .Operations(OPERATION(ResetPositions),
                  MakeOperation("ChangeValue0", &ParallaxEditor::ChangeValueOf<0>),
                  MakeOperation("ChangeValue1", &ParallaxEditor::ChangeValueOf<1>),
                  MakeOperation("ChangeValue2", &ParallaxEditor::ChangeValueOf<2>),
                  MakeOperation("ChangeValue3", &ParallaxEditor::ChangeValueOf<3>),
                  MakeOperation("ChangeValue4", &ParallaxEditor::ChangeValueOf<4>),
                  MakeOperation("ChangeValue5", &ParallaxEditor::ChangeValueOf<5>));
}

void ParallaxEditor::OnStart() {
  cameraPosition = cameraTrans->Position();
  for (int i = 0; i < parallaxMove.Count(); ++i) {
    // The lists run in step: index i must name the same layer in all of them, and none may be
    // shorter than parallaxMove.
    layerPositions.Add(layers[i]->Position());
    ChangeValue(i, parallaxMove[i]->speedCoefficient);
    sliders[i]->SetValue(parallaxMove[i]->speedCoefficient);
    // Added after SetValue, so that setting up the slider does not call this handler; ChangeValue
    // has already filled in the text.
    sliders[i]->onValueChanged.Add(this, [this, i](float value) { ChangeValue(i, value); });
  }
}

void ParallaxEditor::ChangeValue(int index, float value) {
  texts[index]->SetText(fmt::format("{:.2f}", value));
  parallaxMove[index]->speedCoefficient = value;
}

void ParallaxEditor::ResetPositions() {
  cameraTrans->SetPosition(cameraPosition);
  for (int i = 0; i < layerPositions.Count(); ++i) layers[i]->SetPosition(layerPositions[i]);
}

}  // namespace game::level
