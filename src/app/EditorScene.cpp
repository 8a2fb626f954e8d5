/*
 * Builds the level editor's screen in one call: number inputs on top, a board frame, a tray frame,
 * a row of buttons and a status line, followed by the controller that works on them. Helper
 * functions make the repeated parts, while BoardRefs collects the cell templates and the
 * containers that board code fills with tiles and pieces. The controller comes last because its
 * fields point at parts made before it. A click travels the other way: the button's handler looks
 * up the running MakeLevelController and calls one of its methods.
 */
#include "app/EditorScene.h"

#include <string>

#include "engine/Button.h"
#include "engine/Controls.h"
#include "engine/Fault.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/board/BoardArt.h"
#include "game/board/BoardCells.h"
#include "game/board/BoardRefs.h"
#include "game/board/EditorCell.h"
#include "game/board/MakeLevelController.h"
#include "game/board/Piece.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion2.h"
#include "rules/level/EditorRules.h"
#include "rules/level/HexGrid.h"
#include "screens/scenes/MenuLook.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vec2;

// Layout units (720 x 1280, origin at the centre).
constexpr float TITLE_Y = 600;
constexpr float INPUT_LABEL_Y = 548;
constexpr float INPUT_Y = 500;
constexpr Vec2 INPUT_SIZE{150, 64};
// The columns are 180 apart, so boxes 150 wide leave gaps of 30. The outermost box ends at 270 +
// 75 = 345, inside the layout's half width of 360.
constexpr float INPUT_COLUMNS[] = {-270, -90, 90, 270};
// The widest and tallest board the inputs allow (10 x 7) spans 651 x 546 around this centre.
constexpr Vec2 BOARD_CENTRE{0, 195};
// The label fits a narrow strip. The tallest board ends at 195 - 273 = -78, the label covers -86
// to -122, and the tray panel starts at -282 + 159 = -123. Moving one of these means checking the
// others.
constexpr float TRAY_LABEL_Y = -104;
constexpr Vec2 TRAY_CENTRE{0, -282};
constexpr Vec2 TRAY_PANEL_SIZE{600, 318};
// Buttons cover -464 to -548, between the tray panel's lower edge at -441 and the status line's
// upper edge at -554.
constexpr float BUTTON_Y = -506;
constexpr Vec2 BUTTON_SIZE{160, 84};
constexpr Vec2 STATUS_POSITION{0, -592};
constexpr Vec2 STATUS_SIZE{680, 76};
// Colours cycle past the palette's end, so even a board cut into single cells, with decoys, has a skin per piece.
constexpr int PIECE_SKINS = 2 * editorrules::MAX_COLUMNS * editorrules::MAX_ROWS;

// The middle anchor puts the frame's origin at its parent's centre, so positions inside it are
// counted from there, as in the canvas layout.
GameObject& Frame(GameObject& parent, const std::string& name) {
    GameObject& o = GameObject::Create(name, &parent);
    o.anchor = {0.5f, 0.5f};
    o.pivot = {0, 0};
    return o;
}

// The shared templates are filled in first and the background one is assigned afterwards, so the
// tappable slot stands whatever the shared call put there.
void FillTemplates(BoardRefs& refs) {
    boardcells::FillCellTemplates(refs, PIECE_SKINS);
    // The editor's slots take taps: each switches its cell on or off.
    refs.tile_background = [](GameObject& p) -> Tile& {
        Tile& slot = boardcells::Cell(p, "Slot", boardart::Slot(), Tile::Type::Background, true);
        slot.gameObject().AddComponent<EditorCell>();
        return slot;
    };
}

// Makes a caption, a box and a text inside the box, and returns the field that sits on the box.
// The four-character limit and integer type restrict what can be typed, not its range: 9999 still
// fits, so whoever reads the field has to check the value.
engine::InputField& Input(GameObject& canvas, const std::string& name, const std::string& caption, float x) {
    menulook::Label(canvas, name + "Label", {x, INPUT_LABEL_Y}, {INPUT_SIZE.x + 20, 36}, 28, engine::FontStyle::Bold)
        .GetComponent<engine::Text>()
        ->SetText(caption);
    GameObject& box = menulook::Node(canvas, name, {x, INPUT_Y}, INPUT_SIZE);
    auto& image = box.AddComponent<engine::Image>(menulook::SlicedArt("ui/panel.svg", 24));
    image.type = engine::Image::Type::Sliced;
    // The text area is 130 x 56, which keeps digits off the panel's border.
    GameObject& value = menulook::Node(box, "Text", {0, 0}, INPUT_SIZE - Vec2{20, 8});
    auto& text = menulook::AddText(value, "", 36, engine::FontStyle::Display, menulook::TEXT_DARK, false);
    auto& input = box.AddComponent<engine::InputField>();
    // Links the field to the child text that shows its value; the two are on different objects.
    input.textComponent = &text;
    input.contentType = engine::InputField::ContentType::IntegerNumber;
    input.characterLimit = 4;
    return input;
}

// Returns the button and, when label is given, also hands out its caption text, for a caller that
// needs to change the words later.
engine::Button& Button(GameObject& canvas, const std::string& name, const std::string& caption, float x,
                       const char* art, engine::Text** label = nullptr) {
    GameObject& o = menulook::Node(canvas, name, {x, BUTTON_Y}, BUTTON_SIZE);
    auto& image = o.AddComponent<engine::Image>(menulook::SlicedArt(art, 30));
    image.type = engine::Image::Type::Sliced;
    // The caption sits 4 units above the middle of the button art, in an area of 140 x 68.
    GameObject& captionObject = menulook::Node(o, "Label", {0, 4}, BUTTON_SIZE - Vec2{20, 16});
    engine::Text& text = menulook::AddText(captionObject, caption, 32, engine::FontStyle::Display);
    if (label) *label = &text;
    return o.AddComponent<engine::Button>();
}

