/*
 * Reads, writes, copies and checks enums, references, records and lists through untyped pointers,
 * so a caller must pass the address of a value of the codec's own type. Lists hand the work to the
 * codec of their items and records to their TypeInfo, which takes it down through nested values.
 * The clone map travels along unchanged until RefCodec::Copy uses it to redirect references. Value
 * pairs such memory with its codec.
 */
#include "engine/reflect/codec.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/content/assets.h"
#include "engine/core/strings.h"
#include "engine/reflect/expectations.h"
#include "engine/reflect/registry.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// RefCodec treats each Ref<T> as a WeakRef, whatever its T is; the wanted type is checked on
// reading, not here.
WeakRef& AsRef(void* value) { return *static_cast<WeakRef*>(value); }
const WeakRef& AsRef(const void* value) { return *static_cast<const WeakRef*>(value); }

Object* ReadAsset(const TypeInfo& wanted, const Json& json, Reader& reader) {
  if (json.IsObject()) return reader.assets->ReadInPlace(wanted, json, reader);
  if (!reader.Expect(json.IsText(), json, "an asset's address")) return nullptr;
  const auto asset = reader.borrowed ? reader.assets->Borrow(json.Text(), wanted)
                                     : reader.assets->Load(json.Text(), wanted);
  // An address is noted only once the borrowing has worked.
  if (asset && reader.borrowed) reader.borrowed->Add(json.Text());
  if (!asset) reader.Report(json, asset.Error());
  return asset ? *asset : nullptr;
}

Object* ReadSceneObject(const TypeInfo& wanted, const Json& json, Reader& reader) {
  if (!reader.Expect(json.IsText(), json, "a node path")) return nullptr;
  const auto sides = Split(json.Text(), ':');
  Node* node = reader.FindNode(json, sides[0]);
  if (!node) return nullptr;
  // Without a ":Type" the node itself is tried first, then its components in order. With
  // "Lamp:Fader" the node is passed over, and a component must both be a Fader and fit the wanted
  // type.
  if (sides.Count() == 1 && wanted.Accepts(*node)) return node;
  for (const auto& component : node->Components()) {
    const bool named = sides.Count() == 1 || component->GetType().IsNamed(sides[1]);
    if (named && wanted.Accepts(*component)) return component.get();
  }
  reader.Report(
      json, fmt::format("\"{}\" has no {}", sides[0], sides.Count() == 1 ? wanted.name : sides[1]));
  return nullptr;
}

// A reference to any kind of object means an asset when it names a file.
bool MeansAsset(const TypeInfo& wanted, const Json& json) {
  // Any other wanted type settles the question by itself; only a Ref<Object> is judged by its
  // text.
  if (&wanted != &TypeOf<Object>()) return wanted.IsA(TypeOf<Asset>());
  const std::string last = Split(json.Text(), '/').back();
  // Only the last step of the path counts: "art/lamp.png" names a file, "../Door" ends in "Door"
  // and means a node, and so does "..", as its dot comes first.
  return json.IsObject() || (Contains(last, ".") && !last.starts_with('.'));
}

}  // namespace

bool Value::Fits(const Codec& parameter) const {
  // CodecOf keeps one codec per type, so equal addresses mean equal types.
  if (codec == &parameter) return true;
  if (!codec || !codec->TargetType() || !parameter.TargetType()) return false;
  // The object that is referred to decides, not the declared type: a Ref<Object> fits a Ref<Node>
  // while it holds a Node. A null reference fits any reference.
  const Object* target = AsRef(Data()).Target();
  return !target || parameter.TargetType()->Accepts(*target);
}

Value Value::Cloned(const CloneMap& clones) const {
  // Needs a codec, so a default-made Value must not be cloned.
  Value copy(*codec);
  codec->Copy(copy.Data(), Data(), clones);
  return copy;
}

void EnumCodec::Read(void* value, const Json& json, Reader& reader) const {
  std::optional<int> number = table.ValueOf(json.Text());
  // Names and numbers are both taken, but a number must be in the table. An unknown one is
  // reported and the value stays as it was.
  if (json.IsInteger() && table.values.Contains(json.Integer())) number = int(json.Integer());
  if (number) {
    // The memory holds the enum itself, not an int. Copying bytes avoids access through the wrong
    // type, and CodecFor asserts that the sizes agree.
    std::memcpy(value, &*number, sizeof(int));
  } else {
    reader.Report(json, fmt::format("{} is no {}{}", json.Dump(), Name(),
                                    DidYouMean(json.Text(), table.names)));
  }
}

