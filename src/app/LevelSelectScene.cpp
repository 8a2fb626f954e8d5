/*
 * Builds the level selection screen in one pass: a canvas with its controller, a sideways pager
 * with a page of level buttons per stage, a bottom bar, the sliding room screen and a touch
 * blocker. The builder creates the objects and hands pointers to the controller and the pager,
 * which drive them afterwards. Page changes come back through the pager's onPageChanged, which
 * rewrites the stage labels and the arrows. Order matters: the pages are created in stage order,
 * and the room screen comes after the rest of its canvas.
 */
#include "app/LevelSelectScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameDialogs.h"
#include "dialogs/ButtonOpenDialog.h"
#include "dialogs/DialogKit.h"
#include "dialogs/kit/LocalizedText.h"
#include "dialogs/kit/UiStyle.h"
#include "dialogs/kit/VisibleArea.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "game/progression/ChestBottomView.h"
#include "game/progression/GameManager.h"
#include "game/progression/OffersPanel.h"
#include "game/progression/rooms/RoomVisual.h"
#include "rules/GameShape.h"
#include "rules/menu/StageRules.h"
#include "screens/panels/HintsAddPanel.h"
#include "screens/panels/RewardedVideoButton.h"
#include "screens/scenes/ButtonGotoScene.h"
#include "screens/scenes/ButtonLevel.h"
#include "screens/scenes/MenuLook.h"
#include "screens/scenes/MenuServices.h"
#include "screens/scenes/PuzzleRoot.h"
#include "screens/scenes/SelectLevelController.h"
#include "screens/scenes/SnapScrollRect.h"
#include "screens/scenes/SwitchSceneAtEscape.h"
#include "screens/scenes/WideLayout.h"

