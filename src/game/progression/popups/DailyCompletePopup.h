#pragma once
// The daily puzzle's completion dialog, in the look of the level-complete one: the keys the day paid (paid and
// saved before it opens), the streak of days in a row, and the continue button.
#include <cstdint>

#include "dialogs/SingleInstanceDialog.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class DailyCompletePopup : public SingleInstanceDialog<DailyCompletePopup> {
public:
    // Set by the level controller when the day's puzzle is solved: which day, and the keys it paid (0 when the
    // day had paid before, or was not today's).
    static inline int32_t SolvedDay = 0;
    static inline int32_t PaidKeys = 0;

    // Scene references.
    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::GameObject> keysRow;
    engine::Ref<engine::Text> keysTotal;
    engine::Ref<engine::GameObject> noKeysRow;
    engine::Ref<engine::Text> streakText;

    void Show() override;
    void Close() override;
    void OnEnable() override;

    static DailyCompletePopup* Build(engine::GameObject& root);
};
