/*
 * Registers the scene's screens by class name, initialises those that are not yet initialised and
 * hides them, so no screen is showing until ShowScreen asks for one.
 */
#include "dialogs/views/ScreenController.h"

#include "services/core/IGameLogger.h"

using namespace services;

void ScreenController::Init(IGameLogger* logger) {
    _logger = logger;
    _tag = ClassName();
    _screensCache.clear();
    for (auto& entry : _allScreens) {
        BaseScreen* screen = entry.Get();
        if (!screen) {
            LogError("Screen is null");
            continue;
        }
        const std::string name = screen->ViewName();
        if (_screensCache.count(name)) {
            // The first screen of a class keeps the name; a later one is skipped before it would
            // be initialised or hidden.
            LogError("Screens cache already contains '" + name + "'");
            continue;
        }
        _screensCache[name] = screen;
        if (!screen->IsInitialized()) screen->Init();
        screen->HideImmediately();
    }
}

BaseScreen* ScreenController::Find(const std::string& name) const {
    auto it = _screensCache.find(name);
    return it == _screensCache.end() ? nullptr : it->second.Get();
}

void ScreenController::RefreshScreen() {
    // Does nothing before the first screen is shown.
    if (auto* screen = _activeScreen.Get()) screen->Refresh();
}

void ScreenController::LogError(const std::string& message) const {
    if (_logger) _logger->LogError(this, "[" + _tag + "]. " + message);
}
