#pragma once
// The daily puzzle's dialog (dialog DailyPuzzle), opened from its card: today's date and state, a calendar of
// the month with the days solved, the streak, and the button that plays today's puzzle in the level scene.
#include <array>
#include <cstdint>

#include "dialogs/SingleInstanceDialog.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class DailyPuzzlePopup : public SingleInstanceDialog<DailyPuzzlePopup> {
public:
    static constexpr int CALENDAR_CELLS = 42;  // six weeks of seven days

    struct DayCell {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> mark;  // solved: filled; today: ringed
        engine::Ref<engine::Text> number;
    };

    // Scene references.
    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::Text> stateText;
    engine::Ref<engine::Text> monthText;
    std::array<DayCell, CALENDAR_CELLS> days;
    engine::Ref<engine::Text> streakText;
    engine::Ref<engine::Text> playLabel;

    // While open, the dialog follows the trusted day: past midnight it shows the new day's puzzle.
    void OnEnable() override;
    void Show() override;
    // Fills the dialog for today (the trusted day).
    void Refresh();
    // Plays today's puzzle (again, for nothing, once solved).
    void OnPlay();

    static DailyPuzzlePopup* Build(engine::GameObject& root);
};
