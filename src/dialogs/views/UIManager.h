#pragma once
// The long-lived owner of the screen and popup controllers, and the single sink of the player-facing service
// messages (no internet, ad not loaded, watch to the end, purchase failed, plain messages).
#include <functional>
#include <string>

#include "dialogs/views/IUIManager.h"
#include "dialogs/views/PopupController.h"
#include "dialogs/views/ScreenController.h"
#include "engine/Component.h"
#include "services/core/IAdsUIManager.h"

class UIManager : public engine::Component, public IUIManager, public services::IAdsUIManager {
public:
    ~UIManager() override;
    static UIManager* Instance() { return _instance; }

    // Scene data.
    ScreenController* _screenController = nullptr;
    PopupController* _popupController = nullptr;

    void Awake() override;
    void Init(services::IGameLogger* logger, services::ILocalization* localization) override;
    // Called after a purchase succeeds; nothing to do here.
    virtual void Refresh() {}

    template <typename T>
    T* ShowScreen(const std::function<void(T*)>& setContent = {}) {
        return _screenController ? _screenController->ShowScreen<T>(setContent) : nullptr;
    }
    BaseScreen* GetActiveScreen() const { return _screenController ? _screenController->GetActiveScreen() : nullptr; }
    void RefreshScreen() {
        if (_screenController) _screenController->RefreshScreen();
    }

    template <typename T>
    T* ShowPopup(const std::function<void(T*)>& setContent = {}) {
        return _popupController ? _popupController->ShowPopup<T>(setContent) : nullptr;
    }
    template <typename T>
    T* GetPopup() const {
        return _popupController ? _popupController->GetPopup<T>() : nullptr;
    }
    BasePopup* GetActivePopup() const { return _popupController ? _popupController->GetActivePopup() : nullptr; }
    void RefreshActivePopup() {
        if (_popupController) _popupController->RefreshActivePopup();
    }
    void HideActivePopup() {
        if (_popupController) _popupController->HideActivePopup();
    }

    // Shows nothing here; the game's manager puts the text on screen.
    void ShowSimpleMessage(const std::string&) override {}
    void ShowAdIsNotLoaded() override;
    void ShowAdNeedWatchToEnd() override;
    void ShowPurchaseIsFailed(const std::string& reason) override;
    void ShowNoInternetAvailable() override;
    // Stored progress could not be read and was kept aside.
    void ShowOldProgressKept();
    // The store cannot be written: what the player does now is not kept.
    void ShowProgressNotKept();

protected:
    void Log(const std::string& message) const;
    void LogError(const std::string& message) const;
    std::string Localized(const std::string& key) const;

    services::ILocalization* _localization = nullptr;
    services::IGameLogger* _logger = nullptr;
    std::string _tag;

private:
    static inline UIManager* _instance = nullptr;
};
