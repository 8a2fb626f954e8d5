#pragma once
// The commands that keep a reminder for when the game is closed: a transient timer of the user's
// systemd that runs notify-send at a wall-clock time (a calendar time, so a suspended machine does not
// delay it), and the command that stops every such timer. Each is an argument vector for a direct exec:
// nothing passes through a shell, so a title can hold any characters.
#include <cstdint>
#include <string>
#include <vector>

#include "services/time/TimeUtc.h"

namespace services::LinuxReminderCommands {

inline constexpr const char* UNIT_PREFIX = "hexfit-reminder-";
inline constexpr const char* APP_NAME = "Hexfit";

// "2026-12-28 16:00:00 UTC", the calendar form systemd reads.
std::string CalendarText(UtcTime at);
std::string UnitName(int32_t id);
// busAddress: the session bus the notification is sent on (empty: the user manager's own).
std::vector<std::string> Schedule(int32_t id, const std::string& title, const std::string& message, UtcTime at,
                                  const std::string& busAddress);
std::vector<std::string> CancelAll();

}  // namespace services::LinuxReminderCommands
