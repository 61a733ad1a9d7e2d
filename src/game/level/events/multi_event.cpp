/*
 * Makes calls that content has written down as data: a component, an operation's name and a list
 * of typed arguments. Each call looks its operation up anew, turns the arguments into values and
 * calls it; what comes back is a routine to start, or an empty one. A multi-event makes its calls
 * in one go or, if any is to be waited for, runs them in turn as one routine on a shared host. The
 * table of kinds ties an argument's tag to its C++ type and so decides what counts as a match.
 */
#include "game/level/events/multi_event.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"

namespace game::level {
namespace {

struct Kind {
  MultiType kind;
  // Compared by address, so this relies on CodecOf giving the same object for a type each time.
  const Codec& valueType;
};

// Every kind that is not listed stands for any object.
const std::vector<Kind>& Kinds() {
  // SceneObject and Transform share a value type, and a search by value type stops at the first
  // row, so Ref<Node> reads back as SceneObject.
  static const std::vector<Kind> kinds = {
      {MultiType::Int, CodecOf<int>()},
      {MultiType::String, CodecOf<std::string>()},
      {MultiType::Bool, CodecOf<bool>()},
      {MultiType::Float, CodecOf<float>()},
      {MultiType::Double, CodecOf<double>()},
      {MultiType::Color, CodecOf<Color>()},
      {MultiType::Vector2, CodecOf<Vec2>()},
      {MultiType::Vector3, CodecOf<Vec3>()},
      {MultiType::Vector4, CodecOf<Vec4>()},
      {MultiType::SceneObject, CodecOf<Ref<Node>>()},
      {MultiType::Transform, CodecOf<Ref<Node>>()},
      {MultiType::Camera, CodecOf<Ref<Camera>>()},
      {MultiType::Collider, CodecOf<Ref<Collider>>()},
      {MultiType::Renderer, CodecOf<Ref<Renderer>>()},
      {MultiType::Material, CodecOf<Ref<Material>>()},
      {MultiType::Texture, CodecOf<Ref<Image>>()},
  };
  return kinds;
}

bool HasExactType(const MultiArgument& argument, const Codec* parameter) {
  return parameter == &MultiArgument::TypeOf(argument.type);
}

// Both sides go through the same table, so kinds that share a value type agree: a Transform
// argument becomes Ref<Node> and then SceneObject, as does a Ref<Node> parameter. Types without a
// row become Object, so an Object argument fits any of them.
bool HasSameKind(const MultiArgument& argument, const Codec* parameter) {
  return MultiArgument::MultiTypeOf(*parameter) ==
         MultiArgument::MultiTypeOf(MultiArgument::TypeOf(argument.type));
}

bool Matches(const MultiCallback& callback, const Operation& operation,
             bool (*fits)(const MultiArgument&, const Codec*)) {
  // With both ends given, std::equal also fails when the counts differ, so a call must supply
  // every parameter.
  return operation.name == callback.method &&
         std::equal(callback.arguments.begin(), callback.arguments.end(),
                    operation.parameters.begin(), operation.parameters.end(), fits);
}

const Operation* FindOperation(const MultiCallback& callback) {
  if (!callback.component) return nullptr;
  const TypeInfo& type = callback.component->GetType();
  // The exact pass covers all operations before the looser one starts. With overloads for
  // Ref<Component> and Ref<Object>, an Object argument picks the second, whichever is listed
  // first.
  for (const auto fits : {HasExactType, HasSameKind}) {
    for (const Operation* operation : type.AllOperations()) {
      if (Matches(callback, *operation, fits)) return operation;
    }
  }
  for (const auto& [receiver, operation] : World::Current().registry.Extensions()) {
    const bool isProperBase = receiver != &type && type.IsA(*receiver);
    if (isProperBase && Matches(callback, operation, HasSameKind)) return &operation;
  }
  return nullptr;
}

// Gives the operation's routine, not yet started, if it is one.
Routine Call(const MultiCallback& callback) {
  const Operation* operation = FindOperation(callback);
  if (!operation) return {};
  List<Value> values;
  for (const MultiArgument& argument : callback.arguments) values.Add(argument.GetValue());
  return operation->Call(*callback.component, values);
}

// Takes the callback by value, since a coroutine keeps its parameters but not what a reference
// points to, and the caller's record may be gone before the wait ends.
Routine CallAndWait(MultiCallback callback) {
  if (Routine routine = Call(callback)) {
    Ref<Component> host = callback.component.As<Component>();
    if (!host) host = MultiEventHost::Instance();
    const RoutineHandle started = host->Start(std::move(routine));
    co_await started;
  }
  co_await NextFrame();
}

Routine CallInTurn(List<MultiCallback> callbacks) {
  // One flagged call makes the whole list wait: even plain calls are then a frame apart, because
  // each wait ends with NextFrame.
  for (const MultiCallback& callback : callbacks) co_await callback.InvokeAndWait();
}

}  // namespace

void MultiArgument::Describe(Type<MultiArgument>& type) {
  type.Fields(FIELD(name), FIELD(type), FIELD_AS("int", intValue), FIELD(string),
              FIELD_AS("bool", boolValue), FIELD_AS("float", floatValue),
              FIELD_AS("double", doubleValue), FIELD(color), FIELD(vector2), FIELD(vector3),
              FIELD(vector4), FIELD(object));
}

MultiType MultiArgument::MultiTypeOf(const Codec& valueType) {
  for (const Kind& each : Kinds()) {
    if (&each.valueType == &valueType) return each.kind;
  }
  return MultiType::Object;
}

const Codec& MultiArgument::TypeOf(MultiType kind) {
  for (const Kind& each : Kinds()) {
    if (each.kind == kind) return each.valueType;
  }
  return CodecOf<Ref<Object>>();
}

Value MultiArgument::GetValue() const {
  switch (type) {
    case MultiType::Int:
      return Value::Of(intValue);
    case MultiType::String:
      return Value::Of(string);
    case MultiType::Bool:
      return Value::Of(boolValue);
    case MultiType::Float:
      return Value::Of(floatValue);
    case MultiType::Double:
      return Value::Of(doubleValue);
    case MultiType::Color:
      return Value::Of(color);
    case MultiType::Vector2:
      return Value::Of(vector2);
    case MultiType::Vector3:
      return Value::Of(vector3);
    case MultiType::Vector4:
      return Value::Of(vector4);
    default:
      return Value::Of(object);
  }
}

void MultiCallback::Describe(Type<MultiCallback>& type) {
  type.Fields(FIELD(target), FIELD(component), FIELD(method), FIELD(fullMethodName),
              FIELD(arguments), FIELD(isRoutine), FIELD(waitForIt));
}

void MultiCallback::Invoke() const {
  Routine routine = Call(*this);
  const Ref<Component> host = component.As<Component>();
  if (routine && host) host->Start(std::move(routine));
}

Routine MultiCallback::InvokeAndWait() const { return CallAndWait(*this); }

void MultiEvent::Describe(Type<MultiEvent>& type) {
  type.Fields(FIELD(callbacks)).Shorthand("callbacks");
}

void MultiEvent::Invoke() const {
  if (callbacks.Any([](const MultiCallback& callback) { return callback.waitForIt; })) {
    MultiEventHost::Instance()->Start(CallInTurn(callbacks));
  } else {
    for (const MultiCallback& callback : callbacks) callback.Invoke();
  }
}

Ref<MultiEventHost> MultiEventHost::Instance() {
  // Tested on each use, so a host that was destroyed is replaced.
  if (!instance)
    instance = World::Current().Root().AddChild("MultiEventHost")->Add<MultiEventHost>();
  return instance;
}

void MultiButton::Describe(Type<MultiButton>& type) { type.Fields(FIELD(onClick)); }

void MultiButton::OnCreate() {
  // The node must already carry a Button.
  node->Get<Button>()->onClick.Add(this, [this] { onClick.Invoke(); });
}

void MultiInputField::Describe(Type<MultiInputField>& type) {
  type.Fields(FIELD(onEndEdit), FIELD(onValueChanged));
}

void MultiEventController::Describe(Type<MultiEventController>& type) {
  type.Fields(FIELD(multiEvent)).Operations(OPERATION(InvokeMultiEvent));
}

}  // namespace game::level
