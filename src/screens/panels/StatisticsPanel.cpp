/*
 * Builds a card of five captioned rows and fills their values from GameManager in one pass. Create
 * keeps a pointer to each value text, and Refresh rewrites them all together. It runs through the
 * post-start callback and again whenever a chest is opened.
 */
#include "screens/panels/StatisticsPanel.h"

#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/GameManager.h"
#include "rules/progression/NumberText.h"
#include "rules/progression/PlayTimeText.h"
#include "screens/scenes/MenuLook.h"
#include "services/localization/Localization.h"

using namespace services;

namespace {
constexpr float WIDTH = 560;
constexpr float ROW_HEIGHT = 46;

engine::Text* Row(engine::GameObject& card, int index, const char* name, const char* term, const char* icon) {
    using namespace menulook;
    // Rows go down from 70: index 4 lies at 70 - 46 * 4 = -114 and ends at -137, inside the card's
    // lower edge at -175. A sixth row would end at -183, so it needs a taller card.
    const float y = 70 - ROW_HEIGHT * static_cast<float>(index);
    engine::GameObject& row = Node(card, name, {0, y}, {WIDTH - 60, ROW_HEIGHT});
    Picture(row, "Icon", Art(icon), {-(WIDTH - 60) / 2 + 22, 0}, {40, 40});
    auto& caption = *TermLabel(row, "Caption", term, {-20, 0}, {300, 40}, 26, engine::FontStyle::Body, TEXT_DARK, false)
                         .GetComponent<engine::Text>();
    caption.align = engine::TextAlign::Left;
    // The box is placed by its centre: 250 - 90 = 160 with a width of 180 ends at 250, the row's
    // right edge. Right alignment then lines up the numbers of all rows there.
    engine::GameObject& value =
        Label(row, "Value", {(WIDTH - 60) / 2 - 90, 0}, {180, 40}, 28, engine::FontStyle::Display, TEXT_DARK, false);
    auto* text = value.GetComponent<engine::Text>();
    text->align = engine::TextAlign::Right;
    return text;
}
}  // namespace

StatisticsPanel& StatisticsPanel::Create(engine::GameObject& parent, engine::Vec2 position) {
    using namespace menulook;
    engine::Runtime::BuildBatch batch;
    engine::GameObject& card = Panel(parent, "StatisticsPanel", position, {WIDTH, 350});
    // The card only displays figures, so its background is kept out of hit tests.
    card.GetComponent<engine::Image>()->raycastTarget = false;
    auto& panel = card.AddComponent<StatisticsPanel>();
    TermLabel(card, "Title", "Stats/Title", {0, 128}, {WIDTH - 80, 50}, 36, engine::FontStyle::Display, TEXT_DARK,
              false);
    panel._playerLevel = Row(card, 0, "PlayerLevel", "Stats/PlayerLevel", "icons/star.svg");
    panel._score = Row(card, 1, "Score", "Stats/Score", "icons/score.svg");
    panel._levelsFinished = Row(card, 2, "LevelsFinished", "Stats/LevelsFinished", "icons/check.svg");
    panel._chestsOpened = Row(card, 3, "ChestsOpened", "Stats/ChestsOpened", "icons/chest.svg");
    panel._timePlayed = Row(card, 4, "TimePlayed", "Stats/TimePlayed", "icons/clock.svg");
    return panel;
}

void StatisticsPanel::OnEnable() {
    UntilDisabled(GameManager::ChestOpenedEvent.Connect(this, &StatisticsPanel::OnChestOpened));
    UntilDisabled(GameManager::SetPostStartGameCallback(this, &StatisticsPanel::Refresh));
}

void StatisticsPanel::Refresh() {
    GameManager* game = GameManager::Instance();
    // Without a GameManager the rows keep what they showed before.
    if (!game) return;
    // Skips a row whose text was not set, so the remaining values are still written.
    auto show = [](engine::Text* text, const std::string& value) {
        if (text) text->SetText(value);
    };
    show(_playerLevel, progression::IntText(game->Player().Level()));
    show(_score, progression::IntText(game->ScoreController().Score()));
    show(_levelsFinished, progression::IntText(game->MapsFinishedCount()));
    show(_chestsOpened, progression::IntText(game->Chest().OpenedChestsCount()));
    // The unit names are translated at each refresh, so a change of language reaches this row only
    // when Refresh runs again. Their order is days, hours, minutes.
    show(_timePlayed, panels::TimePlayedText(game->TotalTimeInGame(),
                                             {Localization::Localize("Time/Days"), Localization::Localize("Time/Hours"),
                                              Localization::Localize("Time/Minutes")}));
}
