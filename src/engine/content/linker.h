#pragma once

namespace engine {

class Json;
class Reader;

// A second base for a component whose content means something only against the nodes around it.
// Link runs when content has built them and read all their fields, before any callback and also
// on an inactive node, so that what it reports is found by checking the content alone.
class Linker {
 public:
  // `source` is the component's own JSON: the place to report for a field that keeps none.
  virtual void Link(Reader& reader, const Json& source) = 0;

 protected:
  ~Linker() = default;
};

}  // namespace engine
