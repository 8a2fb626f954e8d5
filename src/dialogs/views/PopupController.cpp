/*
 * Builds the name lookup from the scene list, hides each popup it registers and listens for the
 * moment one starts to hide, which is what takes it off the stack. The back of the stack is the
 * active popup; hiding or refreshing it does nothing while the stack is empty. Until Init has run,
 * a lookup by name finds nothing.
 */
#include "dialogs/views/PopupController.h"

#include <algorithm>

#include "services/core/IGameLogger.h"

using namespace services;

void PopupController::Init(IGameLogger* logger) {
    _logger = logger;
    _tag = ClassName();
    // Cleared before connecting again, so a repeated Init does not leave a popup connected twice.
    _popupHides.Clear();
    _popupsCache.clear();
    for (auto& entry : _allPopups) {
        BasePopup* popup = entry.Get();
        if (!popup) {
            LogError("Popup is null");
            continue;
        }
        const std::string name = popup->ViewName();
        if (_popupsCache.count(name)) {
            LogError("Popups cache already contains '" + name + "'");
            continue;
        }
        _popupsCache[name] = popup;
        if (!popup->IsInitialized()) popup->Init();
        popup->HideImmediately();
        // Connected after the start-up hide, so nothing that hide raises reaches the handler.
        _popupHides += popup->OnBeforeHideEvent.Connect(this, &PopupController::OnPopupBeforeHide);
    }
}

void PopupController::OnPopupBeforeHide(BaseView* view) {
    // Matched by address and removed from wherever it stands, not just from the back; a popup that
    // is not on the stack changes nothing.
    auto it = std::find_if(_activePopups.begin(), _activePopups.end(),
                           [view](const engine::Ref<BasePopup>& p) { return p.Get() == view; });
    if (it != _activePopups.end()) _activePopups.erase(it);
}

BasePopup* PopupController::Find(const std::string& name) const {
    auto it = _popupsCache.find(name);
    return it == _popupsCache.end() ? nullptr : it->second.Get();
}

BasePopup* PopupController::GetActivePopup() const {
    return _activePopups.empty() ? nullptr : _activePopups.back().Get();
}

std::vector<BasePopup*> PopupController::GetActivePopups() const {
    std::vector<BasePopup*> popups;
    for (auto& entry : _activePopups) popups.push_back(entry.Get());
    return popups;
}

void PopupController::HideActivePopup() {
    if (BasePopup* popup = GetActivePopup()) popup->Hide();
}

void PopupController::RefreshActivePopup() {
    if (BasePopup* popup = GetActivePopup()) popup->Refresh();
}

void PopupController::RefreshPopups() {
    // A refresh may hide a popup, which edits the list: walk a copy.
    const auto popups = _activePopups;
    for (auto& entry : popups)
        if (BasePopup* popup = entry.Get()) popup->Refresh();
}

void PopupController::LogError(const std::string& message) const {
    if (_logger) _logger->LogError(this, "[" + _tag + "]. " + message);
}
