/*
 * Draws a list of achievements one page at a time inside a dialog. BuildAchievsPopup creates the
 * fixed parts once and leaves references to them in the popup. Each enabling calls Refresh, which
 * takes a new list from the source and corrects the page number, while the arrows only move
 * through the list already taken. Both ways end in ShowPage, which brings rows, pager and buttons
 * in line with the stored entries and page.
 */
#include "screens/popups/AchievsPopup.h"

#include <algorithm>

#include "dialogs/DialogKit.h"
#include "dialogs/MyButton.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "services/social/NativeSocialManager.h"

using namespace services;

namespace {
using namespace engine;
using namespace ui;

constexpr float PANEL_HEIGHT = 1060;  // five rows above the pager
constexpr float ROW_WIDTH = 520;
constexpr float ROW_HEIGHT = 112;
// Distance between row centres: with rows 112 high it leaves a gap of 12.
constexpr float ROW_STEP = 124;
constexpr float BAR_WIDTH = 300;

void BuildRow(GameObject& list, const AchievementEntry& entry, float y) {
    GameObject& row = kit::AddWell(list, "Row", {0, y}, {ROW_WIDTH, ROW_HEIGHT});
    kit::AddIcon(row, "Icon", entry.done ? "check" : "trophy", {-ROW_WIDTH / 2 + 52, 0}, 64);

    kit::TextOptions titleOptions;
    titleOptions.fontStyle = FontStyle::Bold;
    titleOptions.fontSize = 30;
    titleOptions.align = TextAlign::Left;
    // Text starts at -260 + 100 = -160, right of the icon, and its width of 400 ends it at 240, 20
    // short of the row's edge. Labels are placed by their centre, hence the half width added
    // below.
    const float textLeft = -ROW_WIDTH / 2 + 100;
    const float textWidth = ROW_WIDTH - 120;
    Text& title =
        kit::AddPlainLabel(row, "Title", entry.title, {textLeft + textWidth / 2, 30}, {textWidth, 40}, titleOptions);
    // Row height is fixed, so title and description each stay on one line instead of running into
    // what lies below.
    title.wrap = false;
    kit::TextOptions descriptionOptions;
    descriptionOptions.fontSize = 24;
    descriptionOptions.color = style::INK_SOFT;
    descriptionOptions.align = TextAlign::Left;
    Text& description = kit::AddPlainLabel(row, "Description", entry.description, {textLeft + textWidth / 2, -2},
                                           {textWidth, 32}, descriptionOptions);
    description.wrap = false;

    GameObject& bar = GameObject::Create("Bar", &row);
    bar.localPosition = {textLeft + BAR_WIDTH / 2, -36, 0};
    bar.size = {BAR_WIDTH, 22};
    auto& back = bar.AddComponent<Image>(SpriteLibrary::Instance().Get("art/ui/progress_bar_bg.svg"));
    back.raycastTarget = false;
    GameObject& fill = GameObject::Create("Fill", &bar);
    fill.stretch = true;
    auto& fillImage = fill.AddComponent<Image>(SpriteLibrary::Instance().Get("art/ui/progress_bar_fill.svg"));
    fillImage.type = Image::Type::Filled;
    // A finished achievement shows a full bar whatever progress it reports. The clamp guards
    // against a source outside 0..1, so 1.3 is drawn as 1.
    fillImage.fillAmount = std::clamp(entry.done ? 1.0f : entry.progress, 0.0f, 1.0f);
    fillImage.raycastTarget = false;
}
}  // namespace

namespace {
// An arrow with no page behind it stays in place, faded, and takes no taps.
constexpr float DISABLED_ARROW_ALPHA = 0.35f;
}  // namespace

