// The look of the level-complete dialog: a row each for experience, score and keys (with the video offer),
// the room-point bar and the continue button.
#include "dialogs/DialogKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/progression/AppearAnimation.h"
#include "game/progression/ProgressionUi.h"
#include "game/progression/SparksEffect.h"
#include "game/progression/popups/LevelCompletePopup.h"
#include "game/progression/popups/ProgressionDialogs.h"

namespace {
using namespace ui::kit;
namespace style = ui::style;

constexpr float PANEL_HEIGHT = 930;
constexpr float ROW_WIDTH = 540;
constexpr float ROW_HEIGHT = 120;
// The rows come in one after another once the panel has shown.
constexpr float FIRST_ROW_DELAY = 0.15f;
constexpr float ROW_DELAY_STEP = 0.14f;
constexpr float ROOM_ROW_DELAY = FIRST_ROW_DELAY + 3 * ROW_DELAY_STEP;
constexpr engine::Color BONUS_COLOR = engine::Color::FromRgb(0xe8590c);
constexpr engine::Color GREYED_COLOR = engine::Color::FromRgb(0x8d8577);

// Icon, name and the level's own amount on the left, the charge's bonus in the middle, the total right.
LevelCompletePopup::RewardRow BuildRewardRow(engine::GameObject& parent, const std::string& name, const char* icon,
                                             const std::string& term, float y, float delay) {
    LevelCompletePopup::RewardRow row;
    engine::GameObject& root = AddWell(parent, name, {0, y}, {ROW_WIDTH, ROW_HEIGHT});
    auto& appear = root.AddComponent<AppearAnimation>();
    appear.delay = delay;
    AddIcon(root, "Icon", icon, {-220, 0}, 76);
    AddLabel(root, "Name", term, {-75, 22}, {200, 40},
             Options(style::SMALL_SIZE, engine::FontStyle::Bold, style::INK_SOFT, engine::TextAlign::Left));
    row.winNum =
        &AddPlainLabel(root, "Win", "0", {-75, -20}, {200, 44},
                       Options(style::BODY_SIZE, engine::FontStyle::Display, style::INK, engine::TextAlign::Left));
    engine::GameObject& bonus = engine::GameObject::Create("Double", &root);
    bonus.localPosition = {95, 0, 0};
    bonus.size = {130, ROW_HEIGHT};
    AddLabel(bonus, "Name", "LevelComplete/Bonus", {0, 22}, {130, 36},
             Options(24, engine::FontStyle::Bold, BONUS_COLOR));
    row.chargeNum = &AddPlainLabel(bonus, "Bonus", "0", {0, -20}, {130, 44},
                                   Options(style::BODY_SIZE, engine::FontStyle::Display, BONUS_COLOR));
    row.doubleRow = &bonus;
    row.totalNum =
        &AddPlainLabel(root, "Total", "0", {212, 0}, {120, 70}, Options(48, engine::FontStyle::Display, style::INK));
    appear.highlight = &row.totalNum->gameObject();
    row.root = &root;
    return row;
}
}  // namespace

