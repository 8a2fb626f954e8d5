/*
 * Builds the screen on which a level or a daily puzzle is played, and checks the choice of a level
 * or day to start with. The two choosing functions write to GameState, and the top bar reads it
 * while being built, so a choice has to be made before BuildLevelScene runs. The builder makes the
 * parts in their portrait places and gathers the board's containers and templates in BoardRefs.
 * MainController then receives the parts it plays with and LevelLayout those it moves, so both are
 * wired after the parts exist.
 */
#include "app/LevelScene.h"

#include <string>

#include "app/GameDialogs.h"
#include "dialogs/DialogController.h"
#include "dialogs/DialogKit.h"
#include "dialogs/MyButton.h"
#include "dialogs/UiLayers.h"
#include "dialogs/kit/LocalizedText.h"
#include "dialogs/kit/UiStyle.h"
#include "dialogs/kit/VisibleArea.h"
#include "engine/Fault.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/board/BoardArt.h"
#include "game/board/BoardCells.h"
#include "game/board/BoardRefs.h"
#include "game/board/GameMaster.h"
#include "game/board/HintEffect.h"
#include "game/board/HintText.h"
#include "game/board/HintsOverPieces.h"
#include "game/board/LevelLayout.h"
#include "game/board/MainController.h"
#include "game/board/Piece.h"
#include "game/board/Pooler.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion.h"
#include "game/board/TrayKeys.h"
#include "game/board/TutorialFinger.h"
#include "game/progression/DailyPuzzleDay.h"
#include "game/progression/GameManager.h"
#include "game/progression/GameState.h"
#include "game/progression/SparksEffect.h"
#include "rules/GameShape.h"
#include "rules/board/LevelArrangement.h"
#include "rules/level/HexGrid.h"
#include "rules/level/daily/CivilDate.h"
#include "rules/save/DictionaryNumberText.h"
#include "screens/popups/PauseDialog.h"
#include "screens/scenes/MenuLook.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vec2;

// The portrait layout of the screen, in layout units (720 x 1280, origin at the centre); LevelLayout moves the
// parts for other window shapes.
const boardrules::LevelArrangement PORTRAIT;
// The board places its cells 30 right of and 52 below its design position (relative to the board's centre).
constexpr Vec2 BOARD_DESIGN_OFFSET{-30, 52};
// The tray's cells grow to fill the panel but for this margin on every side (room for the shadows).
constexpr float TRAY_PANEL_PADDING = 22;
// The title above the top bar's centre line, the world or date under it.
constexpr float TITLE_RISE = 12;
// Title and subtitle are placed from the same bar line, which puts their centres 12 + 44 = 56
// units apart.
constexpr float SUBTITLE_DROP = 44;
constexpr float HINT_BUTTON_SIZE = ui::style::SCREEN_BUTTON_SIZE;
constexpr float FINGER_SIZE = 150;
// Serves both as the starting opacity of the hints over pieces and as the low end of their pulse,
// so the effect starts inside its own range.
constexpr float HINT_OVER_PIECES_MIN_ALPHA = 0.6f;
// The fingertip of the finger picture: (20.4, 101.6) of its 128 x 128 drawing.
constexpr Vec2 FINGER_TIP{(20.4f / 128 - 0.5f) * FINGER_SIZE, (0.5f - 101.6f / 128) * FINGER_SIZE};

// A container in the board's frame: its origin is the parent's origin, whatever the parent's size.
GameObject& Frame(GameObject& parent, const std::string& name) {
    GameObject& o = GameObject::Create(name, &parent);
    o.anchor = {0, 0};
    o.pivot = {0, 0};
    return o;
}

// Builds an empty piece: a frame with a Piece on it and a child frame for its shadows. The shadows
// pointer must be set here, since the piece's cells are not made yet and nothing else in this
// builder links the two.
Piece& PieceObject(GameObject& parent) {
    GameObject& o = Frame(parent, "Piece");
    GameObject& shadows = Frame(o, "shadows");
    auto& piece = o.AddComponent<Piece>();
    piece.shadows = &shadows;
    return piece;
}

