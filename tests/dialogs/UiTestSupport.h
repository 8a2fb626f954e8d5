#pragma once
// Shared pieces of the interface tests: a logger that keeps its lines, and dialogs built the way the game's
// templates build them (with or without the show/hide animation).
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/Dialog.h"
#include "dialogs/DialogController.h"
#include "dialogs/DialogKit.h"
#include "engine/GameObject.h"
#include "services/core/IGameLogger.h"

namespace uitest {

class RecordingLogger : public services::IGameLogger {
public:
    void Log(std::string_view message) override { lines.emplace_back(message); }
    void LogError(std::string_view message) override { errors.emplace_back(message); }
    void LogError(const void*, std::string_view message) override { errors.emplace_back(message); }
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

struct DialogLook {
    bool animated = true;
    bool canDestroyed = true;
};

inline Dialog* BuildPlainDialog(engine::GameObject& root, DialogLook look) {
    auto frame = ui::kit::BuildFrame(root, "", 300);
    auto& dialog = root.AddComponent<Dialog>();
    dialog.CanDestroyed = look.canDestroyed;
    if (look.animated) ui::kit::AddShowHideAnimation(dialog, frame);
    return &dialog;
}

inline DialogTemplate PlainTemplate(DialogLook look = {}) {
    return MakeDialogTemplate<Dialog>([look](engine::GameObject& root) { return BuildPlainDialog(root, look); });
}

// Counts the controller's two events.
struct ControllerEvents {
    explicit ControllerEvents(DialogController& controller) {
        controller.onDialogsOpened.Subscribe(this, 1, [this] { ++opened; });
        controller.onDialogsClosed.Subscribe(this, 2, [this] { ++closed; });
    }
    int opened = 0;
    int closed = 0;
};

}  // namespace uitest
