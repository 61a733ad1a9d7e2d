#pragma once

#include "game/prelude.h"

namespace game::level {

// A scene object and its transform are both a Node here.
ENUM(MultiType, Int, String, Bool, Float, Double, Color = 100, Vector2, Vector3, Vector4,
     Object = 200, SceneObject, Transform, Camera, Light, Collider, Renderer, Material, Texture);

// One argument of a call. Only the field that belongs to its `type` counts.
struct MultiArgument {
  static void Describe(Type<MultiArgument>& type);

  static MultiType MultiTypeOf(const Codec& valueType);
  static const Codec& TypeOf(MultiType kind);
  Value GetValue() const;

  std::string name;
  MultiType type = MultiType::Int;
  int intValue = 0;
  std::string string;
  bool boolValue = false;
  float floatValue = 0;
  double doubleValue = 0;
  Color color;
  Vec2 vector2;
  Vec3 vector3;
  Vec4 vector4;
  Ref<Object> object;
};

// A call that is looked up as it is made, by name and kinds of arguments. If there is no such
// operation, nothing happens.
struct MultiCallback {
  static void Describe(Type<MultiCallback>& type);

  // Starts an operation that is a routine, without waiting for it.
  void Invoke() const;
  // Waits for such a routine to end, and in any case for one more frame.
  Routine InvokeAndWait() const;

  Ref<Node> target;
  Ref<Object> component;
  std::string method;
  std::string fullMethodName;
  List<MultiArgument> arguments;
  bool isRoutine = false;
  bool waitForIt = false;
};

// Calls that are made all at once or, if any has `waitForIt`, one after another.
struct MultiEvent {
  static void Describe(Type<MultiEvent>& type);

  void Invoke() const;

  List<MultiCallback> callbacks;
};

// Runs the routines of multi-events that belong to no component.
class MultiEventHost : public Component {
 public:
  // Creates the host on first use.
  static Ref<MultiEventHost> Instance();

  static inline Ref<MultiEventHost> instance;
};

// Runs a multi-event when the button on its node is tapped.
class MultiButton : public Component {
 public:
  static void Describe(Type<MultiButton>& type);

  MultiEvent onClick;

 private:
  void OnCreate() override;
};

// The game has no text fields, so nothing raises these.
class MultiInputField : public Component {
 public:
  static void Describe(Type<MultiInputField>& type);

  MultiEvent onEndEdit;
  MultiEvent onValueChanged;
};

// Passes a name on to whatever the scene has bound to it.
class MultiEventController : public Component {
 public:
  using MyMultiEvent = CallbackList<std::string>;

  static void Describe(Type<MultiEventController>& type);

  void InvokeMultiEvent(std::string objName) { multiEvent(std::move(objName)); }

  static inline Ref<MultiEventController> instance;

  MyMultiEvent multiEvent;

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace game::level
