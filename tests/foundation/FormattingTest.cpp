/*
 * Runs small text conversions against tables of inputs and expected outputs: durations to clock
 * and shop texts, date texts to milliseconds, counters to short K texts, and texts to booleans.
 * The date tests share a fixture that switches the process time zone and restores it afterwards,
 * because their results depend on it; the other tests need no setup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "foundation/DateTimeHelper.h"
#include "foundation/FormatNumber.h"
#include "foundation/parseBoolean.h"

namespace morvi::foundation {
namespace {

constexpr double kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute;

TEST(DateTimeHelperTest, DurationTexts) {
    // Both texts drop fractions of a second. The clock pads to two digits but lets hours grow past
    // 24, while the shop text keeps at most two units and skips zero ones: one hour and one second
    // is just "1h".
    const struct {
        double ms;
        const char* clock;
        const char* shop;
    } cases[] = {
        {kHour + 2 * kMinute + 3 * kSecond, "01:02:03", "1h 2m"},
        {59999, "00:00:59", "59s"},
        {25 * kHour + kMinute + kSecond, "25:01:01", "25h 1m"},
        {100 * kHour, "100:00:00", "100h"},
        {0, "00:00:00", "0s"},
        {45 * kSecond, "00:00:45", "45s"},
        {kMinute, "00:01:00", "1m"},
        {kMinute + kSecond, "00:01:01", "1m 1s"},
        {kHour - 1, "00:59:59", "59m 59s"},
        {kHour, "01:00:00", "1h"},
        {kHour + kSecond, "01:00:01", "1h"},
        {25 * kHour, "25:00:00", "25h"},
        {10 * kHour + 10 * kMinute + 10 * kSecond + 999, "10:10:10", "10h 10m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeHelper::_getTimeFormat(c.ms), c.clock) << c.ms;
        EXPECT_EQ(DateTimeHelper::_formatTimeIntervalToShopSortVersion(c.ms), c.shop) << c.ms;
    }
}

// Dates are built in local time: fix the zone for the whole test.
class DateFromStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The returned pointer may stop being valid once `setenv` runs, so the text is copied. The
        // flag tells an unset variable from one that was set, and TearDown needs that to choose
        // between `setenv` and `unsetenv`.
        const char* tz = std::getenv("TZ");
        m_hadTz = tz != nullptr;
        if (m_hadTz) m_oldTz = tz;
    }
    void TearDown() override {
        if (m_hadTz)
            setenv("TZ", m_oldTz.c_str(), 1);
        else
            unsetenv("TZ");
        // Makes the C library read the restored variable again; otherwise later tests could still
        // run in this test's zone.
        tzset();
    }
    static void zone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    // Milliseconds since 1970 of a UTC calendar time.
    static double utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        // `tm` counts years from 1900 and months from 0, so March 2015 is stored as 115 and 2.
        // `timegm` ignores the local zone, which keeps expected values independent of the zone
        // under test.
        std::tm tm{};
        tm.tm_year = y - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        tm.tm_sec = s;
        return static_cast<double>(timegm(&tm)) * 1000;
    }

private:
    bool m_hadTz = false;
    std::string m_oldTz;
};

TEST_F(DateFromStringTest, PartsRollOverInLocalTime) {
    zone("UTC0");
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"2015-03-12", utc(2015, 3, 12)},
        {"2015-03-12-10:30", utc(2015, 3, 12, 10, 30)},
        {"2015-03-12-10:30:15:250", utc(2015, 3, 12, 10, 30, 15) + 250},
        {"2015-03", utc(2015, 2, 28)},             // day 0: the last of the month before
        {"2015-1-1", utc(2015, 1, 1)},
        {"2015-13-1", utc(2016, 1, 1)},
        {"2016-03-00", utc(2016, 2, 29)},
        {"2015-03-12-25:61", utc(2015, 3, 13, 2, 1)},
        {"2015-03-12-10:30-garbage", utc(2015, 3, 12, 10, 30)},  // a fifth part is dropped
        {" 2015 - 03 - 12 ", utc(2015, 3, 12)},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTimeHelper::_getDateFromString(c.text), c.expected) << c.text;
}

TEST_F(DateFromStringTest, LocalZoneAndDaylightSavingApply) {
    // POSIX zone texts count west as positive, so -1 means one hour ahead of UTC. Summer time runs
    // from the last Sunday of March to the last Sunday of October; 2015-03-29 is the change day,
    // and its noon is already at +2.
    zone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(DateTimeHelper::_getDateFromString("2015-01-12"), utc(2015, 1, 11, 23));  // winter, +1
    EXPECT_EQ(DateTimeHelper::_getDateFromString("2015-07-12"), utc(2015, 7, 11, 22));  // summer, +2
    EXPECT_EQ(DateTimeHelper::_getDateFromString("2015-03-29-12:00"), utc(2015, 3, 29, 10));
    // Five hours behind UTC with no summer rule, so 10:30 is 15:30 UTC.
    zone("EST5");
    EXPECT_EQ(DateTimeHelper::_getDateFromString("2015-03-12-10:30"), utc(2015, 3, 12, 15, 30));
}

TEST_F(DateFromStringTest, ANonNumberPartGivesNoDate) {
    zone("UTC0");
    // The last text shows that a part must be a number to its end: "1e" is not read as 1. The
    // result is tested with `isnan` because NaN compares unequal even to itself.
    for (const char* text : {"2015-mar-12", "news", "2015-03-12-10:xx", "2015-03-1e"})
        EXPECT_TRUE(std::isnan(DateTimeHelper::_getDateFromString(text))) << text;
}

TEST(FormatNumberTest, CoinCounterTexts) {
    // Values are cut, not rounded: 12050 gives "12.0K" and 99999 gives "99.9K". The decimal
    // disappears from 100000 on. 9999 is still written out, but 9999.9 already takes the K form.
    const struct {
        double v;
        const char* text;
    } cases[] = {{100000, "100K"}, {1234567, "1234K"}, {99999.5, "99K"}, {10000, "10.0K"}, {12345, "12.3K"},
                 {12050, "12.0K"}, {99999, "99.9K"}, {10099, "10.0K"}, {10100, "10.1K"}, {9999, "9999"},
                 {9999.9, "9.9K"}, {250.7, "250"}, {0, "0"}, {-5.5, "-5"}};
    for (const auto& c : cases) EXPECT_EQ(FormatNumber::_formatNumberinK2Round(c.v), c.text) << c.v;
}

TEST(ParseBooleanTest, KnownFalseTextsAndEverythingElseTrue) {
    // Case does not matter, but spaces do: " no" is not recognised as false and so counts as true.
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"1", true},   {"true", true},   {"TRUE", true},  {"yes", true}, {"maybe", true},
                 {"0", false},  {"false", false}, {"No", false},   {"", false},   {"FaLsE", false},
                 {" no", true}};
    for (const auto& c : cases) EXPECT_EQ(parseBoolean(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace morvi::foundation
