#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class DataFiles;
}

namespace platform {

// Linked shader programs as the driver gave them, kept in the data folder from one run to the
// next, so that a launch need not compile them again. The file names the driver that made them and
// carries a checksum: on any mismatch it is ignored, and a binary that the driver refuses is
// compiled again from its sources.
class ProgramBinaries {
 public:
  static constexpr std::string_view kFile = "cache/programs.bin";

  // Reads the kept programs. Needs a current context.
  explicit ProgramBinaries(engine::DataFiles& files);

  // Loads the program of those sources into `program`, and says whether the driver took it.
  bool Load(GLuint program, std::string_view sources);
  // Keeps a program that was just linked from those sources.
  void Keep(GLuint program, std::string_view sources);
  // Writes the file if anything was kept since it was read.
  void Save();

  // Those in use by the programs that link now; none by default.
  static ProgramBinaries* current;

 private:
  struct Binary {
    GLenum format = 0;
    std::string bytes;
  };

  static std::string Driver();

  engine::DataFiles& files;
  std::map<std::uint64_t, Binary> binaries;  // by a hash of the sources
  bool changed = false;
};

}  // namespace platform
