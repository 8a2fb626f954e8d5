/*
 * Reads the device clock as UTC ticks, converts them to and from Unix seconds, and writes them as
 * text. Split breaks a time into date, weekday and time of day, and the day-of-month and text
 * functions start from its result. The text is built from fixed English names and AppendPadded, so
 * no locale or time zone affects it.
 */
#include "services/time/TimeUtc.h"

#include <array>
#include <charconv>

namespace services {

namespace TimeUtc {
namespace {

constexpr std::array<const char*, 7> WEEKDAYS = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> MONTHS = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};

// The width is a minimum and leaves out the sign: 7 at width 2 gives "07", -5 gives "-05", and a
// longer number keeps all its digits.
void AppendPadded(std::string& out, long long value, int width) {
    if (value < 0) {
        out += '-';
        value = -value;
    }
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    for (int pad = width - static_cast<int>(end - digits); pad > 0; --pad) out += '0';
    out.append(digits, end);
}

struct Parts {
    std::chrono::year_month_day date;
    std::chrono::weekday weekday;
    std::chrono::hh_mm_ss<TimeTicks> clock;
};

Parts Split(UtcTime time) {
    // floor rounds towards the past, so the clock part stays non-negative before 1970 too: one
    // second before the epoch is 23:59:59 on 31 December 1969.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    return {std::chrono::year_month_day(std::chrono::sys_days(day)), std::chrono::weekday(std::chrono::sys_days(day)),
            std::chrono::hh_mm_ss<TimeTicks>(time - day)};
}

void AppendClock(std::string& out, const std::chrono::hh_mm_ss<TimeTicks>& clock) {
    AppendPadded(out, clock.hours().count(), 2);
    out += ':';
    AppendPadded(out, clock.minutes().count(), 2);
    out += ':';
    AppendPadded(out, clock.seconds().count(), 2);
}

}  // namespace

UtcTime Now() { return std::chrono::time_point_cast<TimeTicks>(std::chrono::system_clock::now()); }

double ToUnixSeconds(UtcTime time) { return std::chrono::duration<double>(time.time_since_epoch()).count(); }

UtcTime FromUnixSeconds(double seconds) {
    // Rounds to the nearest tick; for present-day times a double's steps are wider than one tick,
    // so a round trip through ToUnixSeconds can shift the last digits.
    return UtcTime(std::chrono::round<TimeTicks>(std::chrono::duration<double>(seconds)));
}

int DayOfMonth(UtcTime time) { return static_cast<int>(static_cast<unsigned>(Split(time).date.day())); }

std::string FullDateLongTime(UtcTime time) {
    const Parts parts = Split(time);
    std::string out = WEEKDAYS[parts.weekday.c_encoding()];
    out += ", ";
    AppendPadded(out, static_cast<unsigned>(parts.date.day()), 2);
    out += ' ';
    // Months count from 1, the array from 0.
    out += MONTHS[static_cast<unsigned>(parts.date.month()) - 1];
    out += ' ';
    AppendPadded(out, static_cast<int>(parts.date.year()), 4);
    out += ' ';
    AppendClock(out, parts.clock);
    return out;
}

std::string IsoText(UtcTime time) {
    const Parts parts = Split(time);
    std::string out;
    AppendPadded(out, static_cast<int>(parts.date.year()), 4);
    out += '-';
    AppendPadded(out, static_cast<unsigned>(parts.date.month()), 2);
    out += '-';
    AppendPadded(out, static_cast<unsigned>(parts.date.day()), 2);
    out += ' ';
    AppendClock(out, parts.clock);
    out += '.';
    // The cast truncates, so 0.9999999 s gives 999 and never a four-digit 1000.
    AppendPadded(out, std::chrono::duration_cast<std::chrono::milliseconds>(parts.clock.subseconds()).count(), 3);
    return out;
}

}  // namespace TimeUtc

}  // namespace services
