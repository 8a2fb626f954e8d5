/*
 * Builds the world selection screen: a canvas with navigation and status panels, a card for each
 * world, the daily puzzle's card and the chest view. A card carries two overlapping layers, locked
 * and unlocked, and its component receives both roots along with the texts it has to update, so
 * the choice between them is left to that component. The world cards sit under one common node,
 * which lets the layout callback rescale and rearrange them for landscape or portrait without
 * rebuilding.
 */
#include "app/WorldScene.h"

#include <array>
#include <string>

#include "app/GameDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/kit/LocalizedText.h"
#include "dialogs/kit/UiStyle.h"
#include "engine/Controls.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/ChestBottomView.h"
#include "game/progression/DailyGiftCheck.h"
#include "game/progression/OffersPanel.h"
#include "game/progression/ScoreContainer.h"
#include "rules/GameShape.h"
#include "rules/progression/UnlockLevels.h"
#include "screens/panels/CurrencyPanel.h"
#include "screens/panels/LevelPanel.h"
#include "screens/scenes/ButtonGotoScene.h"
#include "screens/scenes/ButtonWorld.h"
#include "screens/scenes/DailyCard.h"
#include "screens/scenes/MenuLook.h"
#include "screens/scenes/PuzzleRoot.h"
#include "screens/scenes/SwitchSceneAtEscape.h"
#include "screens/scenes/WideLayout.h"
#include "screens/scenes/WorldController.h"

