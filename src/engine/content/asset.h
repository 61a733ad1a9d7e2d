#pragma once

#include <functional>

#include <string>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/core/result.h"

namespace engine {

class Node;
class Reader;

// Content that is not part of the scene. It is loaded once per World and shared, changes and all,
// by everything that refers to it.
class Asset : public Object {
 public:
  static void Describe(Type<Asset>&) {}

  // "folder/file.json", or "folder/file.json:id" for one of the file's "assets".
  const std::string& Address() const { return address; }
  // The id, or else the file's name without folder and ending.
  std::string AssetName() const;
  std::string Where() const override;

  // Takes in the file of a type that has declared its Files.
  virtual Result<> Decode(std::string bytes);
  // Runs once the fields are read. Assets that refer to one another may not all be read yet.
  virtual void OnLoaded() {}

 private:
  friend class Assets;
  std::string address;
};

// A file of plain text.
class TextAsset : public Asset {
 public:
  static void Describe(Type<TextAsset>& type);
  Result<> Decode(std::string bytes) override;

  std::string text;
};

// A node with its components and children, ready to be made any number of times.
class Template : public Asset {
 public:
  static void Describe(Type<Template>&) {}

  // The new node is the last child of `parent` (none: the top level). Mistakes in the content are
  // logged, and the rest is built.
  Ref<Node> Instantiate(const Ref<Node>& parent = nullptr) const;

  Json node;  // expanded
};

// Builds expanded node JSON below `parent`. No callback runs until every field is read, and then
// `vet` sees the node before it becomes active.
Ref<Node> BuildNode(const Json& json, Node& parent, Reader& reader,
                    const std::function<void(Node&)>& vet = {});

}  // namespace engine