// Wraps an action on the controller as a click handler. The controller is looked up at each click
// instead of being captured, so a button may be built before it exists; when there is none, the
// click does nothing.
template <typename F>
void OnClick(engine::Button& button, F action) {
    button.onClick.Subscribe(&button, 0, std::function<void()>([action] {
        if (MakeLevelController* controller = engine::Required(MakeLevelController::Instance(), "MakeLevelController"))
            action(*controller);
    }));
}

}  // namespace

void BuildEditorScene(const EditorSceneOptions& options) {
    // The batch lives until the function returns, so it spans the controller's fields, which are
    // set at the very end.
    engine::Runtime::BuildBatch batch;
    GameObject& canvas = menulook::Canvas("EditorCanvas");
    menulook::Background(canvas);

    GameObject& refsObject = GameObject::Create("BoardRefs");
    auto& refs = refsObject.AddComponent<BoardRefs>();
    FillTemplates(refs);

    menulook::Label(canvas, "Title", {0, TITLE_Y}, {600, 60}, 46).GetComponent<engine::Text>()->SetText("Level editor");
    engine::InputField& world = Input(canvas, "WorldInput", "World", INPUT_COLUMNS[0]);
    engine::InputField& level = Input(canvas, "LevelInput", "Level", INPUT_COLUMNS[1]);
    engine::InputField& columns = Input(canvas, "ColumnsInput", "Columns", INPUT_COLUMNS[2]);
    engine::InputField& rows = Input(canvas, "RowsInput", "Rows", INPUT_COLUMNS[3]);

    GameObject& board = Frame(canvas, "Board");
    board.localPosition = {BOARD_CENTRE.x, BOARD_CENTRE.y, 0};
    auto& region = board.AddComponent<TileRegion2>();
    // The cell, piece and highlight containers share the board's frame, so equal local positions
    // in them mean the same spot on the board.
    refs.backgroundTilesTransform = &Frame(board, "BoardCells");
    refs.piecesTransform = &Frame(board, "Pieces");
    refs.highlightsTransform = &Frame(board, "Highlights");

    menulook::Label(canvas, "TrayLabel", {0, TRAY_LABEL_Y}, {600, 36}, 26, engine::FontStyle::Bold)
        .GetComponent<engine::Text>()
        ->SetText("Tray (drag pieces onto free cells)");
    GameObject& tray = Frame(canvas, "Tray");
    tray.localPosition = {TRAY_CENTRE.x, TRAY_CENTRE.y, 0};
    GameObject& panel = menulook::Node(tray, "TrayPanel", {0, 0}, TRAY_PANEL_SIZE);
    auto& panelImage = panel.AddComponent<engine::Image>(boardart::TrayPanel());
    panelImage.type = engine::Image::Type::Sliced;
    // The panel is only a backdrop and takes no pointer hits, leaving them to the tray's cells and
    // pieces.
    panelImage.raycastTarget = false;
    refs.bottomRegionBGTransform = &Frame(tray, "TrayCells");
    refs.piecesBottomTransform = &Frame(tray, "TrayPieces");

    // Button fills this pointer in. The controller later receives it as loadLabel, which is why
    // this one button asks for its caption.
    engine::Text* loadLabel = nullptr;
    engine::Button& load = Button(canvas, "LoadButton", "Add", -255, "ui/button_green.svg", &loadLabel);
    engine::Button& map = Button(canvas, "MapButton", "Map", -85, "ui/button_blue.svg");
    engine::Button& piecesButton = Button(canvas, "PiecesButton", "Pieces", 85, "ui/button_blue.svg");
    // Checks the record as the level tool would.
    engine::Button& apply = Button(canvas, "ApplyButton", "Check", 255, "ui/button_orange.svg");

    // Starts without text; the controller gets its Text component to write messages into.
    GameObject& status = menulook::Label(canvas, "Status", STATUS_POSITION, STATUS_SIZE, 24, engine::FontStyle::Body);

    // Pieces in the hand fly above everything else.
    refs.dragRegion = &menulook::Node(canvas, "DragRegion", {0, 0}, {0, 0});

    GameObject& controllerObject = GameObject::Create("MakeLevelController");
    auto& controller = controllerObject.AddComponent<MakeLevelController>();
    controller.sceneName = "LevelEditor";
    controller.levelsDir = options.levelsDir;
    // These pointers refer to parts of this same scene. A new input or button also has to be
    // handed over here if the controller is to use it.
    controller.tileRegion = &region;
    controller.worldInput = &world;
    controller.levelInput = &level;
    controller.numColInput = &columns;
    controller.numRowInput = &rows;
    controller.loadLevelText = loadLabel;
    controller.mapButton = &map;
    controller.piecesButton = &piecesButton;
    controller.applyButton = &apply;
    controller.statusText = status.GetComponent<engine::Text>();
    OnClick(load, [](MakeLevelController& c) { c.OnLoadClick(); });
    OnClick(map, [](MakeLevelController& c) { c.GeneratePositions(); });
    OnClick(piecesButton, [](MakeLevelController& c) { c.GeneratePieces(); });
    OnClick(apply, [](MakeLevelController& c) { c.ApplyLevel(); });
}

}  // namespace app
