#pragma once
// The achievements list: what the achievement source reports, a page of rows at a time, with an empty state,
// and a button to the platform's own achievements screen.
#include <functional>
#include <string>
#include <vector>

#include "dialogs/SingleInstanceDialog.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// One row, as the achievements report it: texts already in the player's language.
struct AchievementEntry {
    std::string title;
    std::string description;
    float progress = 0;  // 0..1
    bool done = false;
};
using AchievementListSource = std::function<std::vector<AchievementEntry>()>;

class AchievsPopup : public SingleInstanceDialog<AchievsPopup> {
public:
    static constexpr int ROWS_PER_PAGE = 5;

    AchievementListSource source;  // none: the empty state
    // Scene data.
    engine::Ref<engine::GameObject> _listRoot;
    engine::Ref<engine::GameObject> _emptyState;
    engine::Ref<engine::GameObject> _pager;
    engine::Ref<engine::Text> _pageText;
    engine::Ref<engine::Button> _previousButton;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::GameObject> _showAllButton;

    void Refresh();
    void NextPage();
    void PreviousPage();
    int Page() const { return _page; }
    int PageCount() const;
    const std::vector<AchievementEntry>& Entries() const { return _entries; }
    // Bound to the "show all" button.
    void ShowPlatformAchievements();

    void OnEnable() override;

private:
    void ShowPage();
    std::vector<AchievementEntry> _entries;
    int _page = 0;
};

AchievsPopup* BuildAchievsPopup(engine::GameObject& root, AchievementListSource source);
