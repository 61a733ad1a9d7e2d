/*
 * Builds nodes from expanded JSON, and gives assets their names. BuildNode works in passes over a
 * node that is still inactive: first the whole subtree with its components, then the fields of the
 * components, then the Linkers, then the caller's `vet`, and activation last. NodeBuilder carries
 * the components and their JSON from the first pass to the later ones, and sets reader.node to the
 * node in hand as it goes.
 */
#include "engine/content/asset.h"

#include "engine/content/assets.h"
#include "engine/content/linker.h"
#include "engine/core/strings.h"
#include "engine/reflect/registry.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Makes the whole subtree first, so that a reference may point at something written later.
class NodeBuilder {
 public:
  explicit NodeBuilder(Reader& reader) : reader(reader) {}

  void AddContents(Node& node, const Json& json) {
    reader.node = &node;
    if (!reader.Expect(json.IsObject(), json, "a node")) return;
    // A template made to be a content item may also be used inside one, where labels mean nothing.
    TypeOf<Node>().Read(AsOwner(node), json, reader,
                        {"active", "components", "children", "labels"});
    // [x, y] is a flat scale, not one that squashes the depth to nothing.
    if (json["scale"].Items().Count() == 2) node.SetLocalScale(WithZ(node.LocalScale(), 1));
    reader.Expect(node.layer >= 0 && node.layer < 32, json["layer"], "a layer from 0 to 31");
    node.layer = ClampInt(node.layer, 0, 31);

    // Components come before the children, because the recursion below leaves reader.node at a
    // child.
    for (const Json& component : ListIn(json, "components")) AddComponent(node, component);
    for (const Json& child : ListIn(json, "children")) {
      AddContents(*node.AddChild(child["name"].Text(), IsActive(child)), child);
    }
  }

  void ReadFields() {
    for (const auto& [component, json] : components) {
      // A component written as just its type has no fields to read.
      if (!json->IsObject()) continue;
      reader.node = component->node;
      const Reader::Step step(reader, component->GetType().name);
      Guarded(component, [&, &component = component, &json = json] {
        component->GetType().Read(AsOwner(*component), *json, reader, {"type"});
      });
    }
  }

  void Link() {
    for (const auto& entry : components) {
      auto* linker = dynamic_cast<Linker*>(entry.first);
      if (!linker) continue;
      reader.node = entry.first->node;
      const Reader::Step step(reader, entry.first->GetType().name);
      Guarded(entry.first, [&] { linker->Link(reader, *entry.second); });
    }
  }

  // A node is active when this is left out, and also when the value is not a bool, which is put to
  // the reader as a mistake.
  bool IsActive(const Json& json) {
    const Json* active = json.Find("active");
    return !active || !reader.Expect(active->IsBool(), *active, "true or false") || active->Bool();
  }

 private:
  const List<Json>& ListIn(const Json& json, std::string_view key) {
    const Json& list = json[key];
    reader.Expect(list.IsArray() || list.IsNull(), list, "a list");
    return list.Items();
  }

  // A component without fields may be written as just its type.
  void AddComponent(Node& node, const Json& json) {
    const Json& name = json.Has("type") ? json["type"] : json;
    const TypeInfo* type = World::Current().registry.Resolve(name, TypeOf<Component>(), reader);
    // Keeps a pointer into the JSON, which must therefore outlive the builder and stay unchanged
    // until Link is done. A type that does not resolve is left out, and the rest is built.
    if (type) components.emplace_back(&node.Add(*type), &json);
  }

  Reader& reader;
  std::vector<std::pair<Component*, const Json*>> components;
};

}  // namespace

// "ui/icons.json:ok" gives "ok", and "ui/icons.json" gives "icons".
std::string Asset::AssetName() const {
  if (Contains(address, ":")) return Split(address, ':').back();
  return Split(Split(address, '/').back(), '.').front();
}

std::string Asset::Where() const { return address.empty() ? Object::Where() : address; }

Result<> Asset::Decode(std::string) { return Failure{"this kind of asset is not a file"}; }

void TextAsset::Describe(Type<TextAsset>& type) { type.Files({".txt", ".xml"}); }

Result<> TextAsset::Decode(std::string bytes) {
  text = std::move(bytes);
  return Done();
}

Ref<Node> Template::Instantiate(const Ref<Node>& parent) const {
  World& world = World::Current();
  Reader reader(world.GetAssets());
  const Ref<Node> built = BuildNode(node, parent ? *parent : world.Root(), reader);
  reader.LogProblems();
  return built;
}

Ref<Node> BuildNode(const Json& json, Node& parent, Reader& reader,
                    const std::function<void(Node&)>& vet) {
  NodeBuilder builder(reader);
  const Ref<Node> node = parent.AddChild(json["name"].Text(), false);
  builder.AddContents(*node, json);
  builder.ReadFields();
  builder.Link();
  const bool active = builder.IsActive(json);
  // The reader belongs to the caller, who may go on using it. Were this left set, ReadInPlace
  // would give later assets to this node.
  reader.node = nullptr;
  if (vet) vet(*node);
  node->SetActive(active);
  return node;
}

}  // namespace engine
