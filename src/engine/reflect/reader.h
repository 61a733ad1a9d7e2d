#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/list.h"

namespace engine {

class Assets;
class Node;

// The context in which JSON is read into values: where references lead, and what went wrong.
class Reader {
 public:
  // For stored and remote data: unknown members are ignored and references are left alone.
  Reader() = default;
  // For content. Node paths start from `node`.
  explicit Reader(Assets& assets, Node* node = nullptr) : assets(&assets), node(node) {}

  // Names the member or item being read, for as long as it lives.
  class Step {
   public:
    Step(Reader& reader, std::string_view member);
    Step(Reader& reader, int index);
    Step(const Step&) = delete;
    ~Step() { reader.trail.resize(length); }

   private:
    Reader& reader;
    std::size_t length;
  };

  bool IsOutsideData() const { return assets == nullptr; }
  void Report(const Json& at, std::string_view what);
  // Reports "expected ..." unless `holds`, and returns it.
  bool Expect(bool holds, const Json& at, std::string_view expected);
  // Reports a path that leads nowhere.
  Node* FindNode(const Json& at, std::string_view path);
  // Logs each problem as an error; says whether there was none.
  bool LogProblems() const;

  Assets* assets = nullptr;
  Node* node = nullptr;
  List<std::string>* borrowed = nullptr;  // when set, assets are borrowed, and listed here
  List<std::string> problems;             // each as "file: place: what is wrong"

 private:
  std::string trail;
};

}  // namespace engine
