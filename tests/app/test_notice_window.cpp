// The notice of a data folder in use, drawn with the game's faces in each language: every line of it is
// there and within the margins, and the button carries its word.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "app/NoticeWindow.h"
#include "engine/Resources.h"
#include "services/localization/LocalizationAssets.h"
#include "support/Pixels.h"

namespace {

const std::string ASSETS = std::string(HEXFIT_BUILD_DIR) + "/assets";

TEST(NoticeWindow, TheTextOfEveryLanguageIsDrawnWithinTheMargins) {
    constexpr int WIDTH = 480;
    for (const char* language : {"en", "ru", "de", "es", "it", "zh"}) {
        SCOPED_TRACE(language);
        services::LocalizationAssets assets;
        assets.Load(engine::Resources(ASSETS));
        ASSERT_TRUE(assets.SetCurrentLanguage(language));
        const auto text = assets.Translate("Standard/DataFolderInUse");
        const auto button = assets.Translate("Common/Ok");
        ASSERT_TRUE(text && button);
        const auto drawn = app::DrawNotice({"Hexfit", std::string(*text), std::string(*button)}, ASSETS + "/fonts", WIDTH);
        ASSERT_NE(drawn, nullptr);
        const engine::SurfacePtr picture(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->w, WIDTH);
        // Dark ink on the light ground: rows of it (two lines of text or more), none at the sides.
        int inkRows = 0;
        int inkAtTheSides = 0;
        for (int y = 0; y < picture->h; ++y) {
            bool ink = false;
            for (int x = 0; x < picture->w; ++x) {
                const auto p = testsupport::PixelAt(picture.get(), x, y);
                if (p.r + p.g + p.b > 300) continue;
                ink = true;
                if (x < 12 || x >= picture->w - 12) ++inkAtTheSides;
            }
            inkRows += ink ? 1 : 0;
        }
        EXPECT_GT(inkRows, 30) << "two lines of text";
        EXPECT_EQ(inkAtTheSides, 0);
    }
}

}  // namespace