// Adds a template for whole pieces to the shared cell templates. One skin is asked for per palette
// colour.
void FillTemplates(BoardRefs& refs) {
    boardcells::FillCellTemplates(refs, boardart::PieceColorCount());
    // The written return type matters: without it the lambda would return a Piece by value instead
    // of a reference to the one in the scene.
    refs.pieceTemplate = [](GameObject& p) -> Piece& { return PieceObject(p); };
}

// Template for the pool on the MainController object. The marker takes no pointer hits, so it
// cannot get in the way of a drag.
GameObject& HighlightMarker(GameObject& parent) {
    GameObject& o = GameObject::Create("Highlight", &parent);
    o.anchor = {0, 0};
    o.size = boardart::HIGHLIGHT_SIZE;
    o.AddComponent<engine::Image>(boardart::Highlight()).raycastTarget = false;
    return o;
}

// Handed to the controller as a function and not called during the build.
GameObject& GameMasterRoot() {
    GameObject& root = GameObject::Create("GameMaster");
    root.AddComponent<GameMaster>();
    return root;
}

// Makes the board's containers, stores them in refs, and gives the TileRegion back through region.
// The returned object is the outer zoom node, not the board, because that is the one to scale.
GameObject& BuildBoard(GameObject& canvas, BoardRefs& refs, TileRegion*& region) {
    // Scaled about the board's centre where the screen grows the board.
    GameObject& zoom = menulook::Node(canvas, "BoardZoom", PORTRAIT.BoardCentre, {0, 0});
    GameObject& board = Frame(zoom, "Board");
    // Replaces the corner anchor that Frame sets, so the offset below is counted from the zoom
    // node's centre.
    board.anchor = {0.5f, 0.5f};
    // Cancels the shift of the cells: a cell meant for the centre is placed 30 right and 52 down,
    // and -30 + 30 and 52 - 52 bring it back to the zoom node's origin. Without this, scaling
    // would also push the board sideways.
    board.localPosition = {BOARD_DESIGN_OFFSET.x, BOARD_DESIGN_OFFSET.y, 0};
    region = &board.AddComponent<TileRegion>();
    board.AddComponent<TrayKeys>();
    refs.backgroundTilesTransform = &Frame(board, "BoardCells");
    refs.piecesTransform = &Frame(board, "Pieces");
    GameObject& hints = Frame(board, "HintPieces");
    auto& group = hints.AddComponent<engine::CanvasGroup>();
    // Starts at the low end of the hint pulse instead of flashing at full strength.
    group.alpha = HintEffect::MIN_ALPHA;
    group.blocksRaycasts = false;  // hints take no touches
    hints.AddComponent<HintEffect>();
    refs.hintPiecesTransform = &hints;
    // Where a piece covers a hint, those cells show in a look of their own, breathing less deeply to stand out.
    GameObject& over = Frame(board, "HintsOverPieces");
    auto& overGroup = over.AddComponent<engine::CanvasGroup>();
    overGroup.alpha = HINT_OVER_PIECES_MIN_ALPHA;
    overGroup.blocksRaycasts = false;
    auto& overPulse = over.AddComponent<HintEffect>();
    // This effect gets its own range, 0.6 to 1, while the one on the plain hints keeps its
    // defaults.
    overPulse.minAlpha = HINT_OVER_PIECES_MIN_ALPHA;
    overPulse.maxAlpha = 1.0f;
    over.AddComponent<HintsOverPieces>();
    refs.hintsOverPiecesTransform = &over;
    refs.highlightsTransform = &Frame(board, "Highlights");
    return zoom;
}

