// The look of the daily dialog: the date and today's state, a month calendar (Monday first) whose solved days
// are green hexagons and today ringed, the streak, and the play button.
#include <string>

#include "dialogs/DialogKit.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "screens/popups/DailyPuzzleLook.h"
#include "screens/popups/DailyPuzzlePopup.h"

namespace {
using namespace ui::kit;
namespace style = ui::style;

constexpr float PANEL_HEIGHT = 960;
// Seven columns take 504 of the calendar's 540 width; a cell of 58 leaves a gap of 14 between
// neighbours.
constexpr float CELL_STEP_X = 72;
constexpr float CELL_STEP_Y = 62;
constexpr float CELL_SIZE = 58;
constexpr float FIRST_ROW_Y = 150;
constexpr engine::Color TODAY_COLOR = engine::Color::FromRgb(0xb84300);
// Days still to come: quieter than the past ones (thinner type, warm grey), yet readable.
constexpr engine::Color FUTURE_COLOR = engine::Color::FromRgb(0x665b4d);

// The sprite is kept in the library under its key alone, so one key must go with one pair of
// colours: a second call with other colours under the same key would not be told apart from the
// first. New colours need a new key.
engine::SpritePtr HexSprite(const std::string& key, const char* fill, const char* stroke) {
    return engine::SpriteLibrary::Instance().GetOrCreate(key, [key, fill, stroke] {
        return engine::Sprite::FromSvgText(
            key, std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'>"
                             "<polygon points='16,5 48,5 63,32 48,59 16,59 1,32' fill='") +
                     fill + "' stroke='" + stroke + "' stroke-width='4' stroke-linejoin='round'/></svg>");
    });
}

// Column 3 is the middle one at 0; column 0 lies at -216 and column 6 at 216. The weekday names
// and the day cells both use this, which keeps them lined up.
float ColumnX(int column) { return (column - 3) * CELL_STEP_X; }

}  // namespace

namespace dailylook {

// Called for every day of the month on each refresh, so it sets sprite, colour and type style in
// full each time: a cell that was Future yesterday must lose its thin type today. Either pointer
// may be null, and the other is still styled.
void StyleDay(engine::Image* mark, engine::Text* number, DayKind kind) {
    if (mark) {
        switch (kind) {
            case DayKind::Solved: mark->sprite = HexSprite("daily-day-solved", "#237a36", "#1b5e2a"); break;
            case DayKind::Today: mark->sprite = HexSprite("daily-day-today", "#fff4e6", "#e8590c"); break;
            // Missed and Future share the plain hexagon; only their numbers tell them apart.
            default: mark->sprite = HexSprite("daily-day", "#f3e3c6", "#f3e3c6"); break;
        }
    }
    if (number) {
        switch (kind) {
            case DayKind::Solved: number->color = style::WHITE; break;
            case DayKind::Today: number->color = TODAY_COLOR; break;
            case DayKind::Missed: number->color = style::INK_SOFT; break;
            case DayKind::Future: number->color = FUTURE_COLOR; break;
        }
        number->style = kind == DayKind::Future ? engine::FontStyle::Body : engine::FontStyle::Bold;
    }
}

}  // namespace dailylook

// Builds the dialog's objects under the root and stores references to the ones Refresh fills
// later. The terms and arguments given here, such as the date's "1" and "2027", are only initial
// texts that Refresh replaces.
DailyPuzzlePopup* DailyPuzzlePopup::Build(engine::GameObject& root) {
    DialogFrame frame = BuildFrame(root, "Daily/Title", PANEL_HEIGHT);
    engine::GameObject& panel = *frame.panel;
    auto& popup = root.AddComponent<DailyPuzzlePopup>();
    AddCloseButton(frame, popup);

    popup.dateText = &AddLabel(panel, "Date", "Daily/Date1", {0, 380}, {520, 46},
                               Options(style::BODY_SIZE, engine::FontStyle::Bold, style::INK), {"1", "2027"});
    popup.stateText = &AddLabel(panel, "State", "Daily/NewLong", {0, 322}, {540, 56},
                                Options(style::SMALL_SIZE, engine::FontStyle::Body, style::INK_SOFT));

    engine::GameObject& calendar = AddWell(panel, "Calendar", {0, 45}, {540, 470});
    popup.monthText = &AddLabel(calendar, "Month", "Calendar/Month1", {0, 195}, {500, 44},
                                Options(style::BODY_SIZE, engine::FontStyle::Display, style::INK), {"2027"});
    engine::GameObject& weekdays = engine::GameObject::Create("Weekdays", &calendar);
    weekdays.localPosition = {0, 145, 0};
    for (int column = 0; column < 7; ++column) {
        const std::string weekday = std::to_string(column + 1);
        // The terms run from Weekday1 to Weekday7 for columns 0 to 6. Refresh places the 1st by
        // the same numbering, so the two must change together.
        AddLabel(weekdays, "Weekday" + weekday, "Calendar/Weekday" + weekday, {ColumnX(column), 0}, {CELL_STEP_X, 36},
                 Options(24, engine::FontStyle::Bold, style::INK_SOFT));
    }
    engine::GameObject& grid = engine::GameObject::Create("Days", &calendar);
    grid.localPosition = {0, FIRST_ROW_Y - 60, 0};
    for (int i = 0; i < CALENDAR_CELLS; ++i) {
        // Cells are stored row by row, the order Refresh counts the days in. Cell 15 is column 1
        // of row 2, at x -144 and y -124 within the grid.
        DayCell& cell = popup.days[static_cast<size_t>(i)];
        engine::GameObject& day = engine::GameObject::Create("Day" + std::to_string(i), &grid);
        day.localPosition = {ColumnX(i % 7), -CELL_STEP_Y * static_cast<float>(i / 7), 0};
        day.size = {CELL_SIZE, CELL_SIZE};
        // Starts with the same key and colours as StyleDay's plain hexagon, so both share one
        // sprite.
        auto& mark = day.AddComponent<engine::Image>(HexSprite("daily-day", "#f3e3c6", "#f3e3c6"));
        mark.raycastTarget = false;
        cell.root = &day;
        cell.mark = &mark;
        cell.number = &AddPlainLabel(day, "Number", "", {0, 1}, {CELL_SIZE, 40},
                                     Options(26, engine::FontStyle::Bold, style::INK));
    }

    popup.streakText = &AddLabel(panel, "Streak", "Daily/Streak", {0, -240}, {520, 54},
                                 Options(style::BODY_SIZE, engine::FontStyle::Display, style::INK), {"0"});

    ButtonLook play;
    play.name = "PlayButton";
    play.labelTerm = "Daily/Play";
    play.icon = "play";
    play.position = {0, -350};
    play.width = 440;  // "Play again" with its icon is long in some languages
    auto& button = AddButton<engine::Button>(panel, play);
    // The label is looked up by its object name; if that name changes, playLabel stays unset and
    // Refresh can no longer switch it between "Play" and "Play again".
    if (engine::GameObject* label = button.gameObject().FindChild("Label"))
        popup.playLabel = label->GetComponent<engine::Text>();
    // The click handler holds a Ref, not a pointer, and checks it, so a click that finds the popup
    // gone does nothing.
    engine::Ref<DailyPuzzlePopup> self(&popup);
    OnClick(button, [self] {
        if (DailyPuzzlePopup* p = self.Get()) p->OnPlay();
    });
    AddShowHideAnimation(popup, frame);
    return &popup;
}
