#pragma once

#include "engine/animation/ease.h"
#include "engine/prelude.h"

namespace engine {

// The keys of one field, or of one channel of it, read as that field's type. Numbers, vectors and
// colours glide from key to key; anything else jumps at each key.
class Track {
 public:
  // `property` is "field" or "field.channel". Reports what is wrong, and then gives nothing.
  static std::optional<Track> Read(const TypeInfo& type, std::string_view property,
                                   const Json& keys, Reader& reader);
  static List<std::string> FieldNames(const TypeInfo& type);
  // The time of the last key, whatever the field.
  static float LengthOf(const Json& keys);

  // An owner is an object or record of the type that the track was read for.
  void Apply(void* owner, float time) const;
  // The same, but only `weight` of the way from the numbers that Capture gave.
  void Blend(void* owner, float time, Vec4 from, float weight) const;
  Vec4 Capture(const void* owner) const;
  // Every key gives the field the same value.
  bool IsConstant() const;
  // Gives the whole field the value that it has in another owner.
  void Restore(void* owner, const void* from) const { field->Copy(owner, from, {}); }

  struct Numeric;

 private:
  struct Key {
    float time = 0;
    Ease ease = Ease::Linear;  // of the way to this key
    Vec4 numbers;
    Value value;
  };

  bool ChooseChannel(std::string_view name);
  void ReadKeys(const Json& json, Reader& reader);
  void ReadValue(Key& key, const Json& json, Reader& reader);
  int LastKeyAt(float time) const;
  Vec4 NumbersAt(float time) const;
  void Write(void* owner, Vec4 numbers) const;

  const Field* field = nullptr;
  const Numeric* numeric = nullptr;  // null for a field that jumps
  int firstChannel = 0, channelCount = 0;
  List<Key> keys;
};

}  // namespace engine
