#pragma once

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/reflect/codec.h"

namespace engine {

template <class T>
struct Named {
  std::string name;
  T value;
};

// Values by name that keep the order in which they are written, as a JSON object.
template <class T>
class NamedList : public List<Named<T>> {
 public:
  // The place of the entry of that name, or -1.
  int Place(std::string_view name) const {
    for (int i = 0; i < this->Count(); ++i) {
      if ((*this)[i].name == name) return i;
    }
    return -1;
  }
  const T* Find(std::string_view name) const {
    const int place = Place(name);
    return place < 0 ? nullptr : &(*this)[place].value;
  }
  List<std::string> Names() const {
    List<std::string> names;
    for (const Named<T>& entry : *this) names.Add(entry.name);
    return names;
  }
};

// The complaint about a name that a list lacks: no state "Opne"; did you mean "Open"?
template <class T>
std::string NoSuch(std::string_view kind, std::string_view name, const NamedList<T>& list) {
  return fmt::format("no {} \"{}\"{}", kind, name, DidYouMean(name, list.Names()));
}

template <class T>
class CodecFor<NamedList<T>> : public PlainCodec<NamedList<T>> {
 public:
  std::string Name() const override { return "NamedList<" + CodecOf<T>().Name() + ">"; }
  void Read(void* value, const Json& json, Reader& reader) const override {
    if (!reader.Expect(json.IsObject(), json, "an object")) return;
    NamedList<T>& list = this->Cast(value);
    list.clear();
    for (const auto& [key, item] : json.Members()) {
      const Reader::Step step(reader, key);
      list.Add({key, T()});
      CodecOf<T>().Read(&list.back().value, item, reader);
    }
  }
  Json Write(const void* value, EnumStyle style) const override {
    Json json = Json::Object();
    for (const auto& [key, item] : this->Cast(value)) {
      json.Set(key, CodecOf<T>().Write(&item, style));
    }
    return json;
  }
  const Codec* ItemCodec() const override { return &CodecOf<T>(); }
};

}  // namespace engine
