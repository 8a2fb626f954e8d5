// The Linux notification facility against a private D-Bus session with a notification service of the
// test's own: notifications shown while a session exists, none without one, and the days-later reminder
// as the user systemd's timer command (never through a shell) or, without a user systemd, not at all.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "PrivateNotificationBus.h"
#include "engine/Log.h"
#include "services/notifications/LinuxNotificationFacility.h"
#include "services/notifications/LinuxReminderCommands.h"
#include "services/time/TimeUtc.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

using namespace services;

namespace {

namespace fs = std::filesystem;

// A delay of 0 takes the show-now path. The texts carry quotes, shell syntax, non-ASCII letters
// and a leading dash, and must arrive unchanged.
TEST(LinuxNotifications, ShowsOnTheSessionsNotificationService) {
    testbus::PrivateNotificationBus bus;
    ASSERT_TRUE(bus.Ready()) << "dbus-daemon and the test's notification service";
    // libnotify finds the session bus the way every desktop program does.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.address.c_str(), 1);
    const testsupport::TempFolder runtimeDir("hexfit-runtime");  // no user systemd in it
    LinuxNotificationFacility facility({bus.address, runtimeDir.String()});
    ASSERT_TRUE(facility.IsSupported());
    facility.Initialize();
    facility.ScheduleNotification(1, "Your puzzles miss you! «ü» \"$(x)\"", "", 0);
    facility.ScheduleNotification(2, "-Title", "Body; rm -rf ~", 0);
    facility.Flush();
    EXPECT_TRUE(facility.TakeErrors().empty());
    // The service receives its calls over the bus, so the test waits for two arrivals before it
    // looks. The size check below guards the indexing.
    const auto shown = bus.WaitForShown(2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].appName, "Hexfit");
    EXPECT_EQ(shown[0].summary, "Your puzzles miss you! «ü» \"$(x)\"");
    EXPECT_EQ(shown[0].body, "");
    EXPECT_EQ(shown[1].summary, "-Title");
    EXPECT_EQ(shown[1].body, "Body; rm -rf ~");
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TEST(LinuxNotifications, NoSessionBusMeansUnsupported) {
    const testsupport::TempFolder runtimeDir("hexfit-runtime");  // no user systemd in it
    // An empty bus address stands for a machine without a desktop session. The calls that follow
    // are made anyway, to show that an unsupported facility accepts them without collecting
    // errors.
    LinuxNotificationFacility facility({"", runtimeDir.String()});
    EXPECT_FALSE(facility.IsSupported());
    EXPECT_FALSE(facility.CanScheduleLater());
    facility.Initialize();
    facility.ScheduleNotification(1, "Title", "", 0);
    facility.CancelAllNotifications();
    facility.Flush();
    EXPECT_TRUE(facility.TakeErrors().empty()) << "nothing was tried";
}

TEST(LinuxNotifications, WithoutAUserSystemdTheLaterReminderIsReportedNotScheduled) {
    testbus::PrivateNotificationBus bus;
    ASSERT_TRUE(bus.Ready());
    const testsupport::TempFolder runtimeDir("hexfit-runtime");  // no user systemd in it
    LinuxNotificationFacility facility({bus.address, runtimeDir.String()});
    ASSERT_TRUE(facility.IsSupported());
    // Showing now and scheduling later are separate abilities: the bus gives the first, a user
    // systemd the second. Here the facility has one without the other.
    EXPECT_FALSE(facility.CanScheduleLater());
    // Declared outside the block because the log watch ends with it, while the collected lines are
    // checked afterwards.
    std::vector<std::string> infos;
    {
        const testsupport::LogWatch log;
        // 345600 seconds are four days, so this request needs the scheduler that is absent here.
        facility.ScheduleNotification(1, "Title", "", 345600);
        facility.CancelAllNotifications();
        facility.Flush();
        for (const testsupport::LogLine& line : log.lines)
            if (line.level == engine::LogLevel::Info) infos.push_back(line.text);
    }
    // The lost reminder is reported as an information line and not through the facility's errors.
    EXPECT_TRUE(facility.TakeErrors().empty());
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find("No user systemd runs: a notification in 345600 s cannot be kept"), std::string::npos)
        << infos[0];
    EXPECT_TRUE(bus.Shown().empty()) << "a later reminder is never shown now instead";
}

// These calls build argument lists and run nothing, so the test needs neither systemd nor a bus.
TEST(LinuxNotifications, ReminderCommandsAreArgumentVectors) {
    // The fraction is cut off, not rounded: 59.9 seconds give 16:00:59, where rounding would give
    // 16:01:00.
    const UtcTime at = TimeUtc::FromUnixSeconds(1798473600.0 + 59.9);  // 2026-12-28 16:00:59.9 UTC
    EXPECT_EQ(LinuxReminderCommands::CalendarText(at), "2026-12-28 16:00:59 UTC");
    const std::string title = "It's \"$(rm -rf ~)\"; `x` | y";
    // The title stays one element whatever it contains, so no quoting is needed. With an empty
    // body the list ends at the title instead of carrying an empty last argument.
    EXPECT_EQ(LinuxReminderCommands::Schedule(3, title, "", at, "unix:path=/run/user/1000/bus"),
              (std::vector<std::string>{"systemd-run", "--user", "--quiet", "--collect", "--unit=hexfit-reminder-3",
                                        "--description=Hexfit reminder", "--on-calendar=2026-12-28 16:00:59 UTC",
                                        "--timer-property=AccuracySec=1min",
                                        "--setenv=DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus", "notify-send",
                                        "--app-name=Hexfit", "--", title}));
    const auto withBody = LinuxReminderCommands::Schedule(1, "-t", "Come back", at, "");
    // The "--" ends option parsing, so the title "-t" is taken as text and not as an option of
    // notify-send. A body that isn't empty follows as the last argument.
    EXPECT_EQ(std::vector<std::string>(withBody.end() - 3, withBody.end()),
              (std::vector<std::string>{"--", "-t", "Come back"}));
    // The pattern has to match the unit names that `Schedule` gives, such as hexfit-reminder-3,
    // whose timer carries the same name. Changing the prefix in one place alone would leave
    // reminders running.
    EXPECT_EQ(LinuxReminderCommands::CancelAll(),
              (std::vector<std::string>{"systemctl", "--user", "stop", "hexfit-reminder-*.timer"}));
}

}  // namespace
