#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class Skeleton;
class Sprite;
}  // namespace engine

namespace game::shell {

// Sits on a corner of a sprite, and records for its author how far that corner has strayed.
class WorldPointTracker : public Component {
 public:
  NESTED_ENUM(Corner, top_right, top_left, bot_right, bot_left);

  static void Describe(Type<WorldPointTracker>& type);

 private:
  void OnStart() override;
  void OnFrame() override;
  Vec3 TrackedPoint() const;

  Ref<Sprite> sprite;
  Corner corner = Corner::top_right;
  Vec3 startPosition, worldPosition, maxMovement, minMovement;
};

// Lets content change the box collider on its node, with a text such as "2.5,1".
class SetBoxColliderOffsetOrSize : public Component {
 public:
  static void Describe(Type<SetBoxColliderOffsetOrSize>& type);

  void SetBoxColliderOffset(std::string_view pos);
  void SetBoxColliderSize(std::string_view pos);
};

// Makes the box collider on its node cover that node's interface rectangle.
class BoxColliderSizeRectangle : public Component {
  void OnStart() override;
};

// Holds a node at the angle of what a slot of its skeleton showed at the start.
class AttachToSpineCustom : public Component {
 public:
  static void Describe(Type<AttachToSpineCustom>& type);

 private:
  void OnStart() override;
  void OnFrame() override;

  std::string bone;  // nothing turns unless the skeleton has a bone of this name
  std::string slotName;
  Ref<Node> target;
  std::optional<float> originalAngle;
};

// Sets the pace of a lamp's animations.
class LampSpeedController : public Component {
 public:
  static void Describe(Type<LampSpeedController>& type);

 private:
  void OnCreate() override;

  float timeScale = 1;
  Ref<Animator> animator;
  List<Ref<Skeleton>> skeletonAnimation;
};

// Destroys its node after a while.
class AutoDestroyProp : public Component {
 public:
  static void Describe(Type<AutoDestroyProp>& type) { type.Fields(FIELD(destroyAfterSeconds)); }

 private:
  void OnStart() override { node->Destroy(destroyAfterSeconds); }

  float destroyAfterSeconds = 2;
};

// Turns its node by a degree each frame.
class Spinner : public Component {
  void OnFrame() override { node->Turn(1); }
};

}  // namespace game::shell
