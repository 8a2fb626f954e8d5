#pragma once
// resave: loads a saved text into a headless application object exactly as start-up does
// (GameManager.LoadFromDictionary), then saves that object again (ResaveGame.cpp). The save tool
// calls it; it lives with the application because it builds one.
#include <string>

#include "services/core/IGameLogger.h"

namespace SaveTool {

struct ResaveResult {
    bool Available = false;  // false: this build cannot load a game headless
    bool Success = false;    // the text loaded and a new one was saved
    std::string SaveText;    // the new saved text when Success
};

ResaveResult ResaveGame(const std::string& saveText, services::IGameLogger& logger);

}  // namespace SaveTool
