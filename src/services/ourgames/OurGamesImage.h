#pragma once
// Catalogue pictures: decoding what the server sent (PNG, JPEG, …), writing the cache copy as PNG, and a
// sprite of the whole picture.
#include <memory>
#include <string>

#include "engine/SdlHandles.h"
#include "engine/Sprite.h"

namespace services::OurGamesImage {

using Picture = std::shared_ptr<SDL_Surface>;

// Null when the bytes are no picture SDL_image can read, or when their header says they are of a
// type or size the catalogue does not take (then *refused says why, and nothing was decoded).
// Safe to call off the main thread.
Picture Decode(const std::string& bytes, std::string* refused = nullptr);
// Empty on success, else what went wrong.
std::string SavePng(const Picture& picture, const std::string& path);
// The whole picture, drawn at any size.
engine::SpritePtr MakeSprite(const std::string& key, const Picture& picture);

}  // namespace services::OurGamesImage
