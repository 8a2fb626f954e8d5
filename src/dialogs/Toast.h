#pragma once
// Short messages high on the screen, one at a time: each stays for its time, takes HIDE_TIME to go, then the next
// queued one shows. While a dialog is open the toast stands in a free band above or below it, never over its title
// or buttons; where no band is free it waits (a shown one steps back into the queue) until there is room.
#include <deque>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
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
    // Kept clear between a toast and a dialog's box or the screen's edge.
    static constexpr float CLEARANCE = 16;

    // Where a message of this height shows over one dialog whose panel spans panelBottom..panelTop: high, unless it
    // would cover the panel or the ribbon above it; then above the ribbon or below the panel, where the screen
    // leaves room; high again if it leaves none (the toast itself waits then).
    static float PlaceClearOf(float height, float panelBottom, float panelTop);

    ~Toast() override;
    static Toast* Instance() { return _instance.Get(); }

    // Scene data.
    engine::Ref<engine::GameObject> backgroundTransform;
    engine::Ref<engine::GameObject> messageTransform;

    void ShowMessage(const std::string& msg, double time);
    bool IsShowing() const { return isShowing; }
    size_t QueuedCount() const { return queue.size(); }
    const std::string& CurrentMessage() const { return _currentMessage; }
    // Where the current message shows.
    float ShownY() const { return _shownY; }

    void Awake() override;
    void Update() override;

private:
    struct Entry {
        std::string msg;
        double time = 0;
    };
    void ShowNextIfRoom();
    void ShowEntry(Entry entry);
    engine::Vec2 BackgroundSizeFor(const std::string& msg) const;
    void FitBackground();
    // The free height nearest the usual one for a toast of this height, if any.
    std::optional<float> FreeY(float height) const;
    void Hide();
    void CompleteHiding();
    void SetChildrenActive(bool active);
    void SetShowFlag(bool show);

    bool isShowing = false;
    bool isHiding = false;
    float _shownY = HIGH_Y;
    Entry current;
    std::deque<Entry> queue;
    std::string _currentMessage;
    static inline engine::Ref<Toast> _instance;
};

namespace ui {
// Builds the scene's toast (its own root canvas above the dialogs).
Toast& BuildToast();
}  // namespace ui
