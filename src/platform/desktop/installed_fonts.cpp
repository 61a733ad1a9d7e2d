/*
 * Answers font requests with memory-mapped files chosen by Fontconfig. The constructor starts
 * Fontconfig on another thread, and both lookups wait for that before they touch the library. Each
 * then builds a pattern, has it matched to the nearest installed font and passes the result to
 * FileOf, which maps the font's file. Mappings and family answers are kept in static maps, so a
 * repeated request costs little.
 */
#include "platform/desktop/installed_fonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>

namespace platform {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Mapped, not read: a Chinese font is tens of megabytes, of which a screen needs a few pages.
std::string_view MapFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {};
  struct stat status {};
  // Mapping zero bytes fails, so an empty file ends as an empty view, just like one that cannot be
  // opened.
  void* bytes = fstat(file, &status) == 0
                    ? mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, file, 0)
                    : MAP_FAILED;
  // The mapping outlives the descriptor. Nothing here unmaps it, so the views handed out stay
  // valid.
  close(file);
  if (bytes == MAP_FAILED) return {};
  return {static_cast<const char*>(bytes), static_cast<std::size_t>(status.st_size)};
}

Pattern Asking(const std::string& family, bool bold) {
  return {FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger,
                         bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, nullptr),
          FcPatternDestroy};
}

// The nearest font, however far it is from what was asked.
Pattern Match(const Pattern& wanted) {
  // The configuration's aliases and then the defaults must be filled in before FcFontMatch, which
  // scores the pattern as it stands.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result;
  return {FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy};
}

// Empty where the pattern has no such value.
std::string TextOf(const Pattern& font, const char* property, int index = 0) {
  FcChar8* text = nullptr;
  const bool found =
      font && FcPatternGetString(font.get(), property, index, &text) == FcResultMatch;
  return found ? reinterpret_cast<const char*>(text) : "";
}

bool IsOfFamily(const Pattern& font, const std::string& family) {
  // A font may carry several family names, for instance one for each language. The loop ends at
  // the first that equals the family exactly, or at the first index without a name, which means
  // no.
  for (int i = 0;; ++i) {
    const std::string name = TextOf(font, FC_FAMILY, i);
    if (name.empty() || name == family) return !name.empty();
  }
}

std::optional<engine::FontFiles::File> FileOf(const Pattern& font) {
  // Keyed by path, so the faces of one collection file share a mapping and differ in their index.
  static std::map<std::string, std::string_view> mapped;
  const std::string path = TextOf(font, FC_FILE);
  if (path.empty()) return std::nullopt;
  if (!mapped.contains(path)) mapped[path] = MapFile(path);
  engine::FontFiles::File file{mapped[path]};
  FcPatternGetInteger(font.get(), FC_INDEX, 0, &file.index);
  return file;
}

}  // namespace

InstalledFonts::InstalledFonts() : started(std::async(std::launch::async, [] { FcInit(); })) {}

std::optional<InstalledFonts::File> InstalledFonts::FindFamily(const std::string& family,
                                                               bool bold) {
  started.wait();
  static std::map<std::pair<std::string, bool>, std::optional<File>> known;
  // A new entry starts as nullopt and stays so if the family is not installed, so a miss is
  // remembered too and not matched again.
  const auto [entry, isNew] = known.try_emplace({family, bold});
  if (isNew) {
    const Pattern font = Match(Asking(family, bold));
    if (IsOfFamily(font, family)) entry->second = FileOf(font);
  }
  return entry->second;
}

std::optional<InstalledFonts::File> InstalledFonts::FindCovering(char32_t character, bool bold) {
  started.wait();
  const Pattern wanted = Asking("sans-serif", bold);
  FcCharSet* characters = FcCharSetCreate();
  FcCharSetAddChar(characters, character);
  // The pattern keeps its own hold on the set, so ours is released at once.
  FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters);
  FcCharSetDestroy(characters);
  return FileOf(Match(wanted));
}

}  // namespace platform
