// Dates of the seasonal themes.
#include "game/scenes/home/SeasonalCalendar.h"
#include "platform/device/Device.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules that give the dates of the seasonal themes, the strict reading of clock text
// and a clock started at a chosen moment. None of it needs a scene or a session. At turns the text
// of a window case into a calendar time; text that cannot be read fails the test and yields an
// empty time, so the remaining cases still run.
std::tm At(const char* text) {
    auto t = platform::ParseLocalDateTime(text);
    EXPECT_TRUE(t) << text;
    return t.value_or(std::tm{});
}

TEST(SeasonalCalendarTest, NewMoonRuleForOtherYearsGivesEveryDateOfTheTable) {
    for (int year = 2014; year <= 2060; ++year) {
        SCOPED_TRACE(year);
        // A date is one number, month times 100 plus day, so 17 February is 217. Zero means the
        // table has no such year.
        const int table = game::ChineseNewYearTableMonthDay(year);
        ASSERT_NE(table, 0);
        EXPECT_EQ(game::ChineseNewYearMonthDay(year), table) << "the table holds inside its years";
        EXPECT_EQ(game::ChineseNewYearMoonRuleMonthDay(year), table);
    }
    EXPECT_EQ(game::ChineseNewYearTableMonthDay(2013), 0);
    EXPECT_EQ(game::ChineseNewYearTableMonthDay(2061), 0);
    // No table value exists here, so only the range is checked: 121 is 21 January and 220 is 20
    // February.
    for (int year : {1990, 2013, 2061, 2100}) {
        const int rule = game::ChineseNewYearMonthDay(year);
        EXPECT_GE(rule, 121) << year;
        EXPECT_LE(rule, 220) << year;
    }
}

TEST(SeasonalCalendarTest, Windows) {
    // The pairs sit one second either side of a limit. New Year 2025 falls on 29 January: the
    // window opens 20 days earlier, on 9 January, and its last day is 2 February, four days after.
    const struct {
        const char* at;
        bool christmas, newYear;
    } cases[] = {
        {"2025-11-30 23:59:59", false, false}, {"2025-12-01 00:00:00", true, false},
        {"2025-12-25 12:00:00", true, false},  {"2025-12-26 00:00:00", false, false},
        {"2025-01-08 23:59:59", false, false}, {"2025-01-09 00:00:00", false, true},
        {"2025-02-02 23:59:59", false, true},  {"2025-02-03 00:00:00", false, false},
        {"2026-01-28 09:00:00", false, true}, // 20 days before 17 February 2026
        {"2061-01-20 09:00:00", false, true}, // outside the table: near the new moon of late January
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(game::IsInChristmasWindow(At(c.at)), c.christmas);
        EXPECT_EQ(game::IsInChineseNewYearWindow(At(c.at)), c.newYear);
    }
}

TEST(SeasonalCalendarTest, ClockTextIsReadStrictly) {
    EXPECT_TRUE(platform::ParseLocalDateTime("2024-02-29 23:59:59"));
    for (const char* bad : {"2025-02-29 10:00:00", "2025-13-01 10:00:00", "2025-12-10", "2025-12-10 24:00:00",
                            "2025-12-10 10:00:00x", "tomorrow"})
        EXPECT_FALSE(platform::ParseLocalDateTime(bad)) << bad;
    const std::tm t = *platform::ParseLocalDateTime("2025-12-10 09:30:15");
    // Years count from 1900, months from 0 and weekdays from Sunday as 0.
    EXPECT_EQ(t.tm_year, 125);
    EXPECT_EQ(t.tm_mon, 11);
    EXPECT_EQ(t.tm_mday, 10);
    EXPECT_EQ(t.tm_wday, 3); // a Wednesday
}

TEST(SeasonalCalendarTest, StartedClockRunsOnFromItsMoment) {
    platform::Clock clock;
    clock.StartAt(*platform::ParseLocalDateTime("2030-12-10 09:00:00"));
    // The clock keeps running, so minutes and seconds are not compared.
    const std::tm now = clock.LocalNow();
    EXPECT_EQ(now.tm_year, 130);
    EXPECT_EQ(now.tm_mon, 11);
    EXPECT_EQ(now.tm_mday, 10);
    EXPECT_EQ(now.tm_hour, 9);
}

} // namespace
