#pragma once

#include "engine/host/calendar.h"
#include "engine/host/stored_settings.h"
#include "game/prelude.h"

// The forms in which dates, 64-bit integers and lists of texts are kept in the save. Existing saves
// hold them, so they cannot change.
namespace game::economy {

// A signed 64-bit decimal: ticks of 100 ns since the year 1, with the date's kind in the top two
// bits. Dates are written as the local kind, which holds UTC ticks and so outlasts a journey.
std::string EncodeDate(Instant date);
std::optional<Instant> DecodeDate(std::string_view text);
void WriteDate(const std::string& key, Instant date);
// None when the key is absent or holds no date.
std::optional<Instant> ReadDate(const std::string& key);

// Two 32-bit halves, under key + "_lowBits" and key + "_highBits".
void WriteLong(const std::string& key, std::int64_t value);
std::int64_t ReadLong(const std::string& key, std::int64_t fallback = 0);

// A Base64 header with each element's length, then "|", then the elements. Writing refuses, and
// stores nothing, when an element is longer than 255 UTF-16 units.
bool WriteStringArray(const std::string& key, const List<std::string>& elements);
// Empty when nothing usable is stored.
List<std::string> ReadStringArray(const std::string& key);

}  // namespace game::economy