// Builds the tray around the origin of its cells, which lies TRAY_CELLS_LIFT below the centre of
// the panel. The node goes down by the lift and the panel inside goes up by the same amount, so
// the panel ends up exactly at PORTRAIT.TrayCentre. Change both uses together.
GameObject& BuildTray(GameObject& canvas, BoardRefs& refs) {
    GameObject& tray = menulook::Node(
        canvas, "Tray", {PORTRAIT.TrayCentre.x, PORTRAIT.TrayCentre.y - hexgrid::TRAY_CELLS_LIFT}, {0, 0});
    GameObject& panel = menulook::Node(tray, "TrayPanel", {0, hexgrid::TRAY_CELLS_LIFT}, PORTRAIT.TrayPanel);
    auto& image = panel.AddComponent<engine::Image>(boardart::TrayPanel());
    image.type = engine::Image::Type::Sliced;
    image.raycastTarget = false;
    // Cells, touch areas and pieces share this frame, so one scale keeps them aligned, while the
    // panel outside it keeps its size.
    GameObject& zoom = Frame(tray, "TrayZoom");
    refs.trayZoomTransform = &zoom;
    // The padding counts on both sides, so each dimension loses 44: a panel 600 wide would leave
    // 556 for the cells.
    refs.trayRoom = PORTRAIT.TrayPanel - Vec2{2 * TRAY_PANEL_PADDING, 2 * TRAY_PANEL_PADDING};
    refs.bottomRegionBGTransform = &Frame(zoom, "TrayCells");
    refs.trayTouchTransform = &Frame(zoom, "TrayTouch");
    refs.piecesBottomTransform = &Frame(zoom, "TrayPieces");
    // Frame anchors to the corner; these three need the centre, so that their origins meet at the
    // middle of the zoom frame.
    for (GameObject* o :
         {refs.bottomRegionBGTransform.Get(), refs.trayTouchTransform.Get(), refs.piecesBottomTransform.Get()})
        o->anchor = {0.5f, 0.5f};
    // The panel is not returned. The caller finds it by the name TrayPanel, so that name must stay
    // the same in both places.
    return tray;
}

// The badge picture is kept in the sprite library under its name, so building the scene again can
// reuse it. Another drawing needs another name.
engine::SpritePtr CounterSprite() {
    return engine::SpriteLibrary::Instance().GetOrCreate("level-hint-counter", [] {
        return engine::Sprite::FromSvgText(
            "level-hint-counter",
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'><circle cx='32' cy='34' r='28' fill='#1d3557' "
            "opacity='0.3'/>"
            "<circle cx='32' cy='32' r='28' fill='#1d3557'/><circle cx='32' cy='32' r='23' fill='#ff6b4a'/>"
            "<ellipse cx='32' cy='20' rx='14' ry='6' fill='#ffffff' opacity='0.35'/></svg>");
    });
}

// Makes the hint button with a badge on its upper right corner that shows the number of hints.
// HintText sits on the badge and receives the text to write and a function that makes the sparks.
GameObject& BuildHintButton(GameObject& canvas) {
    auto& button = ui::kit::AddIconButton<MyButton>(canvas, "HintButton", "hint", PORTRAIT.Hint, HINT_BUTTON_SIZE);
    // The controller is created after this button, so the handler looks it up at the click and
    // captures nothing.
    ui::kit::OnClick(button, [] {
        if (MainController* controller = engine::Required(MainController::Instance(), "MainController"))
            controller->ShowHint();
    });
    GameObject& badge = menulook::Node(button.gameObject(), "Counter", {38, 36}, {50, 50});
    // The badge overlaps the button; without this it could take touches meant for it.
    badge.AddComponent<engine::Image>(CounterSprite()).raycastTarget = false;
    GameObject& value = menulook::Node(badge, "Value", {0, 1}, {40, 34});
    auto& text = menulook::AddText(value, "", 28, engine::FontStyle::Display);
    auto& counter = badge.AddComponent<HintText>();
    counter.SetHintValue(&text);
    counter.SetSparksTemplate([] { return SparksEffect::Create(); });
    return button.gameObject();
}

// Makes a pointing finger that is hidden twice, inactive and with zero opacity. Activating the
// object alone therefore does not show it; its opacity has to be raised too.
GameObject& BuildFinger(GameObject& canvas, const std::string& name) {
    GameObject& finger = menulook::Node(canvas, name, {0, 0}, {FINGER_SIZE, FINGER_SIZE});
    finger.AddComponent<engine::Image>(boardart::Finger()).raycastTarget = false;
    auto& group = finger.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    // The tip is relative to the picture's centre, with y turned round because the drawing counts
    // downwards. It comes to about (-51, -44): left of and below the centre. A new finger size
    // carries over, a new drawing needs new coordinates.
    finger.AddComponent<TutorialFinger>().tip = FINGER_TIP;
    finger.SetActive(false);
    return finger;
}

// Shared by the pause button and the back key. It does nothing while a dialog is showing, so a
// second press cannot stack or replace one.
void OpenPauseDialog() {
    DialogController* dialogs = engine::Required(DialogController::Instance(), "DialogController");
    if (!dialogs || dialogs->IsDialogShowing()) return;
    ShowPauseDialog(DialogShow::REPLACE_CURRENT);
}

