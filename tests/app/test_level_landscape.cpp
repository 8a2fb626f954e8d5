// A level in a landscape window: the board grows on the left, the tray on the right, and pieces land and return
// as in the portrait screen, every cell on its own slot at the board's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/LevelSceneFixture.h"
#include "engine/Image.h"
#include "rules/level/HexGrid.h"
#include "rules/level/LevelFormat.h"
#include <glm/geometric.hpp>

namespace {

using namespace boardtest;
using LevelLandscape = LevelSceneTest;

float RightEdge(const engine::GameObject& container) {
    float right = -1e9f;
    for (const auto& child : container.Children()) {
        engine::Vec2 corners[4];
        child->GetComponent<engine::Image>()->WorldCorners(corners);
        for (const engine::Vec2& c : corners) right = std::max(right, c.x);
    }
    return right;
}

TEST_F(LevelLandscape, BoardAndTraySideBySideAndPiecesLandOnTheGrownBoard) {
    windowSize = {1280, 720};
    const auto record =
        levelformat::ReadLevelFile(std::filesystem::path(HEXFIT_SOURCE_DIR) / "assets/Levels/World_2/Level_30.asset");
    ASSERT_TRUE(record);
    Start(GameLevel{record->positions, record->pieces});
    host->Step();

    const engine::GameObject* zoom = OnCanvas("BoardZoom");
    ASSERT_NE(zoom, nullptr);
    EXPECT_GT(zoom->localScale.x, 1.0f) << "the board grows into its half";
    const engine::GameObject* cells = Board().gameObject().FindChild("BoardCells");
    engine::Vec2 panel[4];
    OnCanvas("Tray")->FindChild("TrayPanel")->GetComponent<engine::Image>()->WorldCorners(panel);
    EXPECT_LT(RightEdge(*cells), std::min(panel[0].x, panel[2].x)) << "the board stays left of the tray";

    // Each real piece on its own place: every cell centred on its slot, drawn at 0.9 of the slot.
    for (Piece* piece : Board().pieces) {
        if (piece->isExtra) continue;
        Land(*piece, piece->center);
        host->StepSeconds(0.3);
        if (piece->status != Piece::Status::OnBoard) break;  // the last landing solves the board
        const float slotScale = Slot(piece->center).gameObject().LossyScale().x;
        for (size_t i = 0; i < piece->tiles.size(); ++i) {
            const engine::GameObject& cell = piece->tiles[i]->gameObject();
            EXPECT_NEAR(glm::length(cell.WorldPosition() - SlotWorld(piece->boardPositions[i])), 0.0f, 1e-3f);
            EXPECT_NEAR(cell.LossyScale().x / slotScale, 0.9f, 1e-3f);
        }
        // Back to the tray and down again, as a player changing their mind.
        if (piece == Board().pieces.front()) {
            piece->MoveToBottom();
            ASSERT_TRUE(Settle(*piece));
            EXPECT_NEAR(glm::length(Anchor(*piece) - piece->bottomBackground->gameObject().WorldPosition()), 0.0f,
                        1e-3f);
            EXPECT_NEAR(piece->gameObject().localScale.x, hexgrid::SCALED_TILE, 1e-4f);
            Land(*piece, piece->center);
        }
    }
    EXPECT_TRUE(std::all_of(Board().slots.InOrder().begin(), Board().slots.InOrder().end(),
                            [](const Tile* slot) { return slot->hasCover; }));
}

}  // namespace
