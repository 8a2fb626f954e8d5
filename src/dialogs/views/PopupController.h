/*
 * Shows popups by class: the template type gives a name, the name finds the registered object, and
 * that object goes to the back of the stack before it is shown. SetAllPopups supplies the
 * candidates and Init registers them, so both must come before the first ShowPopup.
 */
#pragma once
// The stack of shown popups: showing one never hides those beneath it, and a popup leaves the stack as soon as
// it starts to hide, whichever way it was hidden.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/views/BaseView.h"
#include "dialogs/views/ViewName.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace services {
class IGameLogger;
}  // namespace services

class PopupController : public engine::Component {
public:
    void SetAllPopups(std::vector<engine::Ref<BasePopup>> value) { _allPopups = std::move(value); }

    void Init(services::IGameLogger* logger);

    // A popup already on the stack is only refreshed: setContent is not called and its place does
    // not change. With A and then B shown, ShowPopup<A> refreshes A while B stays the active one.
    template <typename T>
    T* ShowPopup(const std::function<void(T*)>& setContent = {}) {
        const std::string name = ui::QualifiedClassName<T>();
        for (auto& entry : _activePopups) {
            BasePopup* popup = entry.Get();
            if (popup && popup->ViewName() == name) {
                popup->Refresh();
                return dynamic_cast<T*>(popup);
            }
        }
        BasePopup* popup = Find(name);
        if (!popup) {
            LogError("Popup '" + name + "' not found");
            return nullptr;
        }
        // Pushed before Show, so code that runs during the show already finds this popup on the
        // stack.
        _activePopups.push_back(popup);
        popup->Show([popup, setContent] {
            if (setContent) setContent(dynamic_cast<T*>(popup));
        });
        return dynamic_cast<T*>(popup);
    }

    // Searches the stack alone and returns null quietly when the popup is not shown, whereas
    // GetPopup finds a registered popup, shown or not, and logs a miss.
    template <typename T>
    T* GetPopupAsActive() const {
        const std::string name = ui::QualifiedClassName<T>();
        for (auto& entry : _activePopups)
            if (BasePopup* popup = entry.Get(); popup && popup->ViewName() == name) return dynamic_cast<T*>(popup);
        return nullptr;
    }

    template <typename T>
    T* GetPopup() const {
        const std::string name = ui::QualifiedClassName<T>();
        BasePopup* popup = Find(name);
        if (!popup) {
            LogError("Popup '" + name + "' not found");
            return nullptr;
        }
        return dynamic_cast<T*>(popup);
    }

    BasePopup* GetActivePopup() const;
    std::vector<BasePopup*> GetActivePopups() const;
    void HideActivePopup();
    void RefreshActivePopup();
    bool HaveActivePopup() const { return !_activePopups.empty(); }
    void RefreshPopups();

private:
    std::vector<engine::Ref<BasePopup>> _allPopups;  // scene data

    BasePopup* Find(const std::string& name) const;
    void OnPopupBeforeHide(BaseView* view);
    void LogError(const std::string& message) const;

    std::map<std::string, engine::Ref<BasePopup>> _popupsCache;
    engine::Subscriptions _popupHides;  // this controller hears each cached popup start to hide
    // Kept in the order of showing, the active popup last.
    std::vector<engine::Ref<BasePopup>> _activePopups;
    services::IGameLogger* _logger = nullptr;
    std::string _tag;
};
