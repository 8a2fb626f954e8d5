/*
 * Switches between full screens by class: the template type gives the name under which Init
 * registered the screen, and _activeScreen remembers the one shown last. SetAllScreens and then
 * Init must run before the first ShowScreen.
 */
#pragma once
// Exactly one full screen is active at a time; showing another hides the current one.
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

class ScreenController : public engine::Component {
public:
    void SetAllScreens(std::vector<engine::Ref<BaseScreen>> value) { _allScreens = std::move(value); }

    void Init(services::IGameLogger* logger);

    template <typename T>
    T* ShowScreen(const std::function<void(T*)>& setContent = {}) {
        const std::string name = ui::QualifiedClassName<T>();
        BaseScreen* active = _activeScreen.Get();
        // Asking for the screen that is already active only refreshes it; setContent is not called
        // then.
        if (active && active->ViewName() == name) {
            active->Refresh();
        } else {
            if (active) active->Hide();
            BaseScreen* screen = Find(name);
            if (!screen) {
                LogError("Screen '" + name + "' not found");
                return nullptr;
            }
            // Set before Show, so code that runs during the show gets the new screen from
            // GetActiveScreen.
            _activeScreen = screen;
            screen->Show([screen, setContent] {
                if (setContent) setContent(dynamic_cast<T*>(screen));
            });
        }
        return dynamic_cast<T*>(_activeScreen.Get());
    }

    // Null until a first ShowScreen succeeds, because Init activates no screen.
    BaseScreen* GetActiveScreen() const { return _activeScreen.Get(); }
    void RefreshScreen();

private:
    std::vector<engine::Ref<BaseScreen>> _allScreens;  // scene data

    BaseScreen* Find(const std::string& name) const;
    void LogError(const std::string& message) const;

    std::map<std::string, engine::Ref<BaseScreen>> _screensCache;
    engine::Ref<BaseScreen> _activeScreen;
    services::IGameLogger* _logger = nullptr;
    std::string _tag;
};
