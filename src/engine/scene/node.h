#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/list.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"

namespace engine {

// Whether a search looks at nodes that are not active in the hierarchy.
enum class Inactive { Skip, Include };
// What stays the same when a node changes parent.
enum class Keep { WorldPose, LocalPose };

// A thing in the scene: a name, a place, children and components.
class Node final : public Object {
 public:
  static void Describe(Type<Node>& type);
  ~Node() override;

  std::string name;
  std::string tag;
  int layer = 0;  // 0 to 31

  std::string Path() const;
  std::string Where() const override { return Path(); }

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);

  // The hierarchy. Top-level nodes are children of World::Root().
  Ref<Node> Parent() const { return parent; }
  // Appends this node last; none stands for the top level.
  void SetParent(const Ref<Node>& newParent, Keep keep = Keep::WorldPose);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<Node> Child(int index) const;
  // A copy, so the hierarchy may change while it is walked.
  List<Ref<Node>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsWithin(const Node& ancestor) const;
  Ref<Node> AddChild(std::string childName, bool startActive = true);

  // Follows a path of names, inactive nodes included: "Child/Grandchild", "../Sibling", "." (this
  // node), "/Top/Child", or "@Name/Child" for the nearest node of that name.
  Ref<Node> Find(std::string_view path) const;
  // Visits this node and its descendants, parents first, until `visit` returns true, and returns
  // that node. `visit` must not change the hierarchy.
  template <class Visit>
  Node* Search(Inactive inactive, const Visit& visit) const {
    Node* self = const_cast<Node*>(this);
    if (visit(*self)) return self;
    for (const auto& child : children) {
      if (inactive == Inactive::Skip && !child->activeInHierarchy) continue;
      if (Node* found = child->Search(inactive, visit)) return found;
    }
    return nullptr;
  }

  // The transform. Angles are degrees; Angle is the turn about z.
  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  float LocalAngle() const { return LocalEuler().z; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalAngle(float degrees) { SetLocalRotation(TurnZ(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  float Angle() const { return Euler().z; }
  Vec3 LossyScale() const;
  void SetPosition(Vec3 position);
  // Moves in the plane and keeps the depth.
  void SetPositionXY(Vec2 position) { SetPosition(WithZ(position, Position().z)); }
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetAngle(float degrees) { SetRotation(TurnZ(degrees)); }
  // Turns about the node's own z axis.
  void Turn(float degrees);

  const Mat4& WorldMatrix() const {
    if (moved) UpdateWorldMatrix();
    return worldMatrix;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return Apply(WorldMatrix(), localPoint); }
  // An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;
  // Changes whenever WorldMatrix does, for those who cache what follows from it.
  std::uint32_t PoseVersion() const {
    WorldMatrix();
    return poseVersion;
  }

  // Components. A search for a class also finds its subclasses, except in GetExact.
  template <std::derived_from<Component> T>
  Ref<T> Add() {
    return static_cast<T*>(&Add(TypeOf<T>()));
  }
  Component& Add(const TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  Ref<T> Get() const {
    return Peek<T>();
  }
  // As Get, but a plain pointer, so it also finds interfaces that components implement.
  template <class T>
  T* Peek() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetExact() const {
    for (const auto& component : components) {
      if (&component->GetType() == &TypeOf<T>()) return static_cast<T*>(component.get());
    }
    return nullptr;
  }
  template <class T>
  List<Ref<T>> GetAll() const {
    List<Ref<T>> found;
    Collect(found);
    return found;
  }
  // These look at this node first.
  template <class T>
  Ref<T> GetBelow(Inactive inactive = Inactive::Skip) const {
    const Node* owner = Search(inactive, [](const Node& node) { return node.Peek<T>(); });
    return owner ? owner->Get<T>() : nullptr;
  }
  template <class T>
  List<Ref<T>> GetAllBelow(Inactive inactive = Inactive::Skip) const {
    List<Ref<T>> found;
    Search(inactive, [&](const Node& node) {
      node.Collect(found);
      return false;
    });
    return found;
  }
  template <class T>
  Ref<T> GetAbove() const {
    for (const Node* node = this; node; node = node->parent) {
      if (T* match = node->Peek<T>()) return match;
    }
    return nullptr;
  }

  // Calls the operation of that name on every component that has it; says whether any did.
  bool Send(std::string_view operation, const List<Value>& arguments = {});

  // A deep copy of the registered fields, with inner references pointing into the copy. It keeps
  // the local pose and becomes the last child of `newParent` (none: the top level).
  Ref<Node> Clone(const Ref<Node>& newParent = nullptr) const;

  // Destroy acts at the end of the frame in which `delay` (game time) runs out.
  void Destroy(float delay = 0);
  void DestroyNow();

  // Ties the life of an asset to this node and its clones.
  void Own(std::shared_ptr<Object> asset) { ownedAssets.push_back(std::move(asset)); }

 private:
  friend class Component;
  friend class World;

  template <class T>
  void Collect(List<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.Add(match);
    }
  }
  Node* ChildNamed(std::string_view childName) const;
  Node* Nearest(std::string_view wanted) const;
  std::unique_ptr<Node> TakeFromParent();
  void Detach(Component& component);
  void CopyStructure(const Node& source, CloneMap& clones);

  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void MarkMoved();
  void UpdateWorldMatrix() const;

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::shared_ptr<Object>> ownedAssets;
  bool active = true;
  bool activeInHierarchy = false;
  bool doomed = false;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable Mat4 worldMatrix;
  mutable std::uint32_t poseVersion = 0;
  mutable bool moved = true;
};

}  // namespace engine
