// The look of the room dialogs: the upgrade dialog with the free points and one row per item, and the two
// information dialogs.
#include <string>

#include "dialogs/DialogKit.h"
#include "dialogs/MyButton.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "game/progression/rooms/RoomDialogs.h"
#include "game/progression/rooms/RoomUpgradePopup.h"
#include "game/progression/rooms/RoomVisual.h"
#include "game/progression/rooms/UpgradeRoomItem.h"
#include "game/progression/rooms/UpgradeRoomWidget.h"

namespace {
using namespace ui::kit;
namespace style = ui::style;

constexpr float ROW_WIDTH = 560;
constexpr float ROW_HEIGHT = 96;
// Rows 96 tall leave gaps of 6 at this step.
constexpr float ROW_STEP = 102;
// The first row's top edge is 124 + 48 = 172. The picture frame above is 290 + 14 = 304 tall
// around 340 and ends at 188, so 16 units stay free between them.
constexpr float FIRST_ROW_Y = 124;
constexpr float PANEL_HEIGHT = 1100;
// The room picture and the points beside it, above the item rows.
constexpr float TOP_Y = 340;
constexpr float PREVIEW_SIDE = 290;
constexpr engine::Color POINTS_BACK = engine::Color::FromRgb(0xffe8a3);
// The item names of the first room; every room shares the catalogue, so they fit all four.
constexpr const char* ITEM_TERMS[progression::ROOM_ITEMS_COUNT] = {
    "Room1/Wall", "Room1/Floor", "Room1/Refrigerator", "Room1/Furniture", "Room1/Table", "Room1/Chairs"};

// Both marks use the same hexagon and stroke width and differ in colours alone, so filling a level
// changes neither its shape nor its size.
engine::SpritePtr LevelPip(bool full) {
    const std::string svg = full ? "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'><polygon points='10,3 "
                                   "30,3 39,20 30,37 10,37 1,20' "
                                   "fill='#ffb703' stroke='#c77700' stroke-width='3' stroke-linejoin='round'/></svg>"
                                 : "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'><polygon points='10,3 "
                                   "30,3 39,20 30,37 10,37 1,20' "
                                   "fill='#e9dcc4' stroke='#b8ad9c' stroke-width='3' stroke-linejoin='round'/></svg>";
    return engine::Sprite::FromSvgText(full ? "room-level-full" : "room-level-empty", svg);
}

// Picture, name and level marks of one item on the left, its upgrade button on the right.
UpgradeRoomItem& BuildItemRow(engine::GameObject& parent, int itemIndex, float y) {
    using namespace engine;
    // The name is built from a single character, so the index must stay within 0 to 9. Items count
    // from 0 here, while the level marks below count from 1.
    GameObject& row = AddWell(parent, std::string("Item") + char('0' + itemIndex), {0, y}, {ROW_WIDTH, ROW_HEIGHT});
    auto& item = row.AddComponent<UpgradeRoomItem>();

    GameObject& thumb = GameObject::Create("Picture", &row);
    thumb.localPosition = {-228, 0, 0};
    thumb.size = {84, 84};
    auto& picture = thumb.AddComponent<Image>();
    picture.preserveAspect = true;
    // The picture and the level marks are for display and are kept out of the hit test for taps.
    picture.raycastTarget = false;
    item.picture = &picture;

    AddLabel(row, "Name", ITEM_TERMS[itemIndex], {-45, 20}, {250, 44},
             Options(style::SMALL_SIZE, FontStyle::Bold, style::INK, TextAlign::Left));
    // The item keeps both sprites, so its marks can be switched between empty and full later
    // without building them again.
    item.emptyLevelSprite = LevelPip(false);
    item.fullLevelSprite = LevelPip(true);
    for (int k = 0; k < progression::ROOM_LEVEL_LIMIT; ++k) {
        GameObject& pip = GameObject::Create(std::string("Level") + char('1' + k), &row);
        // The first mark's left edge is -156 - 14 = -170, the same as that of the name label above
        // it (-45 - 125). The 28-wide marks then follow every 34 units, at -156, -122, -88 and so
        // on.
        pip.localPosition = {-156.0f + 34.0f * static_cast<float>(k), -22, 0};
        pip.size = {28, 28};
        // Every mark starts out empty; the levels actually reached are not known while the dialog
        // is being built.
        auto& image = pip.AddComponent<Image>(item.emptyLevelSprite);
        image.raycastTarget = false;
        item.levelIcons[static_cast<size_t>(k)] = &image;
    }
    ButtonLook buy;
    buy.name = "Buy";
    buy.labelTerm = "Room/Upgrade";
    buy.kind = ButtonKind::Primary;
    // Wide enough for the longest word of the six languages ("Verbessern") at a readable size.
    buy.width = 200;
    buy.height = 80;
    // Half of the width of 200 added to 180 gives 280, which is exactly the row's right edge. A
    // wider button has to move left, towards the name label, which ends at 80.
    buy.position = {180, 0};
    auto& button = AddButton<MyButton>(row, buy);
    item.buyButton = &button;
    // The group sits on the button's own object, so it covers the button with its label and leaves
    // the rest of the row alone.
    item.buttonGroup = &button.gameObject().AddComponent<CanvasGroup>();
    // The check mark takes the same place as the upgrade button and starts hidden. Whatever shows
    // it has to hide the button, or the two overlap.
    item.maxedMark = &AddIcon(row, "Maxed", "check", {180, 0}, 60);
    item.maxedMark->SetActive(false);
    return item;
}

// A round button with a question mark: what room points are.
engine::Button& AddInfoButton(engine::GameObject& parent, engine::Vec2 position) {
    using namespace engine;
    GameObject& o = GameObject::Create("Info", &parent);
    o.localPosition = {position.x, position.y, 0};
    // The size comes from the shared minimum for touch targets, not from the mark, which would fit
    // in less.
    o.size = {style::MIN_TOUCH, style::MIN_TOUCH};
    // A deeper blue than the icon buttons: the white mark is a letter and must stand out as one.
    o.AddComponent<Image>(ui::sprites::RoundButton()).color = Color{0.55f, 0.6f, 0.7f, 1};
    AddPlainLabel(o, "Mark", "?", {0, 4}, {70, 70}, Options(48, FontStyle::Display, style::WHITE));
    return o.AddComponent<Button>();
}

// Builds the common body of the two information dialogs. The dialog component must already exist
// and is passed in as the base type, because the buttons and the animation work on it; the same
// pointer is returned.
Dialog* BuildInfoDialog(engine::GameObject& root, Dialog& dialog, const char* titleTerm, const char* textTerm) {
    DialogFrame frame = BuildFrame(root, titleTerm, 520);
    engine::Text& text = AddLabel(*frame.panel, "Text", textTerm, {0, 50}, {520, 220},
                                  Options(style::BODY_SIZE, engine::FontStyle::Body, style::INK));
    // The text is a whole message in a box 520 wide and 220 tall, so it has to break into lines.
    text.wrap = true;
    ButtonLook ok;
    ok.name = "Ok";
    ok.labelTerm = "Common/Ok";
    ok.position = {0, -160};
    auto& button = AddButton<engine::Button>(*frame.panel, ok);
    // The handler keeps a Ref and not the reference it was given, so a click after the dialog is
    // gone finds nothing and is ignored.
    engine::Ref<Dialog> target(&dialog);
    OnClick(button, [target] {
        if (Dialog* d = target.Get()) d->Close();
    });
    AddCloseButton(frame, dialog);
    AddShowHideAnimation(dialog, frame);
    return &dialog;
}
}  // namespace

