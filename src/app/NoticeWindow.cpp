/*
 * Draws a short message with one button into a picture, then shows that picture in a plain SDL
 * window and waits for the player to dismiss it. DrawNotice measures the text first, because the
 * picture's height follows from it, and ShowNotice presents the result. Both get the button's
 * place from ButtonRect, so the button drawn and the area clicked are the same.
 */
#include "app/NoticeWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/TextRenderer.h"

namespace app {
namespace {

constexpr int WIDTH = 480;
constexpr int MARGIN = 24;
constexpr int TEXT_SIZE = 18;
constexpr int BUTTON_WIDTH = 140;
constexpr int BUTTON_HEIGHT = 40;
constexpr SDL_Color BACKGROUND{250, 246, 238, 255};
constexpr SDL_Color INK{52, 48, 60, 255};
constexpr SDL_Color BUTTON{74, 144, 226, 255};
constexpr SDL_Color BUTTON_INK{255, 255, 255, 255};

// At a width of 480 the button spans x 170 to 310, and its top is 64 above the bottom edge, which
// leaves one margin under it.
SDL_Rect ButtonRect(int width, int height) {
    return {(width - BUTTON_WIDTH) / 2, height - MARGIN - BUTTON_HEIGHT, BUTTON_WIDTH, BUTTON_HEIGHT};
}

void Fill(SDL_Surface* target, const SDL_Rect& rect, SDL_Color color) {
    SDL_FillRect(target, &rect, SDL_MapRGBA(target->format, color.r, color.g, color.b, color.a));
}

// The renderer's text is white on clear: tinted, then blended on.
void Blit(engine::TextRenderer& text, const engine::TextLayoutRequest& request, SDL_Color color, SDL_Surface* target,
          int centreX, int top) {
    engine::SurfacePtr ink = text.Render(request);
    // Without a rendered surface this text is skipped, and the rest of the notice is still drawn.
    if (!ink) return;
    SDL_SetSurfaceColorMod(ink.get(), color.r, color.g, color.b);
    SDL_SetSurfaceBlendMode(ink.get(), SDL_BLENDMODE_BLEND);
    // Not const, because SDL writes the clipped rectangle back into it.
    SDL_Rect place{centreX - ink->w / 2, top, ink->w, ink->h};
    SDL_BlitSurface(ink.get(), nullptr, target, &place);
}

}  // namespace

engine::SurfacePtr DrawNotice(const Notice& notice, const std::string& fontDir, int width) {
    engine::TextRenderer text(fontDir);
    if (!text.HasFonts()) return nullptr;
    engine::TextLayoutRequest body{notice.text, engine::FontStyle::Body, TEXT_SIZE, width - 2 * MARGIN,
                                   engine::TextAlign::Center, 1.2f};
    int textWidth = 0;
    int textHeight = 0;
    text.Measure(body, textWidth, textHeight);
    // A text 66 pixels tall gives 24 + 66 + 24 + 40 + 24 = 178; ButtonRect then puts the button's
    // top at 114, one margin under the text.
    const int height = MARGIN + textHeight + MARGIN + BUTTON_HEIGHT + MARGIN;
    engine::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) return nullptr;
    Fill(picture.get(), {0, 0, width, height}, BACKGROUND);
    Blit(text, body, INK, picture.get(), width / 2, MARGIN);
    const SDL_Rect button = ButtonRect(width, height);
    Fill(picture.get(), button, BUTTON);
    engine::TextLayoutRequest label{notice.button, engine::FontStyle::Bold, TEXT_SIZE};
    int labelWidth = 0;
    int labelHeight = 0;
    text.Measure(label, labelWidth, labelHeight);
    Blit(text, label, BUTTON_INK, picture.get(), width / 2, button.y + (BUTTON_HEIGHT - labelHeight) / 2);
    return picture;
}

bool ShowNotice(const Notice& notice, const std::string& fontDir) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Declared once the init has succeeded and before the window, so on each return below it is
    // destroyed after the texture, renderer and window, which need the subsystem still running.
    struct VideoQuit {
        ~VideoQuit() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } videoQuit;
    const engine::SurfacePtr picture = DrawNotice(notice, fontDir, WIDTH);
    if (!picture) return false;
    engine::WindowPtr window(SDL_CreateWindow(notice.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              picture->w, picture->h, 0));
    if (!window) return false;
    engine::RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, 0));
    // The software renderer is the second try, for systems where SDL's own choice fails.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) return false;
    const engine::TexturePtr texture(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
    if (!texture) return false;
    // The window is created at the picture's size, so mouse positions are compared with this
    // rectangle unconverted.
    const SDL_Rect button = ButtonRect(picture->w, picture->h);
    for (bool open = true; open;) {
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
        SDL_Event event;
        // Blocks until something happens, and each event that leaves the notice open brings one
        // redraw. A failed wait still returns true: the notice was already presented, and false
        // would make the caller say it again another way.
        if (!SDL_WaitEvent(&event)) return true;
        switch (event.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT: open = event.window.event != SDL_WINDOWEVENT_CLOSE; break;
            case SDL_KEYDOWN: {
                const SDL_Keycode key = event.key.keysym.sym;
                open = key != SDLK_RETURN && key != SDLK_KP_ENTER && key != SDLK_ESCAPE && key != SDLK_SPACE;
                break;
            }
            case SDL_MOUSEBUTTONUP: {
                const SDL_Point at{event.button.x, event.button.y};
                open = !SDL_PointInRect(&at, &button);
                break;
            }
            default: break;
        }
    }
    return true;
}

}  // namespace app
