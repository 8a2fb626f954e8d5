#pragma once
// Short messages at the bottom of the screen, one at a time: each stays for its time, takes HIDE_TIME to go,
// then the next queued one shows.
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

    bool isShowing = false;
    std::deque<Entry> queue;
    std::string _currentMessage;
    static inline engine::Ref<Toast> _instance;
};

namespace ui {
// Builds the scene's toast (its own root canvas above the dialogs).
Toast& BuildToast();
}  // namespace ui
