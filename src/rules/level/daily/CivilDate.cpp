/*
 * Converts dates to day numbers and back with integer arithmetic, and reads and writes them as
 * text. DayNumber and DateOfDay undo each other for real dates, and Weekday builds on DayNumber.
 * Only ParseDate checks that a date exists.
 */
#include "rules/level/daily/CivilDate.h"

#include <fmt/format.h>

namespace daily {
namespace {
// Floor division for the era arithmetic below.
int32_t FloorDiv(int32_t a, int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Empty text gives 0. ParseDate passes at most four characters, so the value can't overflow.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}
}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    constexpr int LENGTHS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // With 0 days, no day number fits a bad month.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : LENGTHS[month - 1];
}

// Counted in 400-year eras starting on March 1st, so the leap day ends each era's year.
int32_t DayNumber(const CivilDate& date) {
    const int32_t y = date.Year - (date.Month <= 2 ? 1 : 0);
    const int32_t era = FloorDiv(y, 400);
    const int32_t yearOfEra = y - era * 400;
    const int32_t m = date.Month;
    // Days before the month, counted from March: 0 for March, 155 / 5 = 31 for April, 308 / 5 = 61
    // for May.
    const int32_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.Day - 1;
    const int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate DateOfDay(int32_t dayNumber) {
    const int32_t z = dayNumber + 719468;
    const int32_t era = FloorDiv(z, 146097);
    const int32_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing. The era's last day, 146096, becomes 145999 and
    // gives year 399, not 400.
    const int32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int32_t mp = (5 * dayOfYear + 2) / 153;
    CivilDate date;
    date.Day = dayOfYear - (153 * mp + 2) / 5 + 1;
    date.Month = mp < 10 ? mp + 3 : mp - 9;
    date.Year = yearOfEra + era * 400 + (date.Month <= 2 ? 1 : 0);
    return date;
}

int Weekday(const CivilDate& date) {
    // 1970-01-01 was a Thursday (4).
    const int32_t fromMonday = (DayNumber(date) + 3) % 7;
    // The remainder is negative before 1970: day -4 gives -1, then 6, then 7, a Sunday.
    return (fromMonday < 0 ? fromMonday + 7 : fromMonday) + 1;
}

std::optional<CivilDate> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    if (!year || !month || !day || *year < 1) return std::nullopt;
    // The year matters here: 2023-02-29 fails, 2024-02-29 passes.
    if (*month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    return CivilDate{*year, *month, *day};
}

std::string FormatDate(const CivilDate& date) {
    return fmt::format("{:04}-{:02}-{:02}", date.Year, date.Month, date.Day);
}

}  // namespace daily