int AchievsPopup::PageCount() const {
    // Rounds up: 11 entries give (11 + 4) / 5 = 3 pages. An empty list would give 0 and is raised
    // to 1, which keeps the upper bound of the clamp in Refresh from falling below its lower one.
    return std::max(1, static_cast<int>((_entries.size() + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE));
}

void AchievsPopup::OnEnable() { Refresh(); }

void AchievsPopup::Refresh() {
    // With no source the old entries are dropped, not kept.
    _entries = source ? source() : std::vector<AchievementEntry>{};
    // The page is remembered between openings but may no longer exist: on the third page (_page
    // 2), a list shrunk to 6 entries has two pages, so _page becomes 1.
    _page = std::clamp(_page, 0, PageCount() - 1);
    ShowPage();
}

void AchievsPopup::NextPage() {
    if (_page + 1 >= PageCount()) return;
    ++_page;
    ShowPage();
}

void AchievsPopup::PreviousPage() {
    if (_page == 0) return;
    --_page;
    ShowPage();
}

void AchievsPopup::ShowPage() {
    GameObject* list = _listRoot.Get();
    // The list root is the one part this method cannot do without; the other references are
    // checked one by one and may be unset.
    if (!list) return;
    // Rows are not reused: each call clears them and builds the page again, so changed texts and
    // progress need no separate update.
    for (auto& child : list->Children()) GameObject::Destroy(child.get());
    if (GameObject* empty = _emptyState.Get()) empty->SetActive(_entries.empty());
    if (GameObject* pager = _pager.Get()) pager->SetActive(PageCount() > 1);
    // Only a platform with an achievements screen of its own has more to show.
    if (GameObject* showAll = _showAllButton.Get()) {
        const NativeSocialManager* social = NativeSocialManager::Instance();
        showAll->SetActive(social && social->HasAchievementsScreen());
    }
    if (Text* pageText = _pageText.Get())
        pageText->SetText(std::to_string(_page + 1) + " / " + std::to_string(PageCount()));
    if (engine::Button* previous = _previousButton.Get())
        ui::kit::SetPressable(*previous, _page > 0, DISABLED_ARROW_ALPHA);
    if (engine::Button* next = _nextButton.Get())
        ui::kit::SetPressable(*next, _page + 1 < PageCount(), DISABLED_ARROW_ALPHA);
    // With 12 entries and _page 2 this gives 10 up to 12, so two rows, at 0 and -124. Positions
    // count from the first row of the page, not of the list. An empty list gives 0 up to 0 and no
    // rows.
    const size_t first = static_cast<size_t>(_page) * ROWS_PER_PAGE;
    const size_t last = std::min(_entries.size(), first + ROWS_PER_PAGE);
    Runtime::BuildBatch batch;
    for (size_t i = first; i < last; ++i) BuildRow(*list, _entries[i], -ROW_STEP * static_cast<float>(i - first));
}

void AchievsPopup::ShowPlatformAchievements() {
    // ShowPage hides the button where there is no social manager, so the error marks a call that
    // came another way or after the manager had gone.
    if (NativeSocialManager* social = NativeSocialManager::Instance())
        social->ShowAchievements();
    else
        engine::Log::Error("[AchievsPopup]. No social services for the achievements screen");
}

AchievsPopup* BuildAchievsPopup(GameObject& root, AchievementListSource source) {
    kit::DialogFrame frame = kit::BuildFrame(root, "Achievs/Title", PANEL_HEIGHT);
    auto& popup = root.AddComponent<AchievsPopup>();
    popup.source = std::move(source);
    popup.title = &frame.title->gameObject();
    kit::AddShowHideAnimation(popup, frame);
    kit::AddCloseButton(frame, popup);
    GameObject& panel = *frame.panel;
    const float top = frame.Top();

    kit::TextOptions intro;
    intro.fontSize = 28;
    intro.color = style::INK_SOFT;
    // Two lines where the language needs them.
    popup.message = &kit::AddLabel(panel, "Intro", "Achievs/Text", {0, top - 104}, {520, 64}, intro).gameObject();

    GameObject& list = GameObject::Create("List", &panel);
    // This point is the centre of the first row. Five rows put the last centre 496 lower and its
    // bottom edge at top - 752; the pager must stay below that.
    list.localPosition = {0, top - 200, 0};
    popup._listRoot = &list;

    GameObject& empty = GameObject::Create("Empty", &panel);
    empty.localPosition = {0, top - 420, 0};
    kit::AddIcon(empty, "Icon", "trophy", {0, 70}, 150);
    kit::TextOptions emptyOptions;
    emptyOptions.color = style::INK_SOFT;
    kit::AddLabel(empty, "Text", "Achievs/Empty", {0, -70}, {480, 110}, emptyOptions);
    popup._emptyState = &empty;

    // The button handlers hold this reference instead of a raw pointer, so a tap that arrives
    // after the popup has gone does nothing.
    Ref<AchievsPopup> self(&popup);
    GameObject& pager = GameObject::Create("Pager", &panel);
    pager.localPosition = {0, frame.Bottom() + 236, 0};
    popup._pager = &pager;
    auto& previous = kit::AddIconButton<MyButton>(pager, "PreviousPage", "arrow_left", {-150, 0}, 92);
    kit::OnClick(previous, [self] {
        if (AchievsPopup* p = self.Get()) p->PreviousPage();
    });
    auto& next = kit::AddIconButton<MyButton>(pager, "NextPage", "arrow_right", {150, 0}, 92);
    kit::OnClick(next, [self] {
        if (AchievsPopup* p = self.Get()) p->NextPage();
    });
    popup._previousButton = &previous;
    popup._nextButton = &next;
    kit::TextOptions pageOptions;
    pageOptions.fontStyle = FontStyle::Display;
    // Only a starting text: ShowPage writes the real numbers.
    popup._pageText = &kit::AddPlainLabel(pager, "Page", "1 / 1", {0, 0}, {160, 60}, pageOptions);

    auto& showAll = kit::AddButton<MyButton>(
        panel, {"ShowAllButton", "Achievs/ShowAll", {0, frame.Bottom() + 100}, kit::ButtonKind::Primary, 0, "trophy"});
    kit::OnClick(showAll, [self] {
        if (AchievsPopup* p = self.Get()) p->ShowPlatformAchievements();
    });
    popup._showAllButton = &showAll.gameObject();
    return &popup;
}