// Null marks a part that was not built: pause without the interface layers, subtitle when the
// world number has no name. Users of these pointers must allow for that.
struct TopBar {
    GameObject* pause = nullptr;
    GameObject* title = nullptr;
    GameObject* subtitle = nullptr;
};

// Chooses the wording from GameState at build time; later changes there do not reach these labels
// through this function. A daily day other than 0 wins over the chosen world and level.
TopBar BuildTopBar(GameObject& canvas, bool withPause) {
    TopBar bar;
    const float y = PORTRAIT.TopBarY;
    if (withPause) {
        auto& pause = ui::kit::AddIconButton<MyButton>(canvas, "PauseButton", "pause", PORTRAIT.Pause,
                                                       ui::style::SCREEN_BUTTON_SIZE);
        ui::kit::OnClick(pause, [] { OpenPauseDialog(); });
        bar.pause = &pause.gameObject();
    }
    GameObject& title = menulook::Label(canvas, "Title", {0, y + TITLE_RISE}, {400, 72}, 54);
    bar.title = &title;
    if (GameState::dailyDay != 0) {
        title.AddComponent<LocalizedText>().SetTerm("Daily/Title");
        const auto [term, args] = DailyPuzzleDay::DateTerm(GameState::dailyDay);
        GameObject& date = menulook::TermLabel(canvas, "Date", term, {0, y - SUBTITLE_DROP}, {400, 40}, 30,
                                               engine::FontStyle::Bold, engine::Color{1, 1, 1, 0.8f});
        // The date's arguments are set separately because the label was made from the term alone.
        date.GetComponent<LocalizedText>()->args = args;
        bar.subtitle = &date;
        return bar;
    }
    title.AddComponent<LocalizedText>().SetTerm("Level/Title", {NumberText::FormatInteger(GameState::chosenLevel)});
    const int world = GameState::chosenWorld;
    // World numbers start at 1 and the names at index 0, so world 1 reads entry 0. The check comes
    // before the subtraction, as world 0 would otherwise turn into a huge unsigned index.
    if (world >= 1 && world <= GameShape::WORLDS_COUNT)
        bar.subtitle = &menulook::TermLabel(canvas, "World", GameManager::WORLD_NAMES[static_cast<size_t>(world - 1)],
                                            {0, y - SUBTITLE_DROP}, {400, 40}, 30, engine::FontStyle::Bold,
                                            engine::Color{1, 1, 1, 0.8f});
    return bar;
}

// The back key opens the pause dialog; an open dialog handles the key itself.
class PauseAtEscape : public engine::Component {
public:
    // The dialog check has to come before the key is consumed. In the other order an open dialog
    // would lose its own Escape press to this component.
    void Update() override {
        DialogController* dialogs = engine::Required(DialogController::Instance(), "DialogController");
        if (!dialogs || dialogs->IsDialogShowing()) return;
        if (engine::Runtime::Instance()->GetInput().ConsumeKeyDown(engine::Key::Escape)) OpenPauseDialog();
    }
};

}  // namespace

