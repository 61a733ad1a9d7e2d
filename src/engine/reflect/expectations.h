#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/list.h"

namespace engine {

class Node;
class Object;
class TypeInfo;

// What objects expect of the content that they are built from, gathered without running anything
// for `latchkey-lab lint`. A class declares its part once, in its Describe:
//   type.Expects([](const Keypad& self, Expectations& expect) { expect.Below("ResetButton"); });
// What a subtree lacks is a mistake at once. Names of a kind, such as reaction ids and sounds, are
// only gathered, for the checks that look across a whole room.
class Expectations {
 public:
  // One name of a kind, as an object offers or uses it.
  struct Mention {
    std::string kind;
    std::string name;
    std::string where;
  };

  // Asks every component at or below `root`, and the records in their fields. Assets that they
  // refer to are not asked, since the main scene refers to every room's level.
  void Gather(const Node& root);
  // Asks an asset, the records in its fields, and the assets that it refers to.
  void GatherAsset(const Object& asset);
  // Asks a record or an object of `type`, and what its fields hold.
  void Ask(const TypeInfo& type, const void* owner);

  // For the objects that are asked. The node is the component's, or none for an asset.
  const Node* GetNode() const { return node; }
  // A node of this name at or below the component's: it is given, or none after a mistake.
  const Node* Below(std::string_view name);
  // A node that code tells apart by a part of its name.
  void NameHas(const Node* named, std::string_view part);
  // At least this many children, of the component's node or of another that it refers to (none
  // is no mistake here: an empty reference is another check's).
  void Children(int count) { Children(node, count); }
  void Children(const Node* of, int count);
  // The first children, named so and in this order, since code takes them by their index.
  void ChildOrder(List<std::string_view> names) { ChildOrder(node, std::move(names)); }
  void ChildOrder(const Node* of, List<std::string_view> names);
  // What code cannot run without at all: numbers that it counts or indexes with, lists that it
  // takes entries of, a node to itself. Besides being a mistake, such a lack makes the game switch
  // the component off as it builds it, rather than let it fail inside.
  void AtLeast(std::string_view field, double value, double least);
  void Above(std::string_view field, double value, double bound);
  template <class Entries>
  void NotEmpty(std::string_view field, const Entries& entries) {
    if (entries.empty()) Refuse(std::string("needs at least one entry in ").append(field));
  }
  // That the component asked is the only one of its type on its node.
  void Alone(const Object& component);
  void Refuse(std::string_view text);
  // An empty name is none.
  void Offers(std::string_view kind, std::string_view name);
  void Uses(std::string_view kind, std::string_view name);
  // "Place: text", for what the content lacks.
  void Mistake(std::string_view text);

  List<std::string> mistakes;
  List<std::string> refusals;   // those of the mistakes that Refuse made
  List<const Object*> refused;  // their components
  List<Mention> offered;
  List<Mention> used;

 private:
  std::string Of(const Node& other) const;

  const Node* node = nullptr;
  const Object* asked = nullptr;  // the component
  std::string where;
  bool followsAssets = false;
  std::set<const Object*> askedAssets;

  friend class RefCodec;
};

}  // namespace engine
