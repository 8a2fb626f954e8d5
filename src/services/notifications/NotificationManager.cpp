/*
 * Drives one chosen service from the game's life cycle. PostStartGame picks and initializes it,
 * and until then the pause, quit and cancel calls return at once. Going away numbers and schedules
 * the definitions, coming back cancels them, and quitting schedules only if that has not happened
 * yet. Exceptions from initializing, scheduling, cancelling and finishing are logged here and do
 * not reach the caller.
 */
#include "services/notifications/NotificationManager.h"

#include <exception>
#include <typeinfo>

#include "services/core/IGameLogger.h"
#include "services/notifications/Notification.h"
#include "services/notifications/NotificationService.h"

namespace services {

namespace {
// C++ exceptions carry no stack trace; the log names the exception's type in its place.
std::string TraceOf(const std::exception& e) { return std::string("unavailable (") + typeid(e).name() + ")"; }
}  // namespace

NotificationManager::~NotificationManager() {
    if (_instance == this) _instance = nullptr;
}

void NotificationManager::Awake() {
    if (!_instance) _instance = this;
}

void NotificationManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void NotificationManager::PostStartGame(IGameLogger* logger, INotificationLocalization* localization) {
    _logger = logger;
    _tag = ClassName();
    // Set before CancelNotifications runs below, which returns at once while either this flag or
    // _isEnabled is false.
    _isInitialized = true;

    _activeService = nullptr;
    for (const auto& service : _services) {
        if (service && service->IsAvailable()) {
            _activeService = service;
            break;
        }
    }
    _isEnabled = _activeService.Get() != nullptr;
    if (!_isEnabled) return;

    try {
        // A failure here is only logged: the service stays the active one and later calls still go
        // to it.
        _activeService->Init();
    } catch (const std::exception& e) {
        LogError(std::string("Init exception: ") + e.what() + "; Stacktrace: " + TraceOf(e));
    }
    // Reminders left from an earlier run are cleared before the definitions are prepared.
    CancelNotifications();
    for (const auto& notification : _notifications)
        if (notification) notification->Init(localization);
    for (const auto& notification : _notifications)
        if (notification) notification->Load();
}

void NotificationManager::OnPause(bool isPaused) {
    if (!_isInitialized) return;
    if (!isPaused) {
        CancelNotifications();
        return;
    }
    // Each trip away numbers from 1 again: three definitions to show get 1, 2 and 3.
    _incrementer = 0;
    AddScheduleNotifications();
    _scheduledAway = true;
}

void NotificationManager::OnQuit() {
    if (!_isInitialized || !_isEnabled) return;
    // If losing the focus already scheduled the definitions, a second pass would schedule them
    // twice.
    if (!_scheduledAway) OnPause(true);
    if (NotificationService* service = _activeService.Get()) {
        try {
            service->FinishPending();
        } catch (const std::exception& e) {
            LogError(std::string("FinishPending exception: ") + e.what() + "; Stacktrace: " + TraceOf(e));
        }
    }
}

void NotificationManager::CancelNotifications() {
    if (!_isEnabled || !_isInitialized) return;
    NotificationService* service = _activeService.Get();
    if (!service) return;
    _incrementer = 0;
    // Cleared before the service is called, so even when cancelling throws, the next quit
    // schedules again.
    _scheduledAway = false;
    try {
        service->CancelNotifications();
    } catch (const std::exception& e) {
        LogError(std::string("CancelNotifications exception: ") + e.what() + "; Stacktrace: " + TraceOf(e));
    }
}

void NotificationManager::AddScheduleNotifications() {
    if (!_isEnabled || !_isInitialized) return;
    for (const auto& ref : _notifications) {
        Notification* notification = ref.Get();
        if (notification && notification->NeedShow())
            AddScheduleNotification(notification->Title(), notification->Message(), notification->Seconds());
    }
}

void NotificationManager::AddScheduleNotification(const std::string& title, const std::string& message,
                                                  int32_t seconds) {
    NotificationService* service = _activeService.Get();
    if (!service) return;
    // Counted before the call, so a notification that fails still uses up its number.
    _incrementer += 1;
    try {
        service->AddScheduleNotification(_incrementer, title, message, seconds);
    } catch (const std::exception& e) {
        LogError(std::string("AddScheduleNotification exception: ") + e.what() + "; Stacktrace: " + TraceOf(e));
    }
}

void NotificationManager::ShowTestNotification() {
    if (!_isEnabled || !_isInitialized) return;
    AddScheduleNotification("Title", "Text", TEST_NOTIFICATION_SECONDS);
}

void NotificationManager::LogError(std::string_view message) {
    if (_logger) _logger->LogError(this, "[" + _tag + "]. " + std::string(message));
}

}  // namespace services
