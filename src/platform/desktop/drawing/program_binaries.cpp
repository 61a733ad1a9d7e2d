/*
 * Carries linked shader programs from one run to the next in a single file, each under a hash of
 * its sources. The constructor fills the map from the file if every check passes; Load hands an
 * entry to the driver, Keep fetches the binary of a program just linked, and Save writes the map
 * back when it has changed. Numbers are written as raw bytes, so the constructor and Save must
 * agree on the order and width of each field.
 */
#include "platform/desktop/drawing/program_binaries.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/host/data_files.h"

namespace platform {

namespace {

constexpr std::string_view kHeader = "latchkey programs 1\n";

std::uint64_t Hash(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;  // 64-bit FNV-1a
  for (const char byte : bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
  return hash;
}

// The type passed decides how many bytes go out, hence the casts in Save: Reader must take the
// same type back.
template <class Number>
void Put(std::string& out, Number number) {
  out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// Reads in order, and fails for good once anything is missing.
struct Reader {
  template <class Number>
  bool Take(Number& number) {
    // A failed take consumes nothing. The copy goes through memcpy because a number may start at
    // any offset, aligned or not.
    if (bytes.size() < sizeof number) return false;
    std::memcpy(&number, bytes.data(), sizeof number);
    bytes.remove_prefix(sizeof number);
    return true;
  }
  bool Take(std::string& text, std::size_t length) {
    // The length comes from the file, so it is compared with what is left before anything is
    // allocated for it.
    if (bytes.size() < length) return false;
    text.assign(bytes.substr(0, length));
    bytes.remove_prefix(length);
    return true;
  }

  std::string_view bytes;
};

}  // namespace

ProgramBinaries* ProgramBinaries::current = nullptr;

// The file: the header, the driver's length and name, the count, then for each program the hash
// of its sources, its format, its length and its bytes; at the end a hash of all before it.
ProgramBinaries::ProgramBinaries(engine::DataFiles& files) : files(files) {
  const std::optional<std::string> kept = files.Read(std::string(kFile));
  // Without this test the subtraction below could wrap round on a short file.
  if (!kept || kept->size() < kHeader.size() + sizeof(std::uint64_t)) return;
  const std::string_view body(kept->data(), kept->size() - sizeof(std::uint64_t));
  std::uint64_t checksum = 0;
  std::memcpy(&checksum, kept->data() + body.size(), sizeof checksum);
  if (!body.starts_with(kHeader) || checksum != Hash(body)) return;
  Reader reader{body.substr(kHeader.size())};
  std::uint32_t driverLength = 0, count = 0;
  std::string driver;
  if (!reader.Take(driverLength) || !reader.Take(driver, driverLength) || driver != Driver() ||
      !reader.Take(count)) {
    return;
  }
  // Gathered apart from the member, so that a file that breaks off halfway leaves `binaries`
  // empty.
  std::map<std::uint64_t, Binary> read;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint64_t key = 0;
    std::uint32_t length = 0;
    Binary binary;
    if (!reader.Take(key) || !reader.Take(binary.format) || !reader.Take(length) ||
        !reader.Take(binary.bytes, length)) {
      return;
    }
    read[key] = std::move(binary);
  }
  // Bytes left over mean that the count does not match the content, and then nothing is taken.
  if (reader.bytes.empty()) binaries = std::move(read);
}

// One line for each of four strings, empty where the driver gives null. A change in any of them
// makes the constructor ignore the file.
std::string ProgramBinaries::Driver() {
  std::string driver;
  for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION}) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    driver.append(text ? text : "").push_back('\n');
  }
  return driver;
}

bool ProgramBinaries::Load(GLuint program, std::string_view sources) {
  const auto found = binaries.find(Hash(sources));
  if (found == binaries.end()) return false;
  const Binary& binary = found->second;
  glProgramBinary(program, binary.format, binary.bytes.data(),
                  static_cast<GLsizei>(binary.bytes.size()));
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return true;
  // Dropping the refused entry counts as a change, so Save writes the file without it even if no
  // Keep follows.
  binaries.erase(found);
  changed = true;
  return false;
}

void ProgramBinaries::Keep(GLuint program, std::string_view sources) {
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  Binary binary;
  binary.bytes.resize(static_cast<std::size_t>(length));
  GLsizei written = 0;
  glGetProgramBinary(program, length, &written, &binary.format, binary.bytes.data());
  if (written <= 0) return;
  // The driver may write less than it announced; the unused tail is cut off.
  binary.bytes.resize(static_cast<std::size_t>(written));
  binaries[Hash(sources)] = std::move(binary);
  changed = true;
}

void ProgramBinaries::Save() {
  // The flag is cleared before the write, so a failed write is logged and not repeated until
  // something else changes.
  if (!std::exchange(changed, false)) return;
  std::string out(kHeader);
  const std::string driver = Driver();
  Put(out, static_cast<std::uint32_t>(driver.size()));
  out += driver;
  Put(out, static_cast<std::uint32_t>(binaries.size()));
  for (const auto& [key, binary] : binaries) {
    Put(out, key);
    Put(out, binary.format);
    Put(out, static_cast<std::uint32_t>(binary.bytes.size()));
    out += binary.bytes;
  }
  // The argument is evaluated before Put appends, so the hash covers all the bytes before it and
  // not itself.
  Put(out, Hash(out));
  if (const engine::Result<> written = files.Write(std::string(kFile), out); !written) {
    engine::Log("The shader programs were not kept: {}", written.Error());
  }
}

}  // namespace platform
