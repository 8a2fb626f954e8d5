// A hint can be seen where it lies: the hint for a piece lying a cell off its place stands out from that very
// piece on every cell they share, at the faintest moment of its pulse, as clearly as on an empty slot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/LevelSceneFixture.h"
#include "engine/Graphic.h"
#include "engine/Runtime.h"
#include "game/board/HintEffect.h"
#include "rules/level/HexGrid.h"

namespace {

using namespace boardtest;
using HintLook = LevelSceneTest;

// One column of six slots; a bar of five (sunflower yellow, the palest colour) belongs on the lower five.
constexpr const char* COLUMN = "0,0|0,1|0,2|0,3|0,4|0,5|";
constexpr const char* BAR_AND_ONE = "0,0-0,1-0,2-0,3-0,4-2,1|0,5-8,1|";

TEST_F(HintLook, TheHintForAPieceOneCellOffShowsOnEveryCellThePieceCovers) {
    Start(COLUMN, BAR_AND_ONE);
    Land(P(0), {0, 1});  // one cell up: it covers four of its own five cells
    ASSERT_TRUE(Board().ShowHint());
    host->StepSeconds(0.5);  // the hint has shrunk to size

    // Every hint layer held at the low point of its pulse.
    std::vector<engine::GameObject*> layers;
    for (const char* name : {"HintPieces", "HintsOverPieces"})
        if (engine::GameObject* layer = Board().gameObject().FindChild(name)) {
            engine::Runtime::Instance()->Tweens().Cancel(*layer);
            layer->GetComponent<engine::CanvasGroup>()->alpha = layer->GetComponent<HintEffect>()->minAlpha;
            layers.push_back(layer);
        }
    ASSERT_FALSE(layers.empty());
    auto picture = [&] {
        host->Rt().Render();
        return host->Rt().Device().ReadPixels();
    };
    const auto withHint = picture();
    for (engine::GameObject* layer : layers) layer->SetActive(false);
    const auto withoutHint = picture();
    ASSERT_TRUE(withHint && withoutHint);

    // How much the hint changes a cell: the mean colour difference inside the cell's inner circle.
    const float radius = hexgrid::HEIGHT / 2 * 0.8f * host->Find("LevelCanvas")->LossyScale().x;
    auto change = [&](glm::vec2 slot) {
        const glm::vec3 centre = SlotWorld(slot);
        const engine::Vec2 c = host->WorldToScreen(centre);
        const engine::Vec2 edge = host->WorldToScreen(centre + glm::vec3{radius, 0, 0});
        const int r = static_cast<int>(edge.x - c.x);
        double sum = 0;
        int samples = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                if (dx * dx + dy * dy > r * r) continue;
                const int x = static_cast<int>(c.x) + dx, y = static_cast<int>(c.y) + dy;
                const auto* a = static_cast<const uint8_t*>(withHint->pixels) + y * withHint->pitch + x * 4;
                const auto* b = static_cast<const uint8_t*>(withoutHint->pixels) + y * withoutHint->pitch + x * 4;
                for (int k = 0; k < 3; ++k) sum += std::abs(a[k] - b[k]) / 255.0;
                samples += 3;
            }
        return samples ? sum / samples : 0.0;
    };
    const double onEmptySlot = change({0, 0});
    EXPECT_GT(onEmptySlot, 0.02) << "the hint shows on its free cell";
    for (glm::vec2 covered : {glm::vec2{0, 1}, {0, 2}, {0, 3}, {0, 4}})
        EXPECT_GE(change(covered), onEmptySlot) << "cell " << covered.x << "," << covered.y;
    for (engine::GameObject* layer : layers) layer->SetActive(true);
    // The picture is kept in <build>/level-look/ for a look.
    const std::filesystem::path dir = std::filesystem::path(HEXFIT_BUILD_DIR) / "level-look";
    std::filesystem::create_directories(dir);
    host->Screenshot((dir / "hint_over_piece.png").string());

    // Home, the piece fills the place: the hint is no longer drawn over it.
    P(0).MoveToBottom();
    ASSERT_TRUE(Settle(P(0)));
    Land(P(0), {0, 0});
    host->Step();
    const engine::GameObject* over = Board().gameObject().FindChild("HintsOverPieces");
    ASSERT_NE(over, nullptr);
    for (const auto& copy : over->Children())
        for (const auto& cell : copy->Children()) EXPECT_FALSE(cell->ActiveSelf());
}

}  // namespace
