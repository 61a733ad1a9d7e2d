/*
 * Writes dates, longs and string arrays to the settings, then checks the exact stored form and the
 * value read back, including damaged input.
 */
#include "game/economy/storage/stored_values.h"

#include "platform/headless/scripted_calendar.h"
#include "support/engine_test.h"

namespace tests {
namespace {

using namespace game::economy;
using namespace std::chrono_literals;

using StoredValuesTest = EngineTest;

TEST_F(StoredValuesTest, ADateKeepsItsInstantInAnotherTimeZone) {
  const Instant millennium = std::chrono::sys_days(2000y / 1 / 1);
  WriteDate("date", millennium);
  EXPECT_EQ(Stored().GetString("date"), "-8592549220854775808");

  host.Get<platform::ScriptedCalendar>().utcOffset = 2h;
  EXPECT_EQ(ReadDate("date"), millennium);
  // The same tick count, 630822816000000000, underlies all three forms: adding 2^62 marks UTC, and
  // the form WriteDate stored is 2^63 lower.
  EXPECT_EQ(DecodeDate("5242508834427387904"), millennium) << "the UTC kind";
  EXPECT_EQ(DecodeDate("630822816000000000"), millennium - 2h) << "a time on the wall";
  for (const char* bad : {"", "noon", "12x", "99999999999999999999", "4611686018427387903"}) {
    EXPECT_FALSE(DecodeDate(bad)) << bad;
  }
}

TEST_F(StoredValuesTest, ALongIsTwoSignedHalves) {
  // The last value splits into 0xFFFFFFFE, which is -2 as an int, and 1. Reading must not let the
  // low half's sign spill into the high one.
  const std::tuple<std::int64_t, int, int> cases[] = {
      {5, 5, 0}, {-1, -1, -1}, {0x1'FFFF'FFFE, -2, 1}};
  for (const auto& [value, low, high] : cases) {
    WriteLong("n", value);
    EXPECT_EQ(Stored().GetInt("n_lowBits"), low);
    EXPECT_EQ(Stored().GetInt("n_highBits"), high);
    EXPECT_EQ(ReadLong("n"), value);
  }
  EXPECT_EQ(ReadLong("absent", -7), -7);
}

TEST_F(StoredValuesTest, AnArraysHeaderCountsSixteenBitCharacters) {
  // é counts one and 😀 two, so the first length is 3, not the 6 bytes of UTF-8. Elements are cut
  // by length, which lets one of them be the separator itself.
  const std::pair<List<std::string>, std::string> cases[] = {
      {{}, "Aw==|"}, {{"é😀", "", "|"}, "AwMAAQ==|é😀|"}, {{"ab", "cde"}, "AwID|abcde"}};
  for (const auto& [elements, text] : cases) {
    ASSERT_TRUE(WriteStringArray("list", elements));
    EXPECT_EQ(Stored().GetString("list"), text);
    EXPECT_EQ(ReadStringArray("list"), elements);
  }
  // A refused array leaves the stored one untouched.
  EXPECT_FALSE(WriteStringArray("list", {std::string(256, 'x')}));
  EXPECT_EQ(Stored().GetString("list"), "AwID|abcde");
}

TEST_F(StoredValuesTest, ADamagedArrayReadsAsEmpty) {
  // The header AwID stands for lengths 2 and 3, as in the test above, so abcd is one character
  // short.
  for (const char* bad : {"AwID", "Aw|", "A?ID|abcde", "AgID|abcde", "AwID|abcd", "====|"}) {
    Stored().SetString("list", bad);
    EXPECT_THAT(ReadStringArray("list"), IsEmpty()) << bad;
  }
}

}  // namespace
}  // namespace tests
