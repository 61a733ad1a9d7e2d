/*
 * Checks that linked programs are kept in a file and loaded from it, and that a spoilt file costs
 * no more than a new compilation. LinkFromFile plays one run of the program: it opens the store,
 * tries to load, links through GlProgram while the store is current, and saves. Tests call it
 * repeatedly, with Rewrite spoiling the file in between, so the folder is what carries state from
 * one run to the next.
 */
#include "platform/desktop/drawing/program_binaries.h"

#include <gmock/gmock.h>

#include "engine/prelude.h"
#include "platform/desktop/drawing/gl_objects.h"
#include "platform/desktop/window.h"
#include "platform/services/data_folder.h"

namespace tests {
namespace {

using platform::ProgramBinaries;

constexpr std::string_view kCorner =
    "layout(location = 0) in vec4 corner; uniform vec4 setting;"
    "void main() { gl_Position = corner * setting; }";
constexpr std::string_view kRed = "out vec4 pixel; void main() { pixel = vec4(1, 0, 0, 1); }";
constexpr std::string_view kGreen = "out vec4 pixel; void main() { pixel = vec4(0, 1, 0, 1); }";

// FNV-1a in 64 bits. The cast matters where char is signed: a byte above 0x7f would otherwise be
// extended with ones and change the upper bits of the hash.
std::uint64_t Fnv(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char byte : bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
  return hash;
}

class ProgramBinariesTest : public testing::Test {
 protected:
  ~ProgramBinariesTest() override { ProgramBinaries::current = nullptr; }

  // Links a program of those shaders with the file as it stands, and says whether it came whole
  // from the file. The program is drawable either way.
  bool LinkFromFile(std::string_view fragment) {
    // The store is local while current is a global pointer, so it has to be cleared before this
    // returns.
    ProgramBinaries kept(folder);
    ProgramBinaries::current = &kept;
    const GLuint program = glCreateProgram();
    // Loads into a program of its own, because GlProgram does not tell whether its binary came
    // from the file.
    const bool loaded = kept.Load(program, Sources(fragment));
    glDeleteProgram(program);
    {
      platform::GlProgram linked(kCorner, fragment);
      linked.Use(engine::Vec4(1));
      GLint current = 0;
      glGetIntegerv(GL_CURRENT_PROGRAM, &current);
      GLint status = GL_FALSE;
      glGetProgramiv(static_cast<GLuint>(current), GL_LINK_STATUS, &status);
      EXPECT_TRUE(status) << fragment;
    }
    kept.Save();
    ProgramBinaries::current = nullptr;
    return loaded;
  }
  // Has to match the text under which GlProgram keeps a program, or Load would never find one.
  static std::string Sources(std::string_view fragment) {
    return fmt::format("{}\n\n{}", kCorner, fragment);
  }
  std::string File() const { return *folder.Read(std::string(ProgramBinaries::kFile)); }
  void Rewrite(std::string bytes, bool mendChecksum) {
    if (mendChecksum) {
      // The last 8 bytes are the checksum of all that precede them. Mending therefore needs at
      // least 8 bytes, which is why the empty case is written as it is.
      bytes.resize(bytes.size() - 8);
      const std::uint64_t checksum = Fnv(bytes);
      bytes.append(reinterpret_cast<const char*>(&checksum), 8);
    }
    ASSERT_TRUE(folder.Write(std::string(ProgramBinaries::kFile), bytes));
  }

  std::unique_ptr<platform::Window> context = std::move(*platform::Window::OpenOffscreen());
  platform::DataFolder folder{""};
};

TEST_F(ProgramBinariesTest, AProgramLinkedOnceLoadsFromTheFileNextTime) {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  if (formats == 0) GTEST_SKIP() << "the driver gives no program binaries";
  EXPECT_FALSE(LinkFromFile(kRed));
  EXPECT_TRUE(LinkFromFile(kRed));
  EXPECT_FALSE(LinkFromFile(kGreen));
  EXPECT_TRUE(LinkFromFile(kGreen));
  // Red still loads after green was added, so saving one program keeps the others.
  EXPECT_TRUE(LinkFromFile(kRed));
}

// Each spoilt file is thrown away or mended, and the programs are compiled from their sources.
TEST_F(ProgramBinariesTest, ASpoiltFileIsIgnoredAndARefusedBinaryCompiledAgain) {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  if (formats == 0) GTEST_SKIP() << "the driver gives no program binaries";
  LinkFromFile(kRed);
  const std::string good = File();
  const auto spoil = [&](std::size_t at) {
    std::string spoilt = good;
    // XOR with a value other than zero changes the byte whatever it was.
    spoilt[at] = static_cast<char>(spoilt[at] ^ 0x5a);
    return spoilt;
  };
  const std::pair<std::string, std::string> cases[] = {
      {"a byte changed", spoil(good.size() / 2)},
      {"cut short", good.substr(0, good.size() - 20)},
      {"empty", ""},
      {"another driver", spoil(24)},  // the first letter of its name, after the header
  };
  for (const auto& [what, bytes] : cases) {
    // Only the driver's name gets a mended checksum. Otherwise the checksum would reject the file
    // and the name would never be compared.
    Rewrite(bytes, what == "another driver");
    EXPECT_FALSE(LinkFromFile(kRed)) << what;
    EXPECT_TRUE(LinkFromFile(kRed)) << what << ": kept again";
  }
  // A binary that passes every check but the driver's: its bytes spoilt under a mended checksum.
  Rewrite(spoil(good.size() - 100), true);
  // The first run has to compile afresh, and its save replaces the refused binary, so the second
  // one loads.
  EXPECT_FALSE(LinkFromFile(kRed));
  EXPECT_TRUE(LinkFromFile(kRed));
}

}  // namespace
}  // namespace tests
