/*
 * Keeps the switch in preferences as 1 or 0. Without NeedSave or a runtime nothing is read or
 * written.
 */
#include "services/notifications/Notification.h"

#include "engine/Preferences.h"
#include "engine/Runtime.h"

namespace services {

void Notification::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Save();
}

void Notification::Save() {
    if (!NeedSave()) return;
    if (auto* runtime = engine::Runtime::Instance()) runtime->Prefs().SetInt(SaveKey(), _isEnabled ? 1 : 0);
}

void Notification::Load() {
    if (!NeedSave()) return;
    // The current switch is the fallback; a stored value other than 1 means off.
    if (auto* runtime = engine::Runtime::Instance())
        _isEnabled = runtime->Prefs().GetInt(SaveKey(), _isEnabled ? 1 : 0) == 1;
}

}  // namespace services
