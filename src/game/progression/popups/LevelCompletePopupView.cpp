// The look of the level-complete dialog: a row each for experience, score and keys (with the video offer),
// the room-point bar and the continue button. No text is smaller than MIN_TEXT_SIZE.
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
// Dark enough to stand out 4.5:1 from the rows' cream.
constexpr engine::Color BONUS_COLOR = engine::Color::FromRgb(0x9c3900);
constexpr engine::Color GREYED_COLOR = engine::Color::FromRgb(0x6a6357);
constexpr engine::Color GAIN_COLOR = engine::Color::FromRgb(0x1b6b2d);
// The smallest text of the popup: its capitals stand about 20 units tall.
constexpr float MIN_TEXT_SIZE = 26;

// Icon and name on the left, the total on the right: one figure per reward. Only when a charge doubled the line
// does the sub-row in the middle show how the total came about (the level's own amount and the bonus).
LevelCompletePopup::RewardRow BuildRewardRow(engine::GameObject& parent, const std::string& name, const char* icon,
                                             const std::string& term, float y, float delay) {
    LevelCompletePopup::RewardRow row;
    engine::GameObject& root = AddWell(parent, name, {0, y}, {ROW_WIDTH, ROW_HEIGHT});
    auto& appear = root.AddComponent<AppearAnimation>();
    appear.delay = delay;
    AddIcon(root, "Icon", icon, {-220, 0}, 76);
    AddLabel(root, "Name", term, {-85, 0}, {180, 50},
             Options(style::SMALL_SIZE, engine::FontStyle::Bold, style::INK_SOFT, engine::TextAlign::Left));
    engine::GameObject& bonus = engine::GameObject::Create("Double", &root);
    bonus.localPosition = {90, 0, 0};
    bonus.size = {150, ROW_HEIGHT};
    AddLabel(bonus, "Name", "LevelComplete/Bonus", {0, 24}, {150, 36},
             Options(MIN_TEXT_SIZE, engine::FontStyle::Bold, BONUS_COLOR));
    row.winNum = &AddPlainLabel(bonus, "Win", "0", {-40, -18}, {70, 44},
                                Options(style::SMALL_SIZE, engine::FontStyle::Display, style::INK_SOFT));
    AddPlainLabel(bonus, "Plus", "+", {0, -18}, {24, 44},
                  Options(style::SMALL_SIZE, engine::FontStyle::Display, BONUS_COLOR));
    row.chargeNum = &AddPlainLabel(bonus, "Bonus", "0", {40, -18}, {70, 44},
                                   Options(style::SMALL_SIZE, engine::FontStyle::Display, BONUS_COLOR));
    row.doubleRow = &bonus;
    row.totalNum =
        &AddPlainLabel(root, "Total", "0", {220, 0}, {100, 70}, Options(48, engine::FontStyle::Display, style::INK));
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

    // The offer: the button, and under it what the keys would come to. The amounts of the two video states stay
    // off screen; the keys total above already shows the figure.
    GameObject& offered = GameObject::Create("VideoOffered", &keys);
    offered.localPosition = {0, -67, 0};
    offered.size = {ROW_WIDTH, 130};
    ButtonLook video;
    video.name = "VideoButton";
    video.labelTerm = "LevelComplete/DoubleKeys";
    video.kind = ButtonKind::Warning;
    video.width = 440;
    video.icon = "video";
    video.position = {0, 14};
    auto& videoButton = AddButton<Button>(offered, video);
    popup.videoButton = &videoButton;
    popup.greyedTotal = &AddPlainLabel(offered, "Greyed", "", {0, -50}, {420, 34},
                                       Options(MIN_TEXT_SIZE, engine::FontStyle::Bold, GREYED_COLOR));
    popup.videoOfferedAmount = &AddPlainLabel(offered, "Amount", "0", {210, 0}, {100, 60},
                                              Options(40, engine::FontStyle::Display, BONUS_COLOR));
    popup.videoOfferedAmount->gameObject().SetActive(false);
    // Without a video the button turns grey but keeps its face, over the real one so taps stop here.
    ButtonLook disabled = video;
    disabled.name = "NoVideoCover";
    disabled.kind = ButtonKind::Quiet;
    popup.noVideoCover = &BuildButtonObject(offered, disabled);
    offered.AddComponent<AppearAnimation>().delay = FIRST_ROW_DELAY + 2.5f * ROW_DELAY_STEP;
    popup.videoOffered = &offered;

    GameObject& done = GameObject::Create("VideoDone", &keys);
    done.localPosition = {0, -62, 0};
    done.size = {ROW_WIDTH, 120};
    AddIcon(done, "Check", "check", {-150, 0}, 64);
    AddLabel(done, "Text", "LevelComplete/KeysDoubled", {30, 0}, {300, 60},
             Options(style::BODY_SIZE, engine::FontStyle::Display, GAIN_COLOR));
    popup.videoDoneAmount =
        &AddPlainLabel(done, "Amount", "0", {210, 0}, {100, 60}, Options(40, engine::FontStyle::Display, GAIN_COLOR));
    popup.videoDoneAmount->gameObject().SetActive(false);
    popup.videoDone = &done;
    done.SetActive(false);

    // Room points: half a point after an odd count of finished levels, a point (and the plus) after an even one.
    GameObject& room = AddWell(panel, "RoomPointsRow", {0, -205}, {ROW_WIDTH, 110});
    room.AddComponent<AppearAnimation>().delay = ROOM_ROW_DELAY;
    AddIcon(room, "Icon", "room_point", {-220, 0}, 70);
    AddLabel(room, "Name", "LevelComplete/RoomPoints", {-65, 0}, {230, 96},
             Options(style::SMALL_SIZE, engine::FontStyle::Bold, style::INK_SOFT, engine::TextAlign::Left));
    popup.roomPointsBar = &ProgressionUi::AddProgressBar(room, "Bar", {140, 34}, {128, 0, 0});
    GameObject& plus = GameObject::Create("Plus", &room);
    plus.localPosition = {236, 0, 0};
    plus.size = {64, 60};
    auto& plusText = plus.AddComponent<Text>("+1", 40, FontStyle::Display);
    plusText.color = GAIN_COLOR;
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
