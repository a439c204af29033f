#pragma once
// Dates of the seasonal themes: Christmas and Chinese New Year.

#include <ctime>

namespace game {

// Days since 1970-01-01 of a calendar date (proleptic Gregorian).
long DaysFromCivil(int pYear, int pMonth, int pDay);

// Month and day of Chinese New Year as one number (129 for 29 January): the table for 2014 to 2060;
// other years take the day of the first new moon, in China's time (UTC+8), on or after 21 January:
// the rule the festival follows, which gives every date of the table.
int ChineseNewYearMonthDay(int pYear);
// The same from the table only; 0 for a year outside it.
int ChineseNewYearTableMonthDay(int pYear);
// The same by the new-moon rule alone, for any year.
int ChineseNewYearMoonRuleMonthDay(int pYear);

// Whether the local date lies from 1 December to 25 December.
bool IsInChristmasWindow(const std::tm& pLocal);
// Whether the local date lies from 20 days before to 4 days after Chinese New Year of its year.
bool IsInChineseNewYearWindow(const std::tm& pLocal);

} // namespace game
