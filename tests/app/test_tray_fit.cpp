// The tray grows its pieces to fill its panel: every shipped level's tray and the largest daily puzzles' lie
// whole inside the panel, drawn no smaller than at the plain tray scale and no larger than the limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/LevelSceneFixture.h"
#include "engine/Image.h"
#include "rules/GameShape.h"
#include "rules/board/TrayFit.h"
#include "rules/level/LevelFormat.h"
#include "rules/level/daily/DailyPuzzle.h"

namespace {

using namespace boardtest;
using TrayFit = LevelSceneTest;

struct Box {
    glm::vec2 min, max;
    bool Holds(const Box& inner) const {
        constexpr float EPS = 1e-4f;
        return inner.min.x >= min.x - EPS && inner.min.y >= min.y - EPS && inner.max.x <= max.x + EPS &&
               inner.max.y <= max.y + EPS;
    }
};

Box WorldBox(const engine::GameObject& object) {
    engine::Vec2 corners[4];
    object.GetComponent<engine::Image>()->WorldCorners(corners);
    return {glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])};
}

struct NamedRecord {
    std::string name;
    GameLevel record;
};

std::vector<NamedRecord> ShippedAndSundays() {
    std::vector<NamedRecord> all;
    std::vector<levelformat::GameLevelData> shipped;
    const std::filesystem::path root = std::filesystem::path(HEXFIT_SOURCE_DIR) / "assets";
    for (int world = 1; world <= GameShape::WORLDS_COUNT; ++world)
        for (int level = 1; level <= GameShape::MAX_LEVEL; ++level) {
            const auto data = levelformat::ReadLevelFile(levelformat::LevelFilePath(root, world, level));
            if (!data) continue;
            shipped.push_back(*data);
            all.push_back({std::to_string(world) + ":" + std::to_string(level), {data->positions, data->pieces}});
        }
    // Sundays bring the daily puzzle's largest trays.
    const auto outlines = daily::OutlinesOf(shipped);
    for (int day : {10, 17}) {
        const auto puzzle = daily::Generate({2027, 1, day}, outlines);
        if (puzzle.Ok) all.push_back({"2027-01-" + std::to_string(day), {puzzle.Record.positions, puzzle.Record.pieces}});
    }
    return all;
}

TEST_F(TrayFit, EveryShippedTrayAndTheSundayPuzzlesFitThePanelAtNoSmallerScale) {
    const std::vector<NamedRecord> records = ShippedAndSundays();
    ASSERT_EQ(records.size(), static_cast<size_t>(GameShape::WORLDS_COUNT * GameShape::MAX_LEVEL + 2));
    Start(records.front().record);
    float smallest = boardrules::MAX_TRAY_ZOOM;
    for (const NamedRecord& level : records) {
        SCOPED_TRACE(level.name);
        levelRecord = level.record;
        host->Rt().LoadSceneNow(3);
        host->Step(2);
        engine::GameObject* tray = OnCanvas("Tray");
        ASSERT_NE(tray, nullptr);
        const Box panel = WorldBox(*tray->FindChild("TrayPanel"));
        const engine::GameObject* cells = tray->FindChild("TrayZoom")->FindChild("TrayCells");
        ASSERT_GT(cells->ChildCount(), 0u);
        for (const auto& cell : cells->Children()) ASSERT_TRUE(panel.Holds(WorldBox(*cell))) << cell->Name();
        // The zoom relative to the canvas: 1 is the plain tray scale.
        const float zoom = cells->LossyScale().x / host->Find("LevelCanvas")->LossyScale().x;
        EXPECT_GE(zoom, 1.0f - 1e-4f);
        EXPECT_LE(zoom, boardrules::MAX_TRAY_ZOOM + 1e-4f);
        smallest = std::min(smallest, zoom);
        for (const Piece* piece : Board().pieces)
            EXPECT_NEAR(glm::length(piece->tiles.front()->gameObject().WorldPosition() -
                                    piece->bottomBackground->gameObject().WorldPosition()),
                        0.0f, 1e-4f);
    }
    // The largest trays are what the panel is sized for: the room is used, not left over.
    EXPECT_LT(smallest, 1.15f);
}
}  // namespace
