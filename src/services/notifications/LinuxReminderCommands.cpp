/*
 * Builds the argument vectors that schedule and cancel reminders; nothing is run here. Both
 * commands rest on UNIT_PREFIX: UnitName puts it before the id and CancelAll stops the timers that
 * match it, so a unit named otherwise would escape cancelling.
 */
#include "services/notifications/LinuxReminderCommands.h"

#include <fmt/format.h>
#include <time.h>

namespace services {

namespace LinuxReminderCommands {

std::string CalendarText(UtcTime at) {
    // Drops the fraction, rounding down: 16:00:00.9 becomes 16:00:00.
    const time_t seconds = static_cast<time_t>(std::chrono::floor<std::chrono::seconds>(at.time_since_epoch()).count());
    tm parts{};
    ::gmtime_r(&seconds, &parts);
    // The tm fields count years from 1900 and months from 0, so 126 and 11 print as 2026-12.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min, parts.tm_sec);
}

std::string UnitName(int32_t id) { return UNIT_PREFIX + std::to_string(id); }

std::vector<std::string> Schedule(int32_t id, const std::string& title, const std::string& message, UtcTime at,
                                  const std::string& busAddress) {
    std::vector<std::string> argv = {"systemd-run",
                                     "--user",
                                     "--quiet",
                                     "--collect",
                                     "--unit=" + UnitName(id),
                                     "--description=Hexfit reminder",
                                     "--on-calendar=" + CalendarText(at),
                                     "--timer-property=AccuracySec=1min"};
    if (!busAddress.empty()) argv.push_back("--setenv=DBUS_SESSION_BUS_ADDRESS=" + busAddress);
    // "--" ends notify-send's options: a title that starts with a dash stays a title.
    argv.insert(argv.end(), {"notify-send", std::string("--app-name=") + APP_NAME, "--", title});
    // An empty message is left out, so notify-send gets the title alone.
    if (!message.empty()) argv.push_back(message);
    return argv;
}

// No shell expands the star; systemctl matches the pattern against its units itself.
std::vector<std::string> CancelAll() { return {"systemctl", "--user", "stop", std::string(UNIT_PREFIX) + "*.timer"}; }

}  // namespace LinuxReminderCommands

}  // namespace services
