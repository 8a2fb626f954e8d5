/*
 * Carries a picture from encoded bytes to a shared SDL surface, and from there to a PNG file or a
 * sprite. Decode settles the pixel format for the other two, and a null picture comes back as an
 * error text or a null sprite.
 */
#include "services/ourgames/OurGamesImage.h"

#include <SDL_image.h>

namespace OurGamesImage {

Picture Decode(const std::string& bytes) {
    if (bytes.empty()) return nullptr;
    // The stream only points into bytes, so the string must outlive the load.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 1 hands rw over to SDL_image, which closes it on failure too.
    engine::SurfacePtr loaded(IMG_Load_RW(rw, 1));
    if (!loaded) return nullptr;
    // One pixel format for every source, so scaling and saving never meet a palette.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) return nullptr;
    return Picture(converted, engine::SdlDeleter());
}

std::string SavePng(const Picture& picture, const std::string& path) {
    if (!picture) return "no picture";
    if (IMG_SavePNG(picture.get(), path.c_str()) != 0) return IMG_GetError();
    return {};
}

engine::SpritePtr MakeSprite(const std::string& key, const Picture& picture) {
    if (!picture) return nullptr;
    const engine::Vec2 size{static_cast<float>(picture->w), static_cast<float>(picture->h)};
    // The captured share keeps the source surface alive as long as the generator exists.
    return engine::Sprite::FromGenerator(key, size, [picture](int width, int height) -> engine::SurfacePtr {
        engine::SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        if (!scaled) return nullptr;
        // Copies alpha as it is. Blending onto the empty target would darken soft edges: red 255
        // at alpha 128 would be stored as about 128.
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        SDL_BlitScaled(picture.get(), nullptr, scaled.get(), nullptr);
        return scaled;
    });
}

}  // namespace OurGamesImage
