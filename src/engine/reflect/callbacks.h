#pragma once

#include "engine/core/signal.h"
#include "engine/reflect/type_info.h"

namespace engine {

// One call that content has bound:
//   { "target": "../Door", "call": "SetActive", "with": false }
//   { "target": "Lamp", "call": "Fader.Fade", "args": [0.5, true] }
//   { "target": "Lamp", "set": "Sprite.color", "to": "#ff8800" }
// The target is a node path (by default the node itself) or an asset's address. The operation or
// field is looked up on the node and then on its components, or only on the type that is named.
class BoundCall {
 public:
  // `passed` are the types of the arguments that the caller has to offer; an operation that takes
  // just these gets them, unless content gives it constants.
  void Read(const Json& json, Reader& reader, const List<const Codec*>& passed = {});
  Json Write() const;
  BoundCall Cloned(const CloneMap& clones) const;
  // Does nothing once the target is gone.
  void Run(const List<Value>& passed = {}) const;
  // What the operation, called with these constants, expects of the content.
  void Expect(Expectations& expect) const;

 private:
  void BindOperation(const Json& json, const List<Object*>& candidates, std::string_view name,
                     Reader& reader, const List<const Codec*>& passed);
  void BindField(const Json& json, const List<Object*>& candidates, std::string_view name,
                 Reader& reader);

  Ref<Object> target;
  const Operation* operation = nullptr;
  const Field* field = nullptr;
  List<Value> constants;
  bool forwards = false;
};

// The part of a CallbackList that content fills.
class BoundCalls {
 public:
  int BoundCount() const { return calls ? calls->Count() : 0; }

 protected:
  void RunBound(const List<Value>& passed) const;

 private:
  friend class BoundCallsCodec;
  std::shared_ptr<const List<BoundCall>> calls;
};

// An event that content can bind calls to and code can listen to. Content's calls run first.
template <class... Args>
class CallbackList : public Signal<Args...>, public BoundCalls {
 public:
  bool IsEmpty() const { return BoundCount() == 0 && !this->HasListeners(); }

  void operator()(Args... args) const {
    // A copy, since a bound call may replace the record that holds this list.
    const Signal<Args...> listeners = *this;
    if (BoundCount() > 0) RunBound({Value::Of<Args>(args)...});
    listeners(args...);
  }
};

using Callbacks = CallbackList<>;

class BoundCallsCodec : public Codec {
 public:
  explicit BoundCallsCodec(List<const Codec*> passed) : passed(std::move(passed)) {}

  std::string Name() const override;
  void Read(void* value, const Json& json, Reader& reader) const override;
  Json Write(const void* value, EnumStyle style) const override;
  void Copy(void* to, const void* from, const CloneMap& clones) const override;
  void Expect(const void* value, Expectations& expect) const override;

 private:
  virtual BoundCalls& Part(const void* value) const = 0;

  List<const Codec*> passed;
};

template <class... Args>
class CodecFor<CallbackList<Args...>> : public BoundCallsCodec {
 public:
  CodecFor() : BoundCallsCodec({&CodecOf<Args>()...}) {}
  std::shared_ptr<void> New() const override { return std::make_shared<CallbackList<Args...>>(); }

 private:
  BoundCalls& Part(const void* value) const override {
    return *static_cast<CallbackList<Args...>*>(const_cast<void*>(value));
  }
};

}  // namespace engine
