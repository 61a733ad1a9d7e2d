/*
 * Keeps the scene tree, in which a parent owns its children and components and a child points back
 * with a plain pointer. Changes of activity, of parent and the destruction of a node go through
 * RefreshActivity, which settles the flags of the subtree before components get their callbacks.
 * Cloning builds the whole structure first and copies component fields second. Destruction dooms,
 * stops and finishes the entire subtree before its ownership passes to World.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Moves the owner out before erasing its slot, so the item outlives its removal from the list.
// Gives null if the item is not there.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* item) {
  const auto place = std::find_if(owners.begin(), owners.end(),
                                  [&](const auto& owner) { return owner.get() == item; });
  if (place == owners.end()) return nullptr;
  std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
  return taken;
}

}  // namespace

void Node::Describe(Type<Node>& type) {
  type.Fields(FIELD(name), FIELD(tag), FIELD(layer), PROPERTY("active", IsActive, SetActive),
              PROPERTY("position", LocalPosition, SetLocalPosition),
              PROPERTY("angle", LocalAngle, SetLocalAngle),
              PROPERTY("rotation", LocalEuler, SetLocalEuler),
              PROPERTY("scale", LocalScale, SetLocalScale))
      .Operations(OPERATION(SetActive), OPERATION(SetLocalPosition), OPERATION(SetLocalAngle),
                  OPERATION(SetLocalScale), OPERATION(SetSiblingIndex), OPERATION(Turn),
                  OPERATION_AS("SetParent", [](Node& node, Ref<Node> to) { node.SetParent(to); }),
                  OPERATION_AS("Destroy", [](Node& node) { node.Destroy(); }));
}

Node::~Node() = default;

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Node::SetActive(bool value) {
  active = value;
  RefreshActivity();
}

// The flags of the whole subtree change first, so every callback sees the final state. A callback
// may change it again; each later step then delivers only what is still owed.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  if (activeInHierarchy) {
    for (Component* component : affected) component->CreateIfOwed();
    for (Component* component : affected) component->EnableIfOwed();
  } else {
    // Routines end on every affected component, disabled ones included, while the two loops below
    // act only on those that are running.
    for (Component* component : affected) component->StopAllRoutines();
    for (Component* component : affected) component->WarnIfStopping();
    for (Component* component : affected) component->DisableIfOwed();
  }
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool now = active && !doomed && (!parent || parent->activeInHierarchy);
  // An unchanged node ends the descent, because its descendants depend on its state and cannot
  // have changed either. A child with active off, for example, keeps its whole subtree out when
  // its parent wakes.
  if (now == activeInHierarchy) return;
  activeInHierarchy = now;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::SetParent(const Ref<Node>& newParent, Keep keep) {
  Node& target = newParent ? *newParent : World::Current().Root();
  // Naming the current parent changes nothing, not even the order among siblings.
  if (doomed || &target == parent) return;
  if (target.IsWithin(*this)) throw Fault(Path() + " cannot become its own descendant");
  if (target.doomed) throw Fault(target.Path() + " is being destroyed and takes no children");

  // The world pose must be read before the move, since afterwards it would be worked out from the
  // new parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = LossyScale();
  target.children.push_back(TakeFromParent());
  parent = &target;
  // The local values are the same as before, but the cached world matrices of this subtree still
  // follow the old parent.
  MarkMoved();
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 kept = localScale;
    // With a local scale of 1, LossyScale shows what the new ancestors alone contribute along this
    // node's axes. A former world scale of 2 under an inherited 4 then gives a local scale of 0.5.
    // An axis with an inherited 0 keeps its old local scale, which avoids dividing by zero.
    SetLocalScale(Vec3(1));
    const Vec3 inherited = LossyScale();
    const auto axis = [&](int i) { return inherited[i] == 0 ? kept[i] : scale[i] / inherited[i]; };
    SetLocalScale({axis(0), axis(1), axis(2)});
  }
  RefreshActivity();
}

std::unique_ptr<Node> Node::TakeFromParent() { return TakeOut(parent->children, this); }

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) ThrowOutOfRange(index, children.size());
  return children[index].get();
}

List<Ref<Node>> Node::Children() const {
  List<Ref<Node>> copy;
  for (const auto& child : children) copy.Add(child.get());
  return copy;
}

int Node::SiblingIndex() const {
  for (int i = 0; parent && i < parent->ChildCount(); ++i) {
    if (parent->children[i].get() == this) return i;
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent || doomed) return;
  std::unique_ptr<Node> self = TakeFromParent();
  auto& siblings = parent->children;
  // The index counts in the list without this node, so ChildCount is already one lower. Moving A
  // to 2 in A, B, C leaves B, C and inserts at the end, giving B, C, A.
  siblings.insert(siblings.begin() + ClampInt(index, 0, parent->ChildCount()), std::move(self));
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Node> Node::AddChild(std::string childName, bool startActive) {
  if (doomed) throw Fault(Path() + " is being destroyed and takes no children");
  Node& child = *children.emplace_back(New<Node>());
  child.name = std::move(childName);
  child.parent = this;
  child.SetActive(startActive);
  return &child;
}

Ref<Node> Node::Find(std::string_view path) const {
  const Node* at = path.starts_with('/') ? &World::Current().Root() : this;
  for (const std::string& step : Split(path, '/')) {
    // Skips the empty step before a leading slash and those from doubled or trailing slashes; an
    // empty path therefore yields the starting node.
    if (step.empty() || step == ".") continue;
    at = step == ".."            ? at->parent
         : step.starts_with('@') ? at->Nearest(step.substr(1))
                                 : at->ChildNamed(step);
    // A missing name, or ".." above the root, ends the walk with an empty result.
    if (!at) break;
  }
  return const_cast<Node*>(at);
}

Node* Node::ChildNamed(std::string_view childName) const {
  for (const auto& child : children) {
    if (child->name == childName) return child.get();
  }
  return nullptr;
}

// Searches this node's own subtree first, then the parent's, and so on up to the root, so a match
// below wins over one beside or above.
Node* Node::Nearest(std::string_view wanted) const {
  Node* found = Search(Inactive::Include, [&](const Node& node) { return node.name == wanted; });
  return found || !parent ? found : parent->Nearest(wanted);
}

Component& Node::Add(const TypeInfo& type) {
  if (doomed) throw Fault(Path() + " is being destroyed and takes no components");
  Component& component = *components.emplace_back(type.Create<Component>());
  // The node and serial must be in place before EnableIfOwed, which on an active node runs
  // OnCreate and OnEnable before Add returns. On an inactive node both wait for activation.
  component.node = this;
  component.lifeCycle.serial = World::Current().NextSerial();
  component.EnableIfOwed();
  return component;
}

void Node::Detach(Component& component) { World::Current().Bury(TakeOut(components, &component)); }

bool Node::Send(std::string_view operation, const List<Value>& arguments) {
  bool heard = false;
  // Walks a list of references made beforehand, so an operation may add or remove components; each
  // reference is tested again when its turn comes.
  for (const Ref<Component>& component : GetAll<Component>()) {
    if (!component) continue;
    if (const Operation* found = component->GetType().FindOperation(operation, arguments)) {
      heard = true;
      found->Run(*component, arguments);
    }
  }
  return heard;
}

Ref<Node> Node::Clone(const Ref<Node>& newParent) const {
  // Built outside this node, which may be the new parent or one of its ancestors.
  const Ref<Node> copy = World::Current().Root().AddChild(name, false);
  CloneMap clones;
  copy->CopyStructure(*this, clones);
  // Fields are copied only once the map holds every node and component, so a reference to a part
  // that comes later in the tree also finds its clone. Nodes are passed over here because
  // CopyStructure has already set their values.
  for (const auto& [source, clone] : clones) {
    if (dynamic_cast<const Component*>(source)) source->GetType().Copy(clone, source, clones);
  }
  copy->SetParent(newParent, Keep::LocalPose);
  // The copy stays inactive until now, so OnCreate and OnEnable find the copied fields rather than
  // the defaults.
  copy->SetActive(active);
  return copy;
}

void Node::CopyStructure(const Node& source, CloneMap& clones) {
  clones[&source] = this;
  tag = source.tag;
  layer = source.layer;
  localPosition = source.localPosition;
  localRotation = source.localRotation;
  localScale = source.localScale;
  // Copies the shared pointers, so the clone holds the same assets, not duplicates.
  ownedAssets = source.ownedAssets;
  for (const auto& component : source.components) {
    clones[component.get()] = &Add(component->GetType());
  }
  for (const auto& child : source.children) {
    // The child takes over its source's own active flag, yet stays inactive in the hierarchy as
    // long as the top of the copy is.
    AddChild(child->name, child->active)->CopyStructure(*child, clones);
  }
}

void Node::Destroy(float delay) { World::Current().DestroyLater(*this, delay); }

void Node::DestroyNow() {
  // The root has no parent and so cannot be destroyed this way.
  if (doomed || !parent) return;
  std::vector<Node*> nodes;
  std::vector<Component*> parts;
  Search(Inactive::Include, [&](Node& node) {
    // Dooming the whole subtree before any callback makes AddChild, Add and SetParent refuse these
    // nodes, so nothing can join after the two lists are taken.
    node.doomed = true;
    nodes.push_back(&node);
    for (const auto& component : node.components) parts.push_back(component.get());
    return false;
  });
  RefreshActivity();
  for (Component* component : parts) {
    component->lifeCycle.doomed = true;
    component->DisableIfOwed();
    component->Finish();
  }
  // Nodes expire only after every component has had its OnDestroy.
  for (Node* node : nodes) node->Expire();
  World::Current().Bury(TakeFromParent());
}

}  // namespace engine