namespace app {
namespace {
// Tied to PITCH in WorldCardPlace: 340 by 308 leaves gaps of 20 between columns and 12 between
// rows. A larger card needs a larger pitch.
constexpr engine::Vec2 CARD_SIZE{320, 296};
// The picture keeps its 5:3 drawing.
constexpr engine::Vec2 ART_SIZE{266, 160};
constexpr engine::Vec2 DAILY_CARD_SIZE{660, 120};

constexpr engine::Vec2 WORLDS_AREA_CENTRE{0, 80};
// A landscape window shows the cards in one row, larger.
constexpr float WIDE_CARDS_SCALE = 1.2f;
constexpr engine::Vec2 WIDE_WORLDS_AREA_CENTRE{0, 50};

// The cards in rows of `columns`, the first world top left, the rows centred in the worlds area.
engine::Vec2 WorldCardPlace(int world, int columns = 2) {
    // Distance between card centres, before the area's own scale is applied.
    constexpr engine::Vec2 PITCH{340, 308};
    // Rounds up so that a partly filled last row counts: five worlds in two columns would need
    // three rows.
    const int rows = (GameShape::WORLDS_COUNT + columns - 1) / columns;
    const int index = world - 1;
    // Offsets are measured from the middle of the grid, with y pointing up. With four worlds in
    // two columns, world 1 lands at (-170, 154) and world 3, index 2, at (-170, -154). With as
    // many columns as worlds there is one row and y is 0.
    return {(static_cast<float>(index % columns) - (columns - 1) / 2.0f) * PITCH.x,
            ((rows - 1) / 2.0f - static_cast<float>(index / columns)) * PITCH.y};
}

// World numbers start at 1; the number goes into the object's name and the picture's file name, so
// each world needs a matching world_card picture.
void BuildWorldCard(engine::GameObject& parent, int world, engine::Vec2 position) {
    using namespace menulook;
    const std::string index = std::to_string(world);
    engine::GameObject& card = Panel(parent, "World" + index, position, CARD_SIZE);
    auto& button = card.AddComponent<engine::Button>();
    auto& worldButton = card.AddComponent<ButtonWorld>();
    // Set before the layers are built, because the locked layer reads the level back from the
    // button for its text.
    worldButton.SetRequiredLevel(RequiredPlayerLevel(world));
    button.onClick.Subscribe(&worldButton, &ButtonWorld::OnClick);

    const engine::Vec2 artSize = ART_SIZE;
    // Leaves 14 units above the picture: 148 - 14 - 80 = 54, so it reaches from -26 to 134 on a
    // card whose top edge is at 148.
    const float artY = CARD_SIZE.y / 2 - 14 - artSize.y / 2;
    const std::string nameTerm = GameShape::World(world).NameTerm;

    // Open: the world's picture, its name and how far the player has come.
    engine::GameObject& unlocked = Node(card, "Unlocked", {0, 0}, CARD_SIZE);
    Picture(unlocked, "Art", Art("ui/world_card_" + index + ".svg"), {0, artY}, artSize);
    TermLabel(unlocked, "Name", nameTerm, {0, -48}, {CARD_SIZE.x - 30, 46}, 38, engine::FontStyle::Display, TEXT_DARK,
              false);
    // The stage on its own line above a full-width bar: "Stage 2" is twice as long in some languages.
    engine::GameObject& stage = TermLabel(unlocked, "Stage", "World/Stage", {0, -88}, {CARD_SIZE.x - 40, 34}, 26,
                                          engine::FontStyle::Bold, TEXT_MUTED, false);
    // A starting value for the term's argument; the text component is handed to the button in the
    // next step.
    stage.GetComponent<LocalizedText>()->args = {"1"};
    worldButton.SetStageNum(stage.GetComponent<engine::Text>());
    worldButton.SetStageProgressBar(&ProgressBar(unlocked, "StageProgress", {0, -122}, {CARD_SIZE.x - 80, 24}));
    worldButton.SetUnlockedRoot(&unlocked);

    // Locked: the picture greyed out under a lock, and the level that opens it.
    engine::GameObject& locked = Node(card, "Locked", {0, 0}, CARD_SIZE);
    // Uses the same picture, place and size as the open layer, so the art stays put when the card
    // changes state; the tint multiplies its colours down to a dull grey.
    engine::GameObject& art = Picture(locked, "Art", Art("ui/world_card_" + index + ".svg"), {0, artY}, artSize);
    art.GetComponent<engine::Image>()->color = engine::Color{0.42f, 0.46f, 0.52f, 1};
    // Added after the art, at the same centre, so that it is drawn over it.
    Picture(locked, "Lock", Art("icons/lock.svg"), {0, artY}, {92, 92});
    TermLabel(locked, "Name", nameTerm, {0, -48}, {CARD_SIZE.x - 30, 46}, 38, engine::FontStyle::Display, TEXT_MUTED,
              false);
    engine::GameObject& reach = TermLabel(locked, "ReachLevel", "World/ReachLevel", {0, -96}, {CARD_SIZE.x - 40, 36},
                                          26, engine::FontStyle::Bold, TEXT_MUTED, false);
    // Taken from the button instead of being worked out again, so the number shown and the level
    // the button holds agree.
    reach.GetComponent<LocalizedText>()->args = {std::to_string(worldButton.RequiredLevel())};
    worldButton.SetUnlockLevelValue(reach.GetComponent<engine::Text>());
    worldButton.SetLockedRoot(&locked);
}

// The daily puzzle: a wide card under the worlds, its picture on the left like a world's above its name.
void BuildDailyCard(engine::GameObject& parent, engine::Vec2 position) {
    using namespace menulook;
    engine::GameObject& card = Panel(parent, "DailyCard", position, DAILY_CARD_SIZE);
    auto& button = card.AddComponent<engine::Button>();
    auto& daily = card.AddComponent<DailyCard>();
    button.onClick.Subscribe(&daily, &DailyCard::OnClick);
    // The picture's centre is 70 from the left edge, -330 + 70 = -260; at 100 wide it covers -310
    // to -210.
    const float artX = -DAILY_CARD_SIZE.x / 2 + 70;
    const float textX = 40;  // the locked card's texts, right of the picture
    const float openTextX = -30;  // between the picture and the streak
    // Around openTextX this spans -210 to 150, which fits between the picture's right edge and the
    // streak pill, whose left edge is at 235 - 75 = 160. Widening one of them makes them overlap.
    const engine::Vec2 textSize{360, 44};

    engine::GameObject& unlocked = Node(card, "Unlocked", {0, 0}, DAILY_CARD_SIZE);
    Picture(unlocked, "Art", Art("ui/daily_card.svg"), {artX, 2}, {100, 100});
    TermLabel(unlocked, "Name", "Daily/Title", {openTextX, 22}, textSize, 38, engine::FontStyle::Display, TEXT_DARK,
              false);
    // The term given here is a first text; the card component gets the text object so that it can
    // replace it.
    daily.SetStateText(TermLabel(unlocked, "State", "Daily/New", {openTextX, -26}, textSize, 26,
                                 engine::FontStyle::Bold, TEXT_MUTED, false)
                           .GetComponent<engine::Text>());
    // The streak on the right: a star and the days in a row.
    engine::GameObject& streak = Pill(unlocked, "Streak", {DAILY_CARD_SIZE.x / 2 - 95, 0}, {150, 84}, 0.12f);
    Picture(streak, "Star", Art("icons/star.svg"), {-42, 0}, {54, 54});
    daily.SetStreakText(Label(streak, "Days", {24, 0}, {86, 60}, 40, engine::FontStyle::Display, TEXT_DARK, false)
                            .GetComponent<engine::Text>());
    // Centred at (-216, 42), on the upper right corner of the picture.
    daily.SetNewMark(&Badge(unlocked, "NewMark", {artX + 44, 42}, 40));
    daily.SetUnlockedRoot(&unlocked);

    engine::GameObject& locked = Node(card, "Locked", {0, 0}, DAILY_CARD_SIZE);
    engine::GameObject& art = Picture(locked, "Art", Art("ui/daily_card.svg"), {artX, 2}, {100, 100});
    art.GetComponent<engine::Image>()->color = engine::Color{0.42f, 0.46f, 0.52f, 1};
    Picture(locked, "Lock", Art("icons/lock.svg"), {artX, 2}, {60, 60});
    // The locked layer has no streak, so its texts may be wider: 480 units around 40, from -200 to
    // 280.
    TermLabel(locked, "Name", "Daily/Title", {textX, 22}, {DAILY_CARD_SIZE.x - 180, 44}, 38,
              engine::FontStyle::Display, TEXT_MUTED, false);
    engine::GameObject& reach = TermLabel(locked, "ReachLevel", "World/ReachLevel", {textX, -26},
                                          {DAILY_CARD_SIZE.x - 180, 36}, 26, engine::FontStyle::Bold, TEXT_MUTED,
                                          false);
    // Shows the constant the card class itself defines, so a change there reaches this text as
    // well.
    reach.GetComponent<LocalizedText>()->args = {std::to_string(DailyCard::REQUIRED_LEVEL)};
    daily.SetLockedRoot(&locked);
}
}  // namespace

// Forwards to the progression rules, so the screen keeps no table of levels of its own.
int RequiredPlayerLevel(int world) {
    return progression::WorldRequiredPlayerLevel(world);
}

void BuildWorldScene() {
    using namespace menulook;
    // Stays alive to the end of the function, so the whole screen is put together within one
    // batch.
    engine::Runtime::BuildBatch batch;
    BuildSceneDialogs();

    engine::GameObject& canvas = Canvas("WorldCanvas");
    Background(canvas);
    auto& controller = canvas.AddComponent<WorldController>();
    controller.gameMaster = &menu::BuildGameMasterRoot;
    // The daily gift opens here, once per day.
    canvas.AddComponent<DailyGiftCheck>().onGiftDue = [ref = engine::Ref<WorldController>(&controller)] {
        // The callback holds a reference that can come back empty, and does nothing once the
        // controller is gone.
        if (WorldController* c = ref.Get()) c->OnDailyGiftReached();
    };
    // Escape leads to the same scene as the back button below; change both targets together.
    canvas.AddComponent<SwitchSceneAtEscape>()._targetSceneIndex = Scene::Home;

    auto& back = ui::kit::AddIconButton<ButtonGotoScene>(canvas, "BackButton", "back", ui::style::BACK_BUTTON_POSITION,
                                                         ui::style::SCREEN_BUTTON_SIZE);
    back.sceneIndex = Scene::Home;
    TermLabel(canvas, "Title", "World/Title", {0, 560}, {420, 80}, 50);
    // The running offer's button, across from the back button.
    auto& offers = OffersPanel::Create(canvas, {282, 566}, 96);

    auto& levelPanel = LevelPanel::Create(canvas, {-170, 440});
    engine::GameObject& scoreBack = Pill(canvas, "ScoreBack", {190, 440}, {280, 96});
    ScoreContainer::Create(scoreBack, {0, 0, 0});

    // The worlds, in order: a button's world is its place among its siblings.
    engine::GameObject& worlds = Node(canvas, "Worlds", WORLDS_AREA_CENTRE, {700, 620});
    // Creation order matters twice: for the sibling rule above and for the layout callback below,
    // which counts the children again from 1. Another child in this node would shift the cards
    // behind it.
    for (int world = 1; world <= GameShape::WORLDS_COUNT; ++world) BuildWorldCard(worlds, world, WorldCardPlace(world));
    SpreadForWidth(canvas,
                   {{&back.gameObject(), -1}, {&offers.gameObject(), 1}, {&levelPanel.gameObject(), -0.5f},
                    {&scoreBack, 0.5f}},
                   [ref = engine::Ref<engine::GameObject>(&worlds)](glm::vec2, bool landscape) {
                       // The area is reached through a reference and checked, since the callback
                       // may outlive it.
                       engine::GameObject* area = ref.Get();
                       if (!area) return;
                       const float scale = landscape ? WIDE_CARDS_SCALE : 1.0f;
                       const engine::Vec2 centre = landscape ? WIDE_WORLDS_AREA_CENTRE : WORLDS_AREA_CENTRE;
                       // Scaling the parent enlarges the gaps along with the cards: in landscape a
                       // pitch of 340 becomes 340 * 1.2 = 408 on the canvas.
                       area->localScale = {scale, scale, 1};
                       area->localPosition = {centre.x, centre.y, 0};
                       int world = 1;
                       for (const auto& card : area->Children()) {
                           // Landscape uses as many columns as there are worlds, which gives a
                           // single row; otherwise the two columns used at creation are restored.
                           // Positions are recomputed from the world number, so repeated calls do
                           // not add up.
                           const engine::Vec2 at = WorldCardPlace(world++, landscape ? GameShape::WORLDS_COUNT : 2);
                           card->localPosition = {at.x, at.y, 0};
                       }
                   });
    // A child of the canvas and not of the worlds node, so the rescaling above leaves it alone. It
    // covers y from -350 to -230; with four worlds in portrait the lower row ends at 80 - 154 -
    // 148 = -222, just 8 units above it.
    BuildDailyCard(canvas, {0, -290});

    CurrencyPanel::Create(canvas, {0, -410});
    ChestBottomView::Create(canvas, {0, -540, 0});
}

}  // namespace app
