#pragma once
// Short messages high on the screen (clear of the dialog in front), one at a time: each stays for its time,
// takes HIDE_TIME to go, then the next queued one shows.
#include <deque>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

class Toast : public engine::Component {
public:
    static constexpr double HIDE_TIME = 1.0;
    static constexpr float PADDING = 30;
    // Longer texts wrap onto more lines at this width.
    static constexpr float MAX_TEXT_WIDTH = 600;
    static constexpr int SORTING_ORDER = 300;
    // Where a message shows (the middle of its pill, layout units from the screen's middle): high, under the top
    // bar, where it covers neither the scenes' chest and tray nor a dialog's buttons.
    static constexpr float HIGH_Y = 400;

    // Where a message of this height shows over a dialog whose panel spans panelBottom..panelTop: high, unless it
    // would cover the panel or the ribbon above it; then above the ribbon or below the panel, where the screen
    // leaves room; high again if it leaves none.
    static float PlaceClearOf(float height, float panelBottom, float panelTop);
    float ShownY() const { return _shownY; }

    ~Toast() override;
    static Toast* Instance() { return _instance.Get(); }

    // Scene data.
    engine::Ref<engine::GameObject> backgroundTransform;
    engine::Ref<engine::GameObject> messageTransform;

    void ShowMessage(const std::string& msg, double time);
    bool IsShowing() const { return isShowing; }
    size_t QueuedCount() const { return queue.size(); }
    const std::string& CurrentMessage() const { return _currentMessage; }

    void Awake() override;

private:
    struct Entry {
        std::string msg;
        double time = 0;
    };
    void ShowEntry(Entry entry);
    void FitBackground();
    void Hide();
    void CompleteHiding();
    void SetChildrenActive(bool active);
    void SetShowFlag(bool show);

    // Where the current message shows: clear of the dialog in front, if any.
    void PlaceClearOfFrontDialog();

    bool isShowing = false;
    float _shownY = HIGH_Y;
    std::deque<Entry> queue;
    std::string _currentMessage;
    static inline engine::Ref<Toast> _instance;
};

namespace ui {
// Builds the scene's toast (its own root canvas above the dialogs).
Toast& BuildToast();
}  // namespace ui