namespace app {
namespace {
// Room for five rows of badges: the outermost centres are at y 313 and -313, and half a badge more
// makes 370.5, inside the page's half height of 380.
constexpr float PAGE_HEIGHT = 760;
constexpr int COLUMNS = 4;
constexpr float COLUMN_STEP = 136;
constexpr float ROW_STEP = 148;
// Every other column sits lower, so the badges nest like the cells of a board.
constexpr float COLUMN_DROP = 34;
constexpr engine::Vec2 BADGE_SIZE{128, 115};
constexpr float ROOM_SLIDE_TIME = 0.35f;

// Centre of a badge, measured from the middle of its page; indices run left to right, then down.
// Index 0 gives (-204, 313); index 5 is column 1, row 1, so (-68, 148 + 17 - 34 = 131). Slots and
// buttons both take their places from here, which keeps each button over its slot.
engine::Vec2 BadgePosition(int indexInStage) {
    const int column = indexInStage % COLUMNS, row = indexInStage / COLUMNS;
    // The 17 is half of COLUMN_DROP: even columns rise by it and odd ones sink by it, so the grid
    // stays centred. Change the two together. The 2 is the middle of five rows; a sixth would fall
    // at y -427, below the page's edge.
    return {(static_cast<float>(column) - (COLUMNS - 1) / 2.0f) * COLUMN_STEP,
            (2 - static_cast<float>(row)) * ROW_STEP + 17 - (column % 2 ? COLUMN_DROP : 0)};
}

// Adds one page to the pager's content; stage counts from 0. Call it in stage order, since the
// pages are read back later as the content's children.
void BuildStage(engine::GameObject& content, int stage) {
    using namespace menulook;
    // Measured from the content's left edge because of the anchor below: stage 0 is centred at
    // 285, stage 1 at 855.
    engine::GameObject& root = Node(content, "Stage" + std::to_string(stage + 1),
                                    {SnapScrollRect::PAGE_WIDTH * (static_cast<float>(stage) + 0.5f), 0},
                                    {SnapScrollRect::PAGE_WIDTH, PAGE_HEIGHT});
    root.anchor = {0, 0.5f};
    root.AddComponent<engine::CanvasGroup>();
    // Empty slots under the buttons: the levels still to come.
    engine::GameObject& slots = Node(root, "Slots", {0, 0}, {SnapScrollRect::PAGE_WIDTH, PAGE_HEIGHT});
    for (int i = 0; i < GameShape::MAX_LEVELS_PER_STAGE; ++i) {
        engine::GameObject& slot =
            Picture(slots, "Slot", Art("ui/level_button_locked.svg"), BadgePosition(i), BADGE_SIZE);
        slot.GetComponent<engine::Image>()->color = engine::Color{1, 1, 1, 0.55f};
    }
    // The buttons: a button's level is its place here plus 20 per stage before this one.
    engine::GameObject& grid = Node(root, "Levels", {0, 0}, {SnapScrollRect::PAGE_WIDTH, PAGE_HEIGHT});
    // Made in index order, because a button's place in the grid counts towards its level: the
    // third button of the second stage is level 23. Another child put among the badges would shift
    // the numbers after it.
    for (int i = 0; i < GameShape::MAX_LEVELS_PER_STAGE; ++i) {
        engine::GameObject& badge = Node(grid, "Level", BadgePosition(i), BADGE_SIZE);
        auto& image = AddImage(badge, Art("ui/level_button.svg"), true);
        auto& button = badge.AddComponent<engine::Button>();
        auto& level = badge.AddComponent<ButtonLevel>();
        level.page = stage;
        level.SetImage(&image);
        level.SetButton(&button);
        level.pass = Art("ui/level_button_done.svg");
        level.current = Art("ui/level_button.svg");
        level.locked = Art("ui/level_button_locked.svg");
        level.levelText = &AddText(Node(badge, "Number", {0, 10}, {100, 60}), "", 46, engine::FontStyle::Display);
        button.onClick.Subscribe(&level, &ButtonLevel::OnClick);
    }
}

// Runs on the canvas's animator, so it ignores the object it is given and moves the captured room,
// which must outlive the clip. Halfway (t = 0.175) OutQuad gives k = 0.75: sliding in, the room is
// a quarter of the width from its place with alpha 0.825; sliding out, it is three quarters away
// with alpha 0.475.
engine::AnimationClip SlideClip(engine::GameObject* room, bool in) {
    engine::AnimationClip clip;
    clip.length = ROOM_SLIDE_TIME;
    clip.apply = [room, in](engine::GameObject&, float t) {
        const float k = engine::ApplyEase(engine::Ease::OutQuad, std::clamp(t / ROOM_SLIDE_TIME, 0.0f, 1.0f));
        const float shown = in ? k : 1 - k;
        // Sliding in switches the room on from the first frame; sliding out keeps it on until k
        // reaches 1, which the clamp above guarantees at the end, and then hides it.
        room->SetActive(in || k < 1);
        // In from beyond the window's right edge, however wide the window.
        const float width = room->Parent() ? ui::VisibleSize(*room->Parent()).x : 0.0f;
        // The width is read on every call, so a window resized during the slide still works.
        // Without a parent it is 0 and LAYOUT_WIDTH decides.
        room->localPosition.x = (1 - shown) * std::max(menulook::LAYOUT_WIDTH, width);
        if (auto* group = room->GetComponent<engine::CanvasGroup>()) group->alpha = 0.3f + 0.7f * shown;
    };
    return clip;
}

// A finger that bobs 22 units up and back, half a second each way. The tween starts here, at build
// time; callers pass the object on to the controller.
engine::GameObject& TutorialArrow(engine::GameObject& parent, engine::Vec2 position) {
    using namespace menulook;
    engine::GameObject& arrow = Picture(parent, "TutorialArrow", Art("icons/finger.svg"), position, {96, 96});
    engine::Runtime::Instance()
        ->Tweens()
        .MoveLocal(arrow, {position.x, position.y + 22, 0}, 0.5f)
        .SetEase(engine::Ease::InOutSine)
        .SetPingPong();
    return arrow;
}

// The pager's bar under the pages: the dots, and the arrows beside them.
constexpr float PAGER_BAR_Y = -440;
// The third dot ends at 52 + 20 = 72 and an arrow 112 wide begins at 140 - 56 = 84, so 12 units
// stay free, as between two dots.
constexpr float PAGE_ARROW_X = 140;
constexpr float DISABLED_ARROW_ALPHA = 0.3f;

engine::Button& PageArrow(engine::GameObject& canvas, const std::string& name, const char* icon, engine::Vec2 at) {
    using namespace menulook;
    engine::GameObject& o = Pill(canvas, name, at, {112, MIN_TOUCH}, 0.55f);
    auto* face = o.GetComponent<engine::Image>();
    face->type = engine::Image::Type::Sliced;
    face->raycastTarget = true;
    ui::kit::AddIcon(o, "Icon", icon, {0, 0}, 48);
    o.AddComponent<engine::CanvasGroup>();
    return o.AddComponent<engine::Button>();
}

void BuildRoomScreen(engine::GameObject& canvas, SelectLevelController& controller) {
    using namespace menulook;
    engine::GameObject& room = Node(canvas, "RoomScreen", {0, 0}, {LAYOUT_WIDTH, LAYOUT_HEIGHT});
    room.AddComponent<engine::CanvasGroup>();
    Background(room).GetComponent<engine::Image>()->raycastTarget = true;  // the level buttons stay behind it
    controller.SetRoomRoot(&room);

    auto& back = ui::kit::AddIconButton<MyButton>(room, "BackButton", "back", ui::style::BACK_BUTTON_POSITION,
                                                  ui::style::SCREEN_BUTTON_SIZE);
    // The handler keeps a Ref and asks it at each click, so a click after the controller is gone
    // does nothing.
    ui::kit::OnClick(back, [ref = engine::Ref<SelectLevelController>(&controller)] {
        if (auto* c = ref.Get()) c->HidePlayerRoom();
    });
    TermLabel(room, "Title", "Room1/Name", {0, 560}, {440, 80}, 48);
    engine::GameObject& frame = Panel(room, "RoomFrame", {0, 60}, {660, 720});
    controller.SetRoomVisual(&RoomVisual::Create(frame, 620));

    auto& upgrade = ui::kit::AddButton<MyButton>(room, {.name = "UpgradeButton",
                                                        .labelTerm = "Room/Upgrade",
                                                        .position = {0, -440},
                                                        .width = 400,
                                                        .icon = "room_point"});
    ui::kit::OnClick(upgrade, [ref = engine::Ref<SelectLevelController>(&controller)] {
        if (auto* c = ref.Get()) c->ShowUpgradeRoomPopup();
    });
    controller.SetShowUpgradePopupButton(&upgrade.gameObject());
    controller.SetUpgradeButtonExclPoint(&Badge(upgrade.gameObject(), "Exclamation", {185, 45}, 56));
    controller.SetShowRoomUpgradePopupTutorialArrow(&TutorialArrow(room, {150, -520}));

    // On the canvas and not on the room, because the hide clip switches the room off; the
    // animator's own object is left active.
    auto& animator = canvas.AddComponent<engine::Animator>();
    animator.AddState("Idle", {});  // the first state is where it starts: at rest, room hidden
    // The state names are the controller's own constants, so the names added here and the names it
    // knows cannot drift apart.
    animator.AddState(SelectLevelController::ROOM_SCENE_SHOW_ANIMATION_NAME, SlideClip(&room, true));
    animator.AddState(SelectLevelController::ROOM_SCENE_HIDE_ANIMATION_NAME, SlideClip(&room, false));
    controller.SetRoomScreenShowAnimation(&animator);
}
}  // namespace

void BuildLevelSelectScene() {
    using namespace menulook;
    engine::Runtime::BuildBatch batch;
    BuildSceneDialogs();
    const int world = menu::ChosenWorld();

    engine::GameObject& canvas = Canvas("LevelSelectCanvas");
    Background(canvas);
    auto& controller = canvas.AddComponent<SelectLevelController>();
    controller.gameMaster = &menu::BuildGameMasterRoot;
    // Escape and the back button below lead to the same scene; change both together.
    canvas.AddComponent<SwitchSceneAtEscape>()._targetSceneIndex = Scene::WorldSelection;

    auto& back = ui::kit::AddIconButton<ButtonGotoScene>(canvas, "BackButton", "back", ui::style::BACK_BUTTON_POSITION,
                                                         ui::style::SCREEN_BUTTON_SIZE);
    back.sceneIndex = Scene::WorldSelection;
    // Worlds count from 1 and the names from 0. The clamp keeps the index inside the array: world
    // 1 reads entry 0, and so would a world of 0.
    engine::GameObject& title = Label(canvas, "Title", {-10, 560}, {340, 80}, 52);
    // Each label starts on a real term; the controller and the pager fill in the world and the page.
    title.AddComponent<LocalizedText>().term =
        GameManager::WORLD_NAMES[static_cast<size_t>(std::clamp(world, 1, GameShape::WORLDS_COUNT) - 1)];
    controller.worldText = title.GetComponent<engine::Text>();
    // The hints counter doubles as the way to the shop.
    engine::GameObject& hints = HintsAddPanel::Create(canvas, {262, 560}).gameObject();
    hints.size.y = MIN_TOUCH;
    hints.GetComponent<engine::Image>()->raycastTarget = true;
    auto& shop = hints.AddComponent<ButtonOpenDialog>();
    shop.dialogType = DialogType::Shop;
    shop.dialogShow = DialogShow::REPLACE_CURRENT;
    SpreadForWidth(canvas, {{&back.gameObject(), -1}, {&hints, 1}});

    // Stage header with the page arrows.
    engine::GameObject& stageTitle = Label(canvas, "StageTitle", {0, 462}, {360, 56}, 42);
    auto& stageLabel = stageTitle.AddComponent<LocalizedText>();
    stageLabel.term = "LevelSelect/Stage";
    stageLabel.args = {"1"};
    engine::GameObject& rangeTitle = Label(canvas, "StageLevels", {0, 418}, {360, 36}, 26, engine::FontStyle::Bold);
    auto& rangeLabel = rangeTitle.AddComponent<LocalizedText>();
    rangeLabel.term = "LevelSelect/Levels";
    rangeLabel.args = {"1", "20"};

    // The pager: pages of 570 units, the one in front fully shown.
    engine::GameObject& view = Node(canvas, "Pager", {0, -30}, {SnapScrollRect::PAGE_WIDTH, PAGE_HEIGHT});
    AddImage(view, engine::Sprite::White(), true).color = engine::colors::Clear;  // takes drags between badges
    engine::GameObject& content =
        Node(view, "Content", {0, 0}, {SnapScrollRect::PAGE_WIDTH * GameShape::MAX_STAGES, PAGE_HEIGHT});
    // Left edge on left edge: at x = 0 the first page fills the view, and page n does at -570 * n.
    content.anchor = content.pivot = {0, 0.5f};
    std::vector<engine::GameObject*> stages;
    for (int s = 0; s < GameShape::MAX_STAGES; ++s) BuildStage(content, s);
    // The content owns the pages, and this list only points at them. It is in stage order because
    // the content has no other children.
    for (auto& child : content.Children()) stages.push_back(child.get());

    auto& pager = view.AddComponent<SnapScrollRect>();
    pager.content = &content;
    pager.horizontal = true;
    pager.vertical = false;
    pager.elasticity = 0.5f;
    pager.scaleItem = {.enabled = true, .scaleNormal = 0.9f, .scaleTo = 1.0f, .time = 0.3f};
    pager.SetStageContentRoots(stages);
    controller.scroll = &pager;

    // Page dots.
    for (int i = 0; i < GameShape::MAX_STAGES; ++i) {
        // The second dot sits at the centre: three stages give x = -52, 0 and 52. A fourth dot
        // would land at 104, under the next arrow.
        const engine::Vec2 at{(static_cast<float>(i) - 1) * 52, PAGER_BAR_Y};
        pager.indicatorBackgrounds.push_back(&Picture(canvas, "PageDot", Art("ui/page_dot.svg"), at, {40, 40}));
    }
    // A second loop, so the active dots are created after all the plain ones, at the same spots;
    // entry i of both lists belongs to page i.
    for (int i = 0; i < GameShape::MAX_STAGES; ++i) {
        const engine::Vec2 at{(static_cast<float>(i) - 1) * 52, PAGER_BAR_Y};
        pager.indicators.push_back(&Picture(canvas, "PageDotActive", Art("ui/page_dot_active.svg"), at, {40, 40}));
    }

    // The page arrows flank the page dots, flat and dark so they never pass for the round back button.
    auto& previous = PageArrow(canvas, "PreviousPage", "arrow_left", {-PAGE_ARROW_X, PAGER_BAR_Y});
    auto& next = PageArrow(canvas, "NextPage", "arrow_right", {PAGE_ARROW_X, PAGER_BAR_Y});
    ui::kit::OnClick(previous, [ref = engine::Ref<SnapScrollRect>(&pager)] {
        if (auto* p = ref.Get()) p->PreviousPage();
    });
    ui::kit::OnClick(next, [ref = engine::Ref<SnapScrollRect>(&pager)] {
        if (auto* p = ref.Get()) p->NextPage();
    });
    // The page counts from 0. The labels and arrows are captured by reference, so they must live
    // as long as the pager can call this; like the pager, they hang from this canvas.
    pager.onPageChanged = [&stageLabel, &rangeLabel, &previous, &next,
                           ref = engine::Ref<SnapScrollRect>(&pager)](int page) {
        const SnapScrollRect* p = ref.Get();
        if (!p) return;
        // Page 2 starts at 2 * 20 + 1 = 41 and ends at 41 + 20 - 1 = 60, shown as stage 3.
        const int first = page * GameShape::MAX_LEVELS_PER_STAGE + 1;
        stageLabel.SetTerm("LevelSelect/Stage", {std::to_string(page + 1)});
        rangeLabel.SetTerm("LevelSelect/Levels",
                           {std::to_string(first), std::to_string(first + GameShape::MAX_LEVELS_PER_STAGE - 1)});
        // One page: no pager to turn. Otherwise an arrow with no page behind it stays, greyed.
        const bool paged = p->Screens() > 1;
        previous.gameObject().SetActive(paged);
        next.gameObject().SetActive(paged);
        // With three screens, page 0 disables the previous arrow, page 2 the next one, and page 1
        // leaves both usable.
        ui::kit::SetPressable(previous, page > 0, DISABLED_ARROW_ALPHA);
        ui::kit::SetPressable(next, page < p->Screens() - 1, DISABLED_ARROW_ALPHA);
    };

    // Bottom bar: the room (world 1) or the achievements, the chest, a hint for a video.
    auto& toRoom = ui::kit::AddIconButton<engine::Button>(canvas, "ToRoomButton", world == 1 ? "room" : "trophy",
                                                          {-250, -556}, 112);
    // The same call in every world: only the icon depends on the world here, so what opens is up
    // to the controller.
    ui::kit::OnClick(toRoom, [ref = engine::Ref<SelectLevelController>(&controller)] {
        if (auto* c = ref.Get()) c->ShowPlayerRoom();
    });
    controller.SetToRoomButton(&toRoom.gameObject());
    controller.SetToRoomButtonExclPoint(&Badge(toRoom.gameObject(), "Exclamation", {40, 40}, 50));
    controller.SetToRoomButtonTutorialArrow(&TutorialArrow(canvas, {-250, -440}));
    ChestBottomView::Create(canvas, {0, -556, 0});
    RewardedVideoButton::Create(canvas, {250, -556});
    // The running offer's button, above the video button (offers start on this screen).
    OffersPanel::Create(canvas, {282, -420}, 96);

    BuildRoomScreen(canvas, controller);

    // Stops every touch while the room's upgrade plays.
    engine::GameObject& blockerCanvas = Canvas("AllCanvasBlocker", 250);
    // Reaches 400 units beyond the layout on each side; the same size then serves as the minimum
    // when it fills the visible area.
    engine::GameObject& blocker = Node(blockerCanvas, "Blocker", {0, 0}, {LAYOUT_WIDTH + 800, LAYOUT_HEIGHT + 800});
    AddImage(blocker, engine::Sprite::White(), true).color = engine::colors::Clear;
    blocker.AddComponent<ui::FillVisibleArea>().minSize = blocker.size;
    // Starts switched off, as its clear image would otherwise take touches from the moment the
    // scene opens. The controller gets the whole canvas as the switch.
    blockerCanvas.SetActive(false);
    controller.SetAllCanvasBlocker(&blockerCanvas);
}

}  // namespace app
