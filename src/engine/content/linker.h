#pragma once

namespace engine {

class Reader;

// A second base for a component whose content means something only against the nodes around it.
// Link runs when content has built them and read all their fields, before any callback and also
// on an inactive node, so that what it reports is found by checking the content alone.
class Linker {
 public:
  virtual void Link(Reader& reader) = 0;

 protected:
  ~Linker() = default;
};

}  // namespace engine
