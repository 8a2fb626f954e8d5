/*
 * Forwards each call to the facility this service owns, and does nothing without one. Exceptions
 * from the facility pass through to NotificationManager, which catches and logs them around these
 * four calls.
 */
#include "services/notifications/UTNotificationsService.h"

namespace services {

void UTNotificationsService::Init() {
    if (_facility) _facility->Initialize();
}

void UTNotificationsService::AddScheduleNotification(int32_t id, const std::string& title, const std::string& message,
                                                     int32_t seconds) {
    if (_facility) _facility->ScheduleNotification(id, title, message, seconds);
}

void UTNotificationsService::CancelNotifications() {
    if (_facility) _facility->CancelAllNotifications();
}

void UTNotificationsService::FinishPending() {
    if (_facility) _facility->FinishPending();
}

}  // namespace services
