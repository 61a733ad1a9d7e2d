#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/curve.h"
#include "engine/core/enums.h"
#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/reflect/reader.h"

namespace engine {

class Expectations;

// Originals and their copies, while a subtree is cloned.
using CloneMap = std::unordered_map<const Object*, Object*>;

// Content names enumerators; stored and remote records number them.
enum class EnumStyle { Names, Numbers };

// Reads, writes and copies the values of one C++ type.
class Codec {
 public:
  virtual ~Codec() = default;

  virtual std::string Name() const = 0;
  virtual std::shared_ptr<void> New() const = 0;
  // Reports what is wrong to `reader`, and leaves that much of the value as it was.
  virtual void Read(void* value, const Json& json, Reader& reader) const = 0;
  virtual Json Write(const void* value, EnumStyle style) const = 0;
  virtual void Copy(void* to, const void* from, const CloneMap& clones) const = 0;

  // The type of a record, or the type that a reference points at; otherwise null.
  virtual const TypeInfo* RecordType() const { return nullptr; }
  virtual const TypeInfo* TargetType() const { return nullptr; }
  // The codec of what a list, map or optional holds; otherwise null.
  virtual const Codec* ItemCodec() const { return nullptr; }
  // Asks the records, calls and assets in the value what they expect of the content.
  virtual void Expect(const void* /*value*/, Expectations& /*expect*/) const {}
};

template <class T>
const TypeInfo& TypeOf();

// Specialised for every kind of type that a field may have.
template <class T>
class CodecFor;

template <class T>
const Codec& CodecOf() {
  static const CodecFor<T> codec;
  return codec;
}

// A value of any type that has a codec: an operation's argument, or a field's content.
class Value {
 public:
  Value() = default;
  explicit Value(const Codec& codec) : codec(&codec), data(codec.New()) {}

  template <class T>
  static Value Of(T value) {
    Value boxed(CodecOf<T>());
    *static_cast<T*>(boxed.Data()) = std::move(value);
    return boxed;
  }

  const Codec* GetCodec() const { return codec; }
  void* Data() const { return data.get(); }
  // The value as a T, or null if it holds another type.
  template <class T>
  const T* Get() const {
    return codec == &CodecOf<T>() ? static_cast<const T*>(Data()) : nullptr;
  }
  // Whether this can be passed for a parameter: the same type, or a reference to a fitting object.
  bool Fits(const Codec& parameter) const;
  Value Cloned(const CloneMap& clones) const;

 private:
  const Codec* codec = nullptr;
  std::shared_ptr<void> data;
};

// The base of codecs whose values hold no references.
template <class T>
class PlainCodec : public Codec {
 public:
  std::shared_ptr<void> New() const override { return std::make_shared<T>(); }
  void Copy(void* to, const void* from, const CloneMap&) const override { Cast(to) = Cast(from); }

 protected:
  static T& Cast(void* value) { return *static_cast<T*>(value); }
  static const T& Cast(const void* value) { return *static_cast<const T*>(value); }
};

// Numbers, texts, vectors ([x, y], [x, y, z], or one number for all), colours ("#rrggbb",
// "#rrggbbaa" or [r, g, b, a]), rectangles ([left, bottom, right, top]), curves and raw JSON.
#define ENGINE_BUILT_IN_VALUES(X) \
  X(bool)                         \
  X(int)                          \
  X(std::int64_t)                 \
  X(float)                        \
  X(double)                       \
  X(std::string) X(Vec2) X(Vec3) X(Vec4) X(IVec2) X(Quat) X(Color) X(Rect) X(Curve) X(Json)
#define ENGINE_DECLARE_CODEC(T) \
  template <>                   \
  const Codec& CodecOf<T>();
ENGINE_BUILT_IN_VALUES(ENGINE_DECLARE_CODEC)
#undef ENGINE_DECLARE_CODEC

class EnumCodec : public PlainCodec<int> {
 public:
  EnumCodec(const std::type_info& type, const EnumTable& table) : type(type), table(table) {}

  std::string Name() const override { return ShortName(type); }
  void Read(void* value, const Json& json, Reader& reader) const override;
  Json Write(const void* value, EnumStyle style) const override;
  void Copy(void* to, const void* from, const CloneMap&) const override;

 private:
  const std::type_info& type;
  const EnumTable& table;
};

template <NamedEnum E>
class CodecFor<E> : public EnumCodec {
 public:
  static_assert(sizeof(E) == sizeof(int));
  CodecFor() : EnumCodec(typeid(E), TableOf<E>()) {}
};

// In content a reference is a node path (with ":Type" to pick a component), an asset's address,
// or an asset written in place.
class RefCodec : public Codec {
 public:
  explicit RefCodec(const TypeInfo& (*target)()) : target(target) {}

  std::string Name() const override;
  std::shared_ptr<void> New() const override;
  void Read(void* value, const Json& json, Reader& reader) const override;
  Json Write(const void* value, EnumStyle style) const override;
  void Copy(void* to, const void* from, const CloneMap& clones) const override;
  void Expect(const void* value, Expectations& expect) const override;
  const TypeInfo* TargetType() const override { return &target(); }