// Without uiLayers the scene has no dialogs, pause button or back key handling, but the board,
// tray and hint button are still built. That is why those three things depend on the same option.
void BuildLevelScene(const LevelSceneOptions& options) {
    engine::Runtime::BuildBatch batch;
    if (options.uiLayers) BuildSceneDialogs();

    GameObject& canvas = menulook::Canvas("LevelCanvas");
    GameObject& background =
        menulook::Node(canvas, "Background", {0, 0}, {menulook::LAYOUT_WIDTH + 400, menulook::LAYOUT_HEIGHT + 400});
    background.AddComponent<engine::Image>(boardart::Background()).raycastTarget = false;
    // The portrait size plus 400 each way is the lower limit, so filling the visible area can
    // enlarge the background but not shrink it below its built size.
    background.AddComponent<ui::FillVisibleArea>().minSize = background.size;

    GameObject& refsObject = GameObject::Create("BoardRefs");
    auto& refs = refsObject.AddComponent<BoardRefs>();
    FillTemplates(refs);

    const TopBar bar = BuildTopBar(canvas, options.uiLayers);
    // BuildBoard sets this; it must have run before the controller is given its region.
    TileRegion* region = nullptr;
    GameObject& boardZoom = BuildBoard(canvas, refs, region);
    GameObject& tray = BuildTray(canvas, refs);
    GameObject& hintButton = BuildHintButton(canvas);
    GameObject& finger1 = BuildFinger(canvas, "TutorialFinger1");
    GameObject& finger2 = BuildFinger(canvas, "TutorialFinger2");
    // The first level's one line of words, with the finger: what the player is to do.
    GameObject& tutorialLine = menulook::TermLabel(canvas, "TutorialLine", "Tutorial/FillEveryCell", PORTRAIT.TutorialLine,
                                                   {560, 56}, 40, engine::FontStyle::Display, ui::style::WHITE);
    // Hidden at first, like the fingers; the controller receives all three and can show them.
    tutorialLine.SetActive(false);
    // Pieces in the hand fly above everything else of the level.
    refs.dragRegion = &menulook::Node(canvas, "DragRegion", {0, 0}, {0, 0});

    GameObject& controllerObject = GameObject::Create("MainController");
    // The pool sits on the same object as the controller and is added, with its template, before
    // it.
    auto& pool = controllerObject.AddComponent<Pooler>();
    pool.objectTemplate = [](GameObject& parent) -> GameObject& { return HighlightMarker(parent); };
    auto& controller = controllerObject.AddComponent<MainController>();
    controller.gameMaster = []() -> GameObject& { return GameMasterRoot(); };
    controller.sceneName = "Level";
    controller.tileRegion = region;
    controller.SetTutorialFinger1(&finger1);
    controller.SetTutorialFinger2(&finger2);
    controller.SetTutorialLine(&tutorialLine);
    controller.levelSource = options.levelSource;
    if (options.uiLayers) controllerObject.AddComponent<PauseAtEscape>();

    // Gets pointers to the built parts, of which pause and subtitle may be null.
    auto& layout = canvas.AddComponent<LevelLayout>();
    layout.canvas = &canvas;
    layout.boardZoom = &boardZoom;
    layout.tray = &tray;
    layout.trayPanel = tray.FindChild("TrayPanel");
    layout.pause = bar.pause;
    layout.title = bar.title;
    layout.subtitle = bar.subtitle;
    layout.hint = &hintButton;
    layout.tutorialLine = &tutorialLine;
    // The same three constants that placed the parts above are passed on, so a later rearrangement
    // keeps the margins and spacing of the portrait build.
    layout.trayPadding = TRAY_PANEL_PADDING;
    layout.titleRise = TITLE_RISE;
    layout.subtitleDrop = SUBTITLE_DROP;
}

// Returns true only when a day was stored. No date gives false silently, an unreadable one gives
// false with a log line, and GameState stays as it was in both cases.
bool ChooseStartDaily(const std::optional<std::string>& date) {
    if (!date) return false;
    const auto parsed = daily::ParseDate(*date);
    if (!parsed) {
        engine::Log::Error("[LevelScene]. No date " + *date + " (YYYY-MM-DD); starting at the home screen");
        return false;
    }
    // A stored day other than 0 makes BuildTopBar show the daily title and date instead of the
    // level number.
    GameState::dailyDay = daily::DayNumber(*parsed);
    return true;
}

// Works like ChooseStartDaily for a world and level pair: false for none, false with a log line
// for one out of range. It leaves dailyDay alone, which the top bar looks at first.
bool ChooseStartLevel(const std::optional<std::pair<int, int>>& worldLevel) {
    if (!worldLevel) return false;
    const auto [world, level] = *worldLevel;
    // Both numbers count from 1 and their upper limits are included, so 1:1 is accepted and 1:0
    // refused. Both are checked before either is stored, so a refused pair cannot leave half a
    // choice behind.
    if (world < 1 || world > GameShape::WORLDS_COUNT || level < 1 || level > GameShape::MAX_LEVEL) {
        engine::Log::Error("[LevelScene]. No level " + NumberText::FormatInteger(world) + ":" +
                           NumberText::FormatInteger(level) + "; starting at the home screen");
        return false;
    }
    GameState::chosenWorld = world;
    GameState::chosenLevel = level;
    return true;
}

}  // namespace app
