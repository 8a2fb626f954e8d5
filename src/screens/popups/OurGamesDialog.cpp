/*
 * Fits the row of game tiles to the catalogue each time the dialog is enabled. Build makes a
 * single tile; OnEnable adds more beside it until there is one per game, fills them and hides the
 * surplus, then LayOut places the shown ones in two columns. Tiles stay in the items list between
 * openings and are reused.
 */
#include "screens/popups/OurGamesDialog.h"

#include <algorithm>

#include "dialogs/DialogController.h"
#include "dialogs/DialogKit.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "screens/popups/OurGamesDialogItem.h"
#include "services/ourgames/OurGamesManager.h"

using namespace services;

namespace {
constexpr float PANEL_HEIGHT = 1040;
constexpr float COLUMN_STEP = 270;
constexpr float ROW_STEP = 320;
constexpr float GRID_CENTRE = -40;  // the rows sit around this height, below the caption
constexpr int COLUMNS = 2;
constexpr float MAX_GRID_HEIGHT = 3 * ROW_STEP;
}  // namespace

void OurGamesDialog::OnEnable() {
    const OurGamesManager* manager = OurGamesManager::Instance();
    // The conditional yields a temporary in both cases, and the const reference keeps it alive to
    // the end of the method.
    const std::vector<GameData>& games = manager ? manager->Games() : std::vector<GameData>{};
    std::erase_if(items, [](const engine::Ref<OurGamesDialogItem>& item) { return !item; });
    // The first tile supplies the parent for new ones, so with none left nothing can be made.
    if (items.empty()) return;
    engine::GameObject* parent = items.front()->gameObject().Parent();
    while (items.size() < games.size() && parent) {
        engine::Runtime::BuildBatch batch;
        items.emplace_back(&OurGamesDialogItem::Create(*parent));
    }
    for (size_t k = 0; k < items.size(); ++k) {
        OurGamesDialogItem* item = items[k].Get();
        const bool shown = k < games.size();
        item->gameObject().SetActive(shown);
        if (shown) item->SetGame(games[k]);
    }
    // The smaller count is taken because without a parent no tiles are added, and there may be
    // fewer tiles than games.
    LayOut(std::min(items.size(), games.size()));
}

// The first "shown" items must be alive, as they are used unchecked. Seven games make 4 rows, 1280
// high against the allowed 960, so the scale is 0.75 and the rows lie at 320, 80, -160 and -400.
void OurGamesDialog::LayOut(size_t shown) {
    const size_t rows = (shown + COLUMNS - 1) / COLUMNS;
    // More rows than the panel holds: the tiles get smaller instead of spilling out.
    const float scale = rows * ROW_STEP > MAX_GRID_HEIGHT ? MAX_GRID_HEIGHT / (rows * ROW_STEP) : 1.0f;
    for (size_t k = 0; k < shown; ++k) {
        engine::GameObject& o = items[k]->gameObject();
        const size_t row = k / COLUMNS, column = k % COLUMNS;
        // An odd last tile is alone in its row and goes to the middle: for seven games, 7 - 3 * 2
        // = 1.
        const size_t inRow = std::min<size_t>(COLUMNS, shown - row * COLUMNS);
        const float x = inRow == 1 ? 0 : (static_cast<float>(column) - 0.5f) * COLUMN_STEP * scale;
        const float firstRow = GRID_CENTRE + (static_cast<float>(rows) - 1) * ROW_STEP * scale / 2;
        o.localPosition = {x, firstRow - static_cast<float>(row) * ROW_STEP * scale, 0};
        o.localScale = {scale, scale, 1};
    }
}

OurGamesDialog* OurGamesDialog::Build(engine::GameObject& root) {
    using namespace ui::kit;
    DialogFrame frame = BuildFrame(root, "OurGames/Title", PANEL_HEIGHT);
    auto& dialog = root.AddComponent<OurGamesDialog>();
    TextOptions caption;
    caption.fontSize = ui::style::BODY_SIZE;
    caption.color = ui::style::INK_SOFT;
    AddLabel(*frame.panel, "Text", "OurGames/Text", {0, 420}, {520, 50}, caption);
    engine::GameObject& grid = engine::GameObject::Create("Games", frame.panel);
    grid.size = {frame.width, PANEL_HEIGHT - 200};
    // OnEnable relies on this first tile being there.
    dialog.items.emplace_back(&OurGamesDialogItem::Create(grid));
    AddCloseButton(frame, dialog);
    AddShowHideAnimation(dialog, frame);
    return &dialog;
}
