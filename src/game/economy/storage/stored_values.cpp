/*
 * Turns dates, 64-bit integers and lists of texts into the strings and ints that the stored
 * settings hold, and back again. The Write and Read functions go through Stored() under the
 * caller's key, and each reader undoes exactly what its writer does. A date or list that cannot be
 * parsed comes back as none or as an empty list, never as a partial result. List lengths are
 * counted in UTF-16 units although the text here is UTF-8, so the helpers convert between the two
 * counts.
 */
#include "game/economy/storage/stored_values.h"

namespace game::economy {
namespace {

constexpr std::uint64_t kLocalKind = 1ULL << 63;
constexpr std::uint64_t kUtcKind = 1ULL << 62;
constexpr std::uint64_t kTickBits = kUtcKind - 1;
constexpr Ticks kYearOneToEpoch = std::chrono::days(719'162);
constexpr Ticks kYearOneToYear10000 = std::chrono::days(3'652'059);

constexpr char kTextElements = 3;  // the first byte of an array's header
constexpr int kLongestElement = 255;
constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Takes six bits at a time from the top of those still waiting. Bytes 3 and 5 give the digits 0,
// 48 and 20, so "AwU=" once padded.
std::string ToBase64(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
      text += kBase64Digits[bits >> (bitCount - 6) & 63];
    }
  }
  if (bitCount > 0) text += kBase64Digits[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

// Refuses a length that is no multiple of 4 and any character outside the digits, including an "="
// before the padding. Bits left over at the end, fewer than 8, are dropped.
std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
  std::string bytes;
  unsigned bits = 0;
  int bitCount = 0;
  for (const char digit : text) {
    const std::size_t value = kBase64Digits.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<unsigned>(value);
    bitCount += 6;
    if (bitCount < 8) continue;
    bitCount -= 8;
    bytes += static_cast<char>(bits >> bitCount);
  }
  return bytes;
}

// The UTF-16 units of the character that this UTF-8 byte starts; 0 for a byte inside one.
int UnitsStartedBy(unsigned char byte) { return (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1; }

int Utf16Length(std::string_view text) {
  int length = 0;
  for (const char byte : text) length += UnitsStartedBy(byte);
  return length;
}

// Takes that many UTF-16 units off the front of `text`, if it has them.
std::optional<std::string> TakeUnits(std::string_view& text, int units) {
  std::size_t size = 0;
  // With no units left the loop still takes bytes worth 0, so the trailing bytes of the last
  // character go with it: one unit of "é" takes both its bytes. A character worth two units is not
  // split; if just one is left, the call fails and `text` stays as it was.
  while (size < text.size() && UnitsStartedBy(text[size]) <= units) {
    units -= UnitsStartedBy(text[size++]);
  }
  if (units > 0) return std::nullopt;
  std::string taken(text.substr(0, size));
  text.remove_prefix(size);
  return taken;
}

int LowHalf(std::int64_t value) { return static_cast<int>(value); }
int HighHalf(std::int64_t value) { return static_cast<int>(value >> 32); }

}  // namespace

// Adds the days from the year 1 to 1970, then marks the kind. The top bit makes the signed number
// negative: midnight on 1 January 1970 becomes -8602016068854775808.
std::string EncodeDate(Instant date) {
  const auto ticks =
      static_cast<std::uint64_t>((date.time_since_epoch() + kYearOneToEpoch).count());
  return std::to_string(static_cast<std::int64_t>((ticks & kTickBits) | kLocalKind));
}

std::optional<Instant> DecodeDate(std::string_view text) {
  const std::optional<std::int64_t> value = ParseInt64(text);
  if (!value) return std::nullopt;
  const auto bits = static_cast<std::uint64_t>(*value);
  Ticks ticks(bits & kTickBits);
  // A local date in the first hours of the year 1 may lie before it in UTC, and then has wrapped.
  const Ticks wrap(kTickBits + 1);
  // EncodeDate masks a tick count of -1 to kTickBits, the highest value. Anything within a day of
  // that top is therefore taken as negative and shifted back down.
  if ((bits & kLocalKind) && ticks > wrap - std::chrono::days(1)) ticks -= wrap;
  if (ticks >= kYearOneToYear10000) return std::nullopt;

  const Instant date(ticks - kYearOneToEpoch);
  const bool isWallClock = (bits & (kLocalKind | kUtcKind)) == 0;
  // With neither kind bit set the ticks are wall-clock time, so the offset comes off: at two
  // hours, 10:00 becomes 08:00. Both marked kinds already hold UTC.
  return isWallClock ? date - Outside<Calendar>().UtcOffset(date) : date;
}

void WriteDate(const std::string& key, Instant date) { Stored().SetString(key, EncodeDate(date)); }

std::optional<Instant> ReadDate(const std::string& key) {
  return DecodeDate(Stored().GetString(key));
}

void WriteLong(const std::string& key, std::int64_t value) {
  Stored().SetInt(key + "_lowBits", LowHalf(value));
  Stored().SetInt(key + "_highBits", HighHalf(value));
}

std::int64_t ReadLong(const std::string& key, std::int64_t fallback) {
  // Read as unsigned, or a negative low half would fill the high half with ones. 4294967295 is
  // stored as low -1 and high 0, and comes back whole.
  const auto low = static_cast<std::uint32_t>(Stored().GetInt(key + "_lowBits", LowHalf(fallback)));
  const std::int64_t high = Stored().GetInt(key + "_highBits", HighHalf(fallback));
  return high << 32 | low;
}

// A list holding just "hello" is stored as "AwU=|hello": the type byte 3 and the length 5, then
// the text. An over-long element returns before anything is stored, so the earlier value stays.
bool WriteStringArray(const std::string& key, const List<std::string>& elements) {
  std::string header(1, kTextElements);
  for (const std::string& element : elements) {
    const int length = Utf16Length(element);
    if (length > kLongestElement) return false;
    header += static_cast<char>(length);
  }
  Stored().SetString(key, ToBase64(header) + "|" + Join(elements, ""));
  return true;
}

List<std::string> ReadStringArray(const std::string& key) {
  const std::string stored = Stored().GetString(key);
  // Base64 has no bar, so the first one ends the header and elements may contain bars themselves.
  const std::size_t bar = stored.find('|');
  if (bar == std::string::npos) return {};
  const std::optional<std::string> header = FromBase64(stored.substr(0, bar));
  if (!header || !header->starts_with(kTextElements)) return {};

  std::string_view rest = std::string_view(stored).substr(bar + 1);
  List<std::string> elements;
  for (const unsigned char length : header->substr(1)) {
    std::optional<std::string> element = TakeUnits(rest, length);
    // One element that falls short voids the whole list, since the lengths no longer fit the text.
    if (!element) return {};
    elements.Add(std::move(*element));
  }
  return elements;
}

}  // namespace game::economy
