/*
 * Decides whether a local date falls in the Christmas or the Chinese New Year season. Dates are
 * turned into day counts since 1970-01-01, so distances are plain subtractions even across a
 * month's end. New Year's date comes from a table where it covers the year and from a new moon
 * calculation elsewhere, both as month * 100 + day.
 */
#include "game/scenes/home/SeasonalCalendar.h"

#include <cmath>

namespace game {

namespace {

constexpr int kTableFirstYear = 2014;
// Month and day of Chinese New Year, 2014 to 2060.
constexpr int kChineseNewYear[] = {131, 219, 208, 128, 216, 205, 125, 212, 201, 122, 210, 129,
                                   217, 206, 126, 213, 203, 123, 211, 131, 219, 208, 128, 215,
                                   204, 124, 212, 201, 122, 210, 130, 217, 206, 126, 214, 202,
                                   123, 211, 201, 219, 208, 128, 215, 204, 124, 212, 202};
// Taken from the array itself, so adding years at the end needs no other change.
constexpr int kTableYears = static_cast<int>(sizeof kChineseNewYear / sizeof kChineseNewYear[0]);

// New moon number k as a Julian day: the moon's mean motion from the new moon of 6 January 2000 plus the
// largest periodic terms of its true motion (good to a few minutes).
double NewMoonJulianDay(long k) {
    const double kk = static_cast<double>(k);
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    const double sun = (2.5534 + 29.10535670 * kk) * kRad;
    const double moon = (201.5643 + 385.81693528 * kk) * kRad;
    const double latitude = (160.7108 + 390.67050284 * kk) * kRad;
    const double node = (124.7746 - 1.56375588 * kk) * kRad;
    return 2451550.09766 + 29.530588861 * kk - 0.40720 * std::sin(moon) + 0.17241 * std::sin(sun) +
           0.01608 * std::sin(2 * moon) + 0.01039 * std::sin(2 * latitude) + 0.00739 * std::sin(moon - sun) -
           0.00514 * std::sin(moon + sun) + 0.00208 * std::sin(2 * sun) -
           0.00111 * std::sin(moon - 2 * latitude) - 0.00057 * std::sin(moon + 2 * latitude) +
           0.00056 * std::sin(2 * moon + sun) - 0.00042 * std::sin(3 * moon) +
           0.00042 * std::sin(sun + 2 * latitude) + 0.00038 * std::sin(sun - 2 * latitude) -
           0.00024 * std::sin(2 * moon - sun) - 0.00017 * std::sin(node);
}

// The civil date of a count of days since 1970-01-01.
void CivilFromDays(long pDays, int& pYear, int& pMonth, int& pDay) {
    // Counts from 1 March of year 0, which puts the leap day at the end of a year. Day 19743
    // becomes 21 January 2024.
    const long z = pDays + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    pDay = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    pMonth = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    pYear = static_cast<int>(yoe + era * 400 + (pMonth <= 2 ? 1 : 0));
}

} // namespace

// Takes the first new moon whose date in China is 21 January or later.
int ChineseNewYearMoonRuleMonthDay(int pYear) {
    const long earliest = DaysFromCivil(pYear, 1, 21);
    constexpr double kUnixEpochJulianDay = 2440587.5, kChinaOffsetDays = 8.0 / 24.0;
    auto dayOf = [&](long k) {
        // The eight-hour shift comes before rounding down, as it can move a late new moon to the
        // next day.
        return static_cast<long>(std::floor(NewMoonJulianDay(k) + kChinaOffsetDays - kUnixEpochJulianDay));
    };
    // Starts one moon early so that the loop cannot skip the answer: for 2024 it begins at 296 and
    // stops at 298, 10 February.
    long k = static_cast<long>(std::floor(
                 (static_cast<double>(earliest) + kUnixEpochJulianDay - 2451550.09766) / 29.530588861)) -
             1;
    while (dayOf(k) < earliest) ++k;
    int y = 0, m = 0, d = 0;
    CivilFromDays(dayOf(k), y, m, d);
    return m * 100 + d;
}

namespace {

long DaysOf(const std::tm& pLocal) {
    return DaysFromCivil(pLocal.tm_year + 1900, pLocal.tm_mon + 1, pLocal.tm_mday);
}

} // namespace

long DaysFromCivil(int pYear, int pMonth, int pDay) {
    const long y = pYear - (pMonth <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Months are numbered from March, so January is 10 and belongs to the previous year's count.
    const long doy = (153 * (pMonth + (pMonth > 2 ? -3 : 9)) + 2) / 5 + pDay - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int ChineseNewYearTableMonthDay(int pYear) {
    const int index = pYear - kTableFirstYear;
    // Returns 0 for a year outside the table, which ChineseNewYearMonthDay takes as the sign to
    // calculate.
    return index >= 0 && index < kTableYears ? kChineseNewYear[index] : 0;
}

int ChineseNewYearMonthDay(int pYear) {
    const int fromTable = ChineseNewYearTableMonthDay(pYear);
    return fromTable != 0 ? fromTable : ChineseNewYearMoonRuleMonthDay(pYear);
}

bool IsInChristmasWindow(const std::tm& pLocal) {
    // tm_mon counts from 0, so 11 is December.
    return pLocal.tm_mon == 11 && pLocal.tm_mday >= 1 && pLocal.tm_mday <= 25;
}

bool IsInChineseNewYearWindow(const std::tm& pLocal) {
    const int year = pLocal.tm_year + 1900;
    const int monthDay = ChineseNewYearMonthDay(year);
    const long difference = DaysOf(pLocal) - DaysFromCivil(year, monthDay / 100, monthDay % 100);
    // From 20 days before to 4 days after: 29 January 2025 gives 9 January to 2 February. The
    // earliest New Year, 21 January, opens on 1 January, so checking the current year is enough.
    return difference >= -20 && difference <= 4;
}

} // namespace game