 private:
  const TypeInfo& (*target)();
};

template <class T>
class CodecFor<Ref<T>> : public RefCodec {
 public:
  CodecFor() : RefCodec(&TypeOf<T>) {}
};

class RecordCodec : public Codec {
 public:
  explicit RecordCodec(const TypeInfo& (*type)()) : type(type) {}

  std::string Name() const override;
  void Read(void* value, const Json& json, Reader& reader) const override;
  Json Write(const void* value, EnumStyle style) const override;
  void Copy(void* to, const void* from, const CloneMap& clones) const override;
  void Expect(const void* value, Expectations& expect) const override;
  const TypeInfo* RecordType() const override { return &type(); }

 private:
  const TypeInfo& (*type)();
};

// A record is a plain struct with a static Describe.
template <class T>
concept Record = !std::is_base_of_v<Object, T> && requires {
  &T::Describe;
};

template <Record T>
class CodecFor<T> : public RecordCodec {
 public:
  CodecFor() : RecordCodec(&TypeOf<T>) {}
  std::shared_ptr<void> New() const override { return std::make_shared<T>(); }
};

// In content a single item may stand for a list of one.
class ListCodec : public Codec {
 public:
  explicit ListCodec(const Codec& item) : item(item) {}

  std::string Name() const override { return "List<" + item.Name() + ">"; }
  void Read(void* value, const Json& json, Reader& reader) const override;
  Json Write(const void* value, EnumStyle style) const override;
  void Copy(void* to, const void* from, const CloneMap& clones) const override;
  void Expect(const void* value, Expectations& expect) const override;
  const Codec* ItemCodec() const override { return &item; }

 protected:
  virtual int Count(const void* list) const = 0;
  // Leaves `count` items with their defaults.
  virtual void Reset(void* list, int count) const = 0;
  virtual void* At(const void* list, int index) const = 0;

 private:
  const Codec& item;
};

template <class T>
class CodecFor<List<T>> : public ListCodec {
 public:
  CodecFor() : ListCodec(CodecOf<T>()) {}
  std::shared_ptr<void> New() const override { return std::make_shared<List<T>>(); }

 private:
  int Count(const void* list) const override { return static_cast<const List<T>*>(list)->Count(); }
  void Reset(void* list, int count) const override {
    *static_cast<List<T>*>(list) = List<T>(count);
  }
  void* At(const void* list, int index) const override {
    return const_cast<T*>(static_cast<const List<T>*>(list)->data() + index);
  }
};

template <>
const Codec& CodecOf<List<bool>>();

template <class T>
class CodecFor<std::optional<T>> : public PlainCodec<std::optional<T>> {
 public:
  std::string Name() const override { return CodecOf<T>().Name() + "?"; }
  void Read(void* value, const Json& json, Reader& reader) const override {
    auto& slot = this->Cast(value);
    if (json.IsNull()) return slot.reset();
    CodecOf<T>().Read(slot ? &*slot : &slot.emplace(), json, reader);
  }
  Json Write(const void* value, EnumStyle style) const override {
    return this->Cast(value) ? CodecOf<T>().Write(&*this->Cast(value), style) : Json();
  }
  void Copy(void* to, const void* from, const CloneMap& clones) const override {
    if (!this->Cast(from)) return this->Cast(to).reset();
    CodecOf<T>().Copy(&this->Cast(to).emplace(), &*this->Cast(from), clones);
  }
  void Expect(const void* value, Expectations& expect) const override {
    if (this->Cast(value)) CodecOf<T>().Expect(&*this->Cast(value), expect);
  }
  const Codec* ItemCodec() const override { return &CodecOf<T>(); }
};

// Values by name, written as a JSON object.
template <class T>
using Table = std::map<std::string, T, std::less<>>;

template <class T>
class CodecFor<Table<T>> : public PlainCodec<Table<T>> {
 public:
  std::string Name() const override { return "Table<" + CodecOf<T>().Name() + ">"; }
  void Read(void* value, const Json& json, Reader& reader) const override {
    if (!reader.Expect(json.IsObject(), json, "an object")) return;
    this->Cast(value).clear();
    for (const auto& [key, item] : json.Members()) {
      const Reader::Step step(reader, key);
      CodecOf<T>().Read(&this->Cast(value)[key], item, reader);
    }
  }
  Json Write(const void* value, EnumStyle style) const override {
    Json json = Json::Object();
    for (const auto& [key, item] : this->Cast(value))
      json.Set(key, CodecOf<T>().Write(&item, style));
    return json;
  }
  void Copy(void* to, const void* from, const CloneMap& clones) const override {
    this->Cast(to).clear();
    for (const auto& [key, item] : this->Cast(from)) {
      CodecOf<T>().Copy(&this->Cast(to)[key], &item, clones);
    }
  }
  void Expect(const void* value, Expectations& expect) const override {
    for (const auto& [key, item] : this->Cast(value)) CodecOf<T>().Expect(&item, expect);
  }
  const Codec* ItemCodec() const override { return &CodecOf<T>(); }
};

// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
