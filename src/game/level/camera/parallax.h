#pragma once

#include "game/level/interaction/interactable_object.h"

namespace engine {
class Camera;
class Label;
class Slider;
}  // namespace engine

namespace game::level {

// A layer of scenery that follows a share of the camera's movement and zoom, and so seems far away.
class ParallaxLayer : public Component {
 public:
  static void Describe(Type<ParallaxLayer>& type);

 private:
  void OnStart() override;
  void OnLateFrame() override;
  double SecondsToFrameWork() const override { return kNever; }  // follows the camera

  float xParallax = 0.2f;  // 0 stays with the room, 1 with the camera
  float yParallax = 0.2f;
  float sizeParallax = 0.2f;

  Ref<Camera> camera;
  float referenceSize = 6.2f;
};

// A layer that moves sideways by a share of the camera's movement.
class ParallaxMove : public Component {
 public:
  static void Describe(Type<ParallaxMove>& type);

  float speedCoefficient = 0;

 private:
  void OnStart() override { lastPosition = cameraTransform->Position(); }
  void OnFrame() override;
  double SecondsToFrameWork() const override { return kNever; }  // follows the camera

  Ref<Node> cameraTransform;
  Vec3 lastPosition;
};

// A surface whose drag moves a camera sideways, between limits.
class ParallaxCameraObject : public InteractableObject {
 public:
  static void Describe(Type<ParallaxCameraObject>& type);

  void MouseDown(Vec3 position) override;
  void MouseDrag(Vec3 position) override;

 private:
  Ref<Node> cameraTransform;
  float limitLeft = 0;
  float limitRight = 0;

  Vec3 mouseStartPosition;
  Vec3 objectStartPosition;
};

// A panel of sliders for tuning the speeds of ParallaxMove layers while the game runs.
class ParallaxEditor : public Component {
 public:
  static void Describe(Type<ParallaxEditor>& type);

  void ResetPositions();

 private:
  void OnStart() override;
  void ChangeValue(int index, float value);
  template <int index>
  void ChangeValueOf(float value) {
    ChangeValue(index, value);
  }

  List<Ref<Label>> texts;
  List<Ref<Slider>> sliders;
  List<Ref<ParallaxMove>> parallaxMove;
  List<Ref<Node>> layers;
  Ref<Node> cameraTrans;

  List<Vec3> layerPositions;
  Vec3 cameraPosition;
};

}  // namespace game::level
