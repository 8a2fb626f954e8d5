// The look of the daily puzzle's completion dialog: the level-complete dialog's rows (icon, name, total) for the
// keys and the streak, under the day's date, and its continue button.
#include "dialogs/DialogKit.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/progression/AppearAnimation.h"
#include "game/progression/popups/DailyCompletePopup.h"

namespace {
using namespace ui::kit;
namespace style = ui::style;

constexpr float PANEL_HEIGHT = 700;
constexpr float ROW_WIDTH = 540;
// The keys row at y 95 and the streak row at -40 lie 135 apart, which leaves a gap of 15 between
// rows of this height. A taller row needs new positions in Build.
constexpr float ROW_HEIGHT = 120;
constexpr float FIRST_ROW_DELAY = 0.15f;
constexpr float ROW_DELAY_STEP = 0.14f;

// Adds the well, its entrance delay and its icon, and leaves the labels and the figure to the
// caller. The returned reference lets Build reach the row's AppearAnimation again later.
engine::GameObject& Row(engine::GameObject& parent, const std::string& name, const char* icon, float y, float delay) {
    engine::GameObject& row = AddWell(parent, name, {0, y}, {ROW_WIDTH, ROW_HEIGHT});
    row.AddComponent<AppearAnimation>().delay = delay;
    AddIcon(row, "Icon", icon, {-220, 0}, 76);
    return row;
}
}  // namespace

DailyCompletePopup* DailyCompletePopup::Build(engine::GameObject& root) {
    DialogFrame frame = BuildFrame(root, "DailyComplete/Title", PANEL_HEIGHT);
    engine::GameObject& panel = *frame.panel;
    auto& popup = root.AddComponent<DailyCompletePopup>();

    // The day and year given here are placeholders: Show sets the term again with arguments worked
    // out from SolvedDay.
    popup.dateText = &AddLabel(panel, "Date", "Daily/Date1", {0, 215}, {520, 50},
                               Options(style::BODY_SIZE, engine::FontStyle::Bold, style::INK_SOFT), {"1", "2027"});

    // Keys paid today: the level-complete row of icon, name and total.
    engine::GameObject& keys = Row(panel, "KeysRow", "key", 95, FIRST_ROW_DELAY);
    AddLabel(keys, "Name", "LevelComplete/Keys", {-85, 0}, {180, 50},
             Options(style::SMALL_SIZE, engine::FontStyle::Bold, style::INK_SOFT, engine::TextAlign::Left));
    popup.keysTotal =
        &AddPlainLabel(keys, "Total", "0", {200, 0}, {140, 70}, Options(48, engine::FontStyle::Display, style::INK));
    // The highlight is set here and not in Row, because the total it points at is created after
    // the row.
    keys.GetComponent<AppearAnimation>()->highlight = &popup.keysTotal->gameObject();
    popup.keysRow = &keys;

    // The day had paid before: the row says so instead of a total.
    engine::GameObject& noKeys = Row(panel, "NoKeysRow", "key", 95, FIRST_ROW_DELAY);
    AddLabel(noKeys, "Text", "DailyComplete/AlreadyPaid", {45, 0}, {400, 100},
             Options(style::SMALL_SIZE, engine::FontStyle::Bold, style::INK_SOFT));
    // This row has the same place and delay as the keys row, and Build switches neither off. Show
    // has to pick one, or the two would lie over each other.
    popup.noKeysRow = &noKeys;

    // Its delay is 0.15 + 0.14 = 0.29, one step after whichever of the two keys rows is shown.
    engine::GameObject& streak = Row(panel, "StreakRow", "star", -40, FIRST_ROW_DELAY + ROW_DELAY_STEP);
    AddLabel(streak, "Name", "Daily/InARow", {-45, 0}, {260, 50},
             Options(style::SMALL_SIZE, engine::FontStyle::Bold, style::INK_SOFT, engine::TextAlign::Left));
    popup.streakText =
        &AddPlainLabel(streak, "Total", "0", {200, 0}, {140, 70}, Options(48, engine::FontStyle::Display, style::INK));
    streak.GetComponent<AppearAnimation>()->highlight = &popup.streakText->gameObject();

    ButtonLook next;
    next.name = "Continue";
    next.labelTerm = "LevelComplete/Continue";
    next.position = {0, -215};
    auto& continueButton = AddButton<engine::Button>(panel, next);
    // The handler holds a Ref and asks it at each click, so a click that outlives the popup does
    // nothing.
    engine::Ref<DailyCompletePopup> self(&popup);
    OnClick(continueButton, [self] {
        if (DailyCompletePopup* p = self.Get()) p->Close();
    });
    AddShowHideAnimation(popup, frame);
    return &popup;
}
