#pragma once
// Local notifications on a Linux desktop. A notification due now is shown through libnotify (the
// desktop's notification service on the session bus); one due later is kept by a transient timer of the
// user's systemd, so it appears even with the game closed. Without a session bus there is no desktop to
// show anything on (unsupported); without a user systemd a later notification cannot be kept, and it
// says so in the log instead. Every call returns at once: the work runs in order on a thread of its own,
// and what went wrong is logged from the next call on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/notifications/LocalNotificationFacility.h"

namespace services {

class LinuxNotificationFacility final : public ILocalNotificationFacility {
public:
    // The environment the facility reads: the session bus and the user manager's runtime folder.
    struct Environment {
        std::string sessionBusAddress;  // DBUS_SESSION_BUS_ADDRESS
        std::string runtimeDir;         // XDG_RUNTIME_DIR
        static Environment FromProcess();
    };

    explicit LinuxNotificationFacility(Environment environment = Environment::FromProcess());
    ~LinuxNotificationFacility() override;

    bool IsSupported() const override;
    // Whether a notification can be kept for after the game has closed (a user systemd runs).
    bool CanScheduleLater() const;
    void Initialize() override;
    void ScheduleNotification(int32_t id, const std::string& title, const std::string& message,
                              int32_t seconds) override;
    void CancelAllNotifications() override;
    // Waits for the calls so far, at most a few seconds: a hanging service must not keep the game open.
    void FinishPending() override;

    // Waits until every call so far has been carried out.
    void Flush();
    // What went wrong since the last call, in order; the facility's calls log these themselves.
    std::vector<std::string> TakeErrors();

private:
    void Post(std::function<void()> job);
    void LogErrors();

    struct Worker;
    Environment _environment;
    std::shared_ptr<Worker> _worker;
};

}  // namespace services