Json EnumCodec::Write(const void* value, EnumStyle style) const {
  int number = 0;
  std::memcpy(&number, value, sizeof number);
  const std::string_view name = table.NameOf(number);
  // A number without a name is written as a number, even where names are asked for.
  return style == EnumStyle::Names && !name.empty() ? Json(name) : Json(number);
}

void EnumCodec::Copy(void* to, const void* from, const CloneMap&) const {
  std::memcpy(to, from, sizeof(int));
}

std::string RefCodec::Name() const { return "Ref<" + target().name + ">"; }
std::shared_ptr<void> RefCodec::New() const { return std::make_shared<WeakRef>(); }

void RefCodec::Read(void* value, const Json& json, Reader& reader) const {
  // Data from outside can't change what a reference points at.
  if (reader.IsOutsideData()) return;
  AsRef(value) = WeakRef(json.IsNull()                ? nullptr
                         : MeansAsset(target(), json) ? ReadAsset(target(), json, reader)
                                                      : ReadSceneObject(target(), json, reader));
}

Json RefCodec::Write(const void* value, EnumStyle) const {
  const Object* object = AsRef(value).Target();
  return object ? Json(object->Where()) : Json();
}

void RefCodec::Copy(void* to, const void* from, const CloneMap& clones) const {
  // A reference to something in the cloned subtree moves to its copy; one to an asset or to an
  // object elsewhere stays. The map must therefore hold all the copies before values are copied,
  // or a reference to a later object would still point at the original.
  const auto clone = clones.find(AsRef(from).Target());
  AsRef(to) = clone == clones.end() ? AsRef(from) : WeakRef(clone->second);
}

void RefCodec::Expect(const void* value, Expectations& expect) const {
  // Gives null for nodes, components and empty references, so only assets are followed.
  const auto* asset = dynamic_cast<const Asset*>(AsRef(value).Target());
  if (asset && expect.followsAssets) expect.GatherAsset(*asset);
}

std::string RecordCodec::Name() const { return type().name; }

void RecordCodec::Read(void* value, const Json& json, Reader& reader) const {
  type().Read(value, json, reader);
}

Json RecordCodec::Write(const void* value, EnumStyle style) const {
  return type().Write(value, style);
}

void RecordCodec::Expect(const void* value, Expectations& expect) const {
  expect.Ask(type(), value);
}

void RecordCodec::Copy(void* to, const void* from, const CloneMap& clones) const {
  type().Copy(to, from, clones);
}

void ListCodec::Read(void* value, const Json& json, Reader& reader) const {
  if (json.IsNull()) return Reset(value, 0);
  if (!json.IsArray()) {
    // The short form, one item for a list of one, is for content only; data from outside must send
    // a real list.
    if (!reader.Expect(!reader.IsOutsideData(), json, "a list")) return;
    Reset(value, 1);
    return item.Read(At(value, 0), json, reader);
  }
  // The old items are dropped first, so an item that can't be read is left with its defaults, not
  // with its former content.
  Reset(value, json.Items().Count());
  for (int i = 0; i < json.Items().Count(); ++i) {
    const Reader::Step step(reader, i);
    item.Read(At(value, i), json.Items()[i], reader);
  }
}

Json ListCodec::Write(const void* value, EnumStyle style) const {
  Json json = Json::Array();
  for (int i = 0; i < Count(value); ++i) json.Items().Add(item.Write(At(value, i), style));
  return json;
}

void ListCodec::Expect(const void* value, Expectations& expect) const {
  for (int i = 0; i < Count(value); ++i) item.Expect(At(value, i), expect);
}

void ListCodec::Copy(void* to, const void* from, const CloneMap& clones) const {
  // `to` and `from` must be different lists, since the reset would wipe the items still to be
  // copied.
  Reset(to, Count(from));
  for (int i = 0; i < Count(from); ++i) item.Copy(At(to, i), At(from, i), clones);
}

}  // namespace engine