LevelCompletePopup* BuildLevelCompletePopup(engine::GameObject& root) {
    using namespace engine;
    DialogFrame frame = BuildFrame(root, "LevelComplete/Title", PANEL_HEIGHT);
    GameObject& panel = *frame.panel;
    auto& popup = root.AddComponent<LevelCompletePopup>();
    popup.rootTransform = &panel;
    popup.CanCloseByEscape = true;

    popup.expaRow = BuildRewardRow(panel, "ExpaRow", "experience", "LevelComplete/Experience", 330, FIRST_ROW_DELAY);
    popup.scoreRow =
        BuildRewardRow(panel, "ScoreRow", "score", "LevelComplete/Score", 195, FIRST_ROW_DELAY + ROW_DELAY_STEP);

    // Keys: the reward row, and under it the video offer (its button lives inside the offered state).
    GameObject& keys = GameObject::Create("KeysBlock", &panel);
    keys.localPosition = {0, -5, 0};
    keys.size = {ROW_WIDTH, 250};
    popup.keysRow =
        BuildRewardRow(keys, "KeysRow", "key", "LevelComplete/Keys", 62, FIRST_ROW_DELAY + 2 * ROW_DELAY_STEP);
    popup.greyedTotal = &AddPlainLabel(*popup.keysRow.root, "Greyed", "", {195, -40}, {150, 28},
                                       Options(20, engine::FontStyle::Body, GREYED_COLOR));

    GameObject& offered = GameObject::Create("VideoOffered", &keys);
    offered.localPosition = {0, -62, 0};
    offered.size = {ROW_WIDTH, 120};
    ButtonLook video;
    video.name = "VideoButton";
    video.labelTerm = "LevelComplete/DoubleKeys";
    video.kind = ButtonKind::Warning;
    video.width = 400;
    video.icon = "video";
    video.position = {-40, 0};
    auto& videoButton = AddButton<Button>(offered, video);
    popup.videoButton = &videoButton;
    popup.videoOfferedAmount = &AddPlainLabel(offered, "Amount", "0", {210, 0}, {100, 60},
                                              Options(40, engine::FontStyle::Display, BONUS_COLOR));
    // Over the button, not inside it, so its taps stop here instead of reaching the button.
    GameObject& cover = GameObject::Create("NoVideoCover", &offered);
    cover.localPosition = videoButton.gameObject().localPosition;
    cover.size = videoButton.gameObject().size;
    cover.AddComponent<Image>(ui::sprites::Pill(), Color{0.95f, 0.91f, 0.84f, 0.8f}).type = Image::Type::Sliced;
    popup.noVideoCover = &cover;
    offered.AddComponent<AppearAnimation>().delay = FIRST_ROW_DELAY + 2.5f * ROW_DELAY_STEP;
    popup.videoOffered = &offered;

    GameObject& done = GameObject::Create("VideoDone", &keys);
    done.localPosition = {0, -62, 0};
    done.size = {ROW_WIDTH, 120};
    AddIcon(done, "Check", "check", {-200, 0}, 64);
    AddLabel(done, "Text", "LevelComplete/KeysDoubled", {-20, 0}, {280, 60},
             Options(style::BODY_SIZE, engine::FontStyle::Display, style::ACCENT));
    popup.videoDoneAmount = &AddPlainLabel(done, "Amount", "0", {210, 0}, {100, 60},
                                           Options(40, engine::FontStyle::Display, style::ACCENT));
    popup.videoDone = &done;
    done.SetActive(false);

    // Room points: half a point after an odd count of finished levels, a point (and the plus) after an even one.
    GameObject& room = AddWell(panel, "RoomPointsRow", {0, -205}, {ROW_WIDTH, 110});
    room.AddComponent<AppearAnimation>().delay = ROOM_ROW_DELAY;
    AddIcon(room, "Icon", "room_point", {-220, 0}, 70);
    AddLabel(room, "Name", "LevelComplete/RoomPoints", {-83, 0}, {194, 50},
             Options(style::SMALL_SIZE, engine::FontStyle::Bold, style::INK_SOFT, engine::TextAlign::Left));
    popup.roomPointsBar = &ProgressionUi::AddProgressBar(room, "Bar", {170, 34}, {110, 0, 0});
    GameObject& plus = GameObject::Create("Plus", &room);
    plus.localPosition = {236, 0, 0};
    plus.size = {64, 60};
    auto& plusText = plus.AddComponent<Text>("+1", 40, FontStyle::Display);
    plusText.color = style::ACCENT;
    popup.roomPointsPlus = &plus;
    popup.roomPointsRow = &room;

    ButtonLook next;
    next.name = "Continue";
    next.labelTerm = "LevelComplete/Continue";
    next.position = {0, -350};
    popup.continueButton = &AddButton<Button>(panel, next);

    popup.sparksTemplate = &SparksEffect::Create;
    AddShowHideAnimation(popup, frame);
    return &popup;
}
