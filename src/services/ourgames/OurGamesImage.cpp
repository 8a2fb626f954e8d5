#include "services/ourgames/OurGamesImage.h"

#include <SDL_image.h>

#include <algorithm>

#include "rules/input/InputLimitRules.h"
#include "rules/input/PictureHeaderRules.h"

namespace services {

namespace OurGamesImage {

Picture Decode(const std::string& bytes, std::string* refused) {
    if (bytes.empty()) return nullptr;
    auto refuse = [refused](std::string why) -> Picture {
        if (refused) *refused = std::move(why);
        return nullptr;
    };
    if (bytes.size() > InputLimitRules::CATALOGUE_PICTURE_BYTES)
        return refuse(
            InputLimitRules::TooLargeMessage("the picture", bytes.size(), InputLimitRules::CATALOGUE_PICTURE_BYTES));
    const PictureHeaderRules::Checked checked = PictureHeaderRules::Check(bytes);
    if (!checked.Header) return refuse(checked.Error);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    const PictureHeaderRules::PictureHeader& header = *checked.Header;
    engine::SurfacePtr loaded;
    if (header.Type == PictureHeaderRules::PictureType::Svg) {
        // The size read from the text may not be the one the SVG parser takes (a root hidden behind a
        // comment or inside a quoted value): the picture is rasterised to fit within the checked size,
        // so however large the parser thinks it is, no more pixels than that are ever drawn.
        loaded.reset(IMG_LoadSizedSVG_RW(rw, static_cast<int>(std::max<int64_t>(header.Width, 1)),
                                         static_cast<int>(std::max<int64_t>(header.Height, 1))));
        SDL_RWclose(rw);
    } else {
        // Decoded as the type its header declared, so no other loader gets to guess at the bytes.
        loaded.reset(IMG_LoadTyped_RW(rw, 1, PictureHeaderRules::LoaderTypeName(header.Type)));
    }
    if (!loaded) return nullptr;
    if (loaded->w > std::max<int64_t>(header.Width, 1) || loaded->h > std::max<int64_t>(header.Height, 1) ||
        loaded->w > PictureHeaderRules::MAX_SIDE || loaded->h > PictureHeaderRules::MAX_SIDE)
        return refuse("a picture that decoded larger than its header said");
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

}  // namespace services
