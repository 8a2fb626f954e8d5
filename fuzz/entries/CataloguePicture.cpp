#include <SDL.h>

#include <string>

#include "FuzzEntries.h"
#include "FuzzHost.h"
#include "rules/input/PictureHeaderRules.h"
#include "services/ourgames/OurGamesImage.h"

using namespace services;

namespace FuzzEntries {
namespace {
// SDL keeps its error text per thread and grows it for a longer text; the leak check does not see that
// thread's storage, so it is made long enough here, before any input.
[[maybe_unused]] const bool SDL_ERROR_TEXT_READY = (SDL_SetError("%s", std::string(4096, ' ').c_str()), true);
}  // namespace

int CataloguePicture(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // A small side keeps each run short; the rules are the same at every cap.
    const PictureHeaderRules::Checked small = PictureHeaderRules::Check(bytes, 256);
    if (small.Header && (small.Header->Width > 256 || small.Header->Height > 256)) Fail("a side past the cap passed");
    const PictureHeaderRules::Checked checked = PictureHeaderRules::Check(bytes);
    if (!checked.Header) return 0;
    if (checked.Header->Width > PictureHeaderRules::MAX_SIDE || checked.Header->Height > PictureHeaderRules::MAX_SIDE)
        Fail("a side past the limit passed");
    // Decoding a large picture takes long: only those the small cap lets through are decoded.
    if (!small.Header) return 0;
    std::string refused;
    const OurGamesImage::Picture picture = OurGamesImage::Decode(bytes, &refused);
    if (picture && (picture->w > checked.Header->Width || picture->h > checked.Header->Height))
        Fail("decoded larger than its checked size");
    return 0;
}

}  // namespace FuzzEntries
