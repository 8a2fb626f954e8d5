#pragma once
// Calendar dates of the proleptic Gregorian calendar in plain integers, and their day numbers counted from
// 1970-01-01 (the UTC days the daily gift counts). Integer arithmetic only, so every machine agrees.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace daily {

struct CivilDate {
    int Year = 1970;
    int Month = 1;  // 1 to 12
    int Day = 1;    // 1 to the month's length
    auto operator<=>(const CivilDate&) const = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Days from 1970-01-01 (negative before it).
int32_t DayNumber(const CivilDate& date);
CivilDate DateOfDay(int32_t dayNumber);
// 1 Monday ... 7 Sunday.
int Weekday(const CivilDate& date);
// "YYYY-MM-DD" with a real day of years 1 to 9999; nothing else.
std::optional<CivilDate> ParseDate(std::string_view text);
std::string FormatDate(const CivilDate& date);

}  // namespace daily
