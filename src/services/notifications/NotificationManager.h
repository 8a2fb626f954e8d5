#pragma once
// The device's local notifications: picks the first notification service that works on this platform,
// clears every pending notification at start and whenever the player comes back, and schedules the game's
// notification definitions when the game goes to the background or closes. Without an available service it stays
// off.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace services {

class IGameLogger;
class INotificationLocalization;
class Notification;
class NotificationService;

class NotificationManager : public engine::Component {
public:
    // A development aid: one notification 15 seconds from now.
    static constexpr int32_t TEST_NOTIFICATION_SECONDS = 15;

    ~NotificationManager() override;
    static NotificationManager* Instance() { return _instance; }

    // Configuration: the services in order of preference, and the definitions.
    void SetServices(std::vector<engine::Ref<NotificationService>> services) { _services = std::move(services); }
    void SetNotifications(std::vector<engine::Ref<Notification>> notifications) {
        _notifications = std::move(notifications);
    }

    void PostStartGame(IGameLogger* logger, INotificationLocalization* localization);
    // Coming back cancels what is pending; going away schedules the definitions.
    void OnPause(bool isPaused);
    // Closing the game is going away too, unless it already went away (the window lost its focus first).
    void OnQuit();
    void ShowTestNotification();

    // Every definition whose NeedShow holds, in order; identifiers run 1, 2, 3 … from the last reset.
    void AddScheduleNotifications();
    void CancelNotifications();

    bool IsEnabled() const { return _isEnabled; }
    bool IsInitialized() const { return _isInitialized; }
    NotificationService* ActiveService() const { return _activeService.Get(); }
    int32_t Incrementer() const { return _incrementer; }

    void Awake() override;
    void OnDestroy() override;

private:
    void AddScheduleNotification(const std::string& title, const std::string& message, int32_t seconds);
    void LogError(std::string_view message);

    static inline NotificationManager* _instance = nullptr;
    std::vector<engine::Ref<NotificationService>> _services;
    std::vector<engine::Ref<Notification>> _notifications;
    engine::Ref<NotificationService> _activeService;
    IGameLogger* _logger = nullptr;
    std::string _tag;
    int32_t _incrementer = 0;
    bool _isEnabled = false;
    bool _isInitialized = false;
    bool _scheduledAway = false;  // the definitions are scheduled and not cancelled since
};

}  // namespace services