// Puts the picture and the points side by side above the item rows, and wires the parts into two
// components: the popup holds the preview, the points and the info button, while the widget holds
// the item rows and the shortage message.
RoomUpgradePopup* BuildRoomUpgradePopup(engine::GameObject& root) {
    using namespace engine;
    DialogFrame frame = BuildFrame(root, "Room/UpgradeTitle", PANEL_HEIGHT);
    GameObject& panel = *frame.panel;
    auto& popup = root.AddComponent<RoomUpgradePopup>();

    // The room itself in a frame, so each upgrade shows where it went.
    GameObject& frameWell =
        AddWell(panel, "RoomFrame", {-128, TOP_Y}, {PREVIEW_SIDE + 14, PREVIEW_SIDE + 14}, Color::FromRgb(0x8a6a4a));
    // The frame is 14 units larger than the preview, which leaves a border of 7 on each side.
    popup.roomPreview = &RoomVisual::Create(frameWell, PREVIEW_SIDE);

    // The frame spans -280 to 24 and this panel 27 to 277, so the pair stays within the width of
    // the item rows below, which run from -280 to 280.
    GameObject& points = AddWell(panel, "Points", {152, TOP_Y}, {250, PREVIEW_SIDE + 14}, POINTS_BACK);
    AddIcon(points, "Icon", "room_point", {0, 95}, 76);
    // The zero is a placeholder, replaced through pointsText.
    popup.pointsText =
        &AddPlainLabel(points, "Count", "0", {0, 18}, {220, 80}, Options(64, FontStyle::Display, style::INK));
    AddLabel(points, "PointsName", "Room/Points", {0, -42}, {236, 44},
             Options(style::SMALL_SIZE, FontStyle::Bold, style::INK_SOFT));
    popup.infoButton = &AddInfoButton(points, {0, -104});

    GameObject& items = GameObject::Create("Items", &panel);
    // The height is 6 * 102 = 612, written for six items; the loop below follows ROOM_ITEMS_COUNT
    // instead.
    items.size = {ROW_WIDTH, 6 * ROW_STEP};
    auto& widget = items.AddComponent<UpgradeRoomWidget>();
    for (int i = 0; i < progression::ROOM_ITEMS_COUNT; ++i)
        widget.items[static_cast<size_t>(i)] = &BuildItemRow(items, i, FIRST_ROW_Y - ROW_STEP * static_cast<float>(i));
    // With six items the last row sits at 124 - 5 * 102 = -386.
    const float lastRowY = FIRST_ROW_Y - ROW_STEP * (progression::ROOM_ITEMS_COUNT - 1);
    // Half a row and 40 more below that give -386 - 48 - 40 = -474. The message is 56 tall, so it
    // starts 12 units under the last row and ends at -502, above the panel's lower edge at -550.
    // It is a child of the panel while the rows belong to Items, so the two heights agree only
    // while Items sits at the panel's origin.
    const float messageY = lastRowY - ROW_HEIGHT / 2 - 40;
    Text& notEnough = AddLabel(panel, "NotEnoughPoints", "Room/NotEnoughPoints", {0, messageY}, {540, 56},
                               Options(style::BODY_SIZE, FontStyle::Display, Color::FromRgb(0xc92a2a)));
    widget.notEnoughPoints = &notEnough.gameObject();
    // Hidden from the start; the widget holds the object so that it can be shown when points run
    // short.
    notEnough.gameObject().SetActive(false);
    popup.widget = &widget;

    AddCloseButton(frame, popup);
    AddShowHideAnimation(popup, frame);
    return &popup;
}

FirstOpenRoomPopup* BuildFirstOpenRoomPopup(engine::GameObject& root) {
    // The component is added before the body is built, since BuildInfoDialog binds its buttons to
    // it. Its result is ignored because it has the base type, and callers need this one.
    auto& popup = root.AddComponent<FirstOpenRoomPopup>();
    BuildInfoDialog(root, popup, "Room/FirstOpenTitle", "Room/FirstOpenText");
    return &popup;
}

RoomCurrencyInfoPopup* BuildRoomCurrencyInfoPopup(engine::GameObject& root) {
    // Follows the same order as the first-open dialog; just the component type and the two terms
    // differ.
    auto& popup = root.AddComponent<RoomCurrencyInfoPopup>();
    BuildInfoDialog(root, popup, "Room/CurrencyInfoTitle", "Room/CurrencyInfoText");
    return &popup;
}
