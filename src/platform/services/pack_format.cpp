/*
 * Reads and writes the catalogue of content packs, builds and inspects the zip files themselves,
 * and computes SHA-256 digests. A catalogue is accepted only after each pack in it passes IsSound.
 * WriteZip adds its entries through AddEntry, while CheckZip walks an archive's directory without
 * unpacking it. Sha256 takes its input in pieces and gives the digest in the lower-case form that
 * IsSound expects.
 */
#include "platform/services/pack_format.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <zip.h>

#include "engine/host/content_files.h"
#include "engine/reflect/type.h"

namespace platform {
namespace {

using namespace engine;

constexpr std::int64_t kLargestPack = 512 << 20;  // bytes, packed or unpacked
// In hexadecimal digits, two for each of the 32 bytes.
constexpr std::size_t kDigestLength = 64;
constexpr std::size_t kLongestName = 100;
// The day sits in the low five bits, the month above it and the years since 1980 from bit 9 on: 0,
// 1 and 1 make 33.
constexpr zip_uint16_t kFixedDate = (1 << 5) | 1;  // 1980-01-01, the format's first day

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct Catalogue {
  static void Describe(Type<Catalogue>& type) { type.Fields(FIELD(packs)); }

  List<ContentPack> packs;
};

// The letters allowed leave out dots and slashes, so a name cannot act as a path. Upper-case
// digests are refused.
bool IsSound(const ContentPack& pack) {
  const auto isNameLetter = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
  return !pack.name.empty() && pack.name.size() <= kLongestName &&
         std::all_of(pack.name.begin(), pack.name.end(), isNameLetter) && pack.size > 0 &&
         pack.size <= kLargestPack && pack.sha256.size() == kDigestLength &&
         pack.sha256.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A link or a device in a pack would lead out of it, or at least make its room unreadable.
bool IsFileOrFolder(zip_t* zip, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return false;
  if (system != ZIP_OPSYS_UNIX) return true;  // other systems' attributes hold no kind of file
  // The upper half of the attributes is the Unix mode. A link with mode 0xA1FF has kind 0xA000 and
  // is refused; zero means that no kind was recorded.
  const mode_t kind = (attributes >> 16) & S_IFMT;
  return kind == 0 || kind == S_IFREG || kind == S_IFDIR;
}

// The source refers to the bytes without copying them, so they must stay in place until the
// archive is closed. The map given to WriteZip sees to that.
bool AddEntry(zip_t* zip, const std::string& path, const std::string& bytes) {
  zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = source ? zip_file_add(zip, path.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  // Once added, the source belongs to the archive; it is freed here only when adding failed.
  if (index < 0) zip_source_free(source);
  return index >= 0 && zip_file_set_dostime(zip, index, 0, kFixedDate, 0) == 0;
}

}  // namespace

Result<List<ContentPack>> ParseCatalogue(const std::string& text) {
  const Result<Json> json = Json::Parse(text);
  if (!json) return Failure{json.Error()};
  // An empty list passes this check, a missing one does not.
  if (!(*json)["packs"].IsArray()) return Failure{"expected a list of \"packs\""};
  Catalogue catalogue;
  const Result<> read = TypeOf<Catalogue>().Merge(&catalogue, *json);
  if (!read) return Failure{read.Error()};
  if (!catalogue.packs.All(IsSound)) return Failure{"a pack has a bad name, size or digest"};
  return catalogue.packs;
}

std::string WriteCatalogue(const List<ContentPack>& packs) {
  const Catalogue catalogue{packs};
  return TypeOf<Catalogue>().Write(&catalogue).Dump(2) + "\n";
}

Result<> WriteZip(const std::filesystem::path& path,
                  const std::map<std::string, std::string>& files) {
  Zip zip(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), &zip_discard);
  if (!zip) return Failure{"cannot write " + path.string()};
  // The map yields its files sorted by path and AddEntry fixes their date, so neither the order of
  // insertion nor the clock affects the bytes.
  const auto add = [&](const auto& file) { return AddEntry(zip.get(), file.first, file.second); };
  // Closing does the writing. If it fails the archive stays open, so its error can still be read
  // and the deleter then discards it.
  if (!std::all_of(files.begin(), files.end(), add) || zip_close(zip.get()) != 0) {
    return Failure{fmt::format("{}: {}", path.string(), zip_strerror(zip.get()))};
  }
  (void)zip.release();  // closing has freed it
  return Done();
}

Result<> CheckZip(const std::filesystem::path& path) {
  const Zip zip(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), &zip_discard);
  if (!zip) return Failure{"the pack is no zip file"};
  // One budget for all entries together. Each size is compared before it is subtracted, since the
  // number is unsigned: taking 12 from 10 would wrap to a huge value.
  zip_uint64_t room = kLargestPack;
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
    zip_stat_t entry;
    if (zip_stat_index(zip.get(), index, 0, &entry) != 0) return Failure{"the pack is damaged"};
    std::string_view name = entry.name;
    // Folder entries end in a slash, so "rooms/" is checked as "rooms".
    if (name.ends_with('/')) name.remove_suffix(1);
    if (!StaysBelowRoot(name)) return Failure{"a path in the pack leaves the content's root"};
    if (!IsFileOrFolder(zip.get(), index)) {
      return Failure{fmt::format("\"{}\" in the pack is no plain file or folder", entry.name)};
    }
    if (entry.size > room) return Failure{"the pack unpacks to too much"};
    room -= entry.size;
  }
  return Done();
}

// Throws if it cannot be set up, so Add and Finish can rely on a context.
Sha256::Sha256() : context(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
  if (!context || !EVP_DigestInit(context.get(), EVP_sha256())) throw Fault("SHA-256 is missing");
}

// Only the sequence of bytes counts: "ab" then "c" gives the digest of "abc".
Sha256& Sha256::Add(std::string_view bytes) {
  EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
  return *this;
}

// Ends the computation, so nothing may be added afterwards. Each byte takes two digits: 10 becomes
// "0a".
std::string Sha256::Finish() {
  unsigned char digest[kDigestLength / 2] = {};
  EVP_DigestFinal(context.get(), digest, nullptr);
  std::string text;
  for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
  return text;
}

}  // namespace platform
