// hexfit-shotdiff: compares two folders of screenshots picture by picture and tells where they differ.
// Exit 0 when every picture of the first folder has an identical twin in the second.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Lets unique_ptr release surfaces through SDL. It is not called for a null pointer.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface LoadRgba(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    // Whatever the file's own format, the result has four bytes per pixel in the order R, G, B, A,
    // which the pixel loops below index directly. It is null if the conversion fails.
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

struct Difference {
    long pixels = 0;
    int maxDelta = 0;
    // The box starts inside out, so the first differing pixel sets all four sides. Both ends are
    // inclusive, and the values mean nothing while pixels is 0.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};

// Both surfaces must have the same size and come from LoadRgba: the loops use the size of a alone
// and assume four bytes per pixel.
Difference Compare(const SDL_Surface& a, const SDL_Surface& b) {
    Difference d;
    for (int y = 0; y < a.h; ++y) {
        // Rows are found by pitch, not width times 4, because a surface may pad its rows.
        const auto* pa = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* pb = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w; ++x) {
            int delta = 0;
            // A pixel's difference is its largest channel difference, alpha included: (10, 20, 30,
            // 255) against (12, 15, 30, 255) gives 5.
            for (int c = 0; c < 4; ++c) delta = std::max(delta, std::abs(pa[x * 4 + c] - pb[x * 4 + c]));
            if (delta == 0) continue;
            ++d.pixels;
            d.maxDelta = std::max(d.maxDelta, delta);
            d.x0 = std::min(d.x0, x), d.y0 = std::min(d.y0, y), d.x1 = std::max(d.x1, x), d.y1 = std::max(d.y1, y);
        }
    }
    return d;
}

// The new picture, dimmed, with every differing pixel in red (brighter for a larger difference).
void WriteDiff(const SDL_Surface& a, const SDL_Surface& b, const std::string& path) {
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, a.w, a.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return;
    for (int y = 0; y < a.h; ++y) {
        const auto* pa = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* pb = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        auto* po = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < a.w; ++x) {
            int delta = 0;
            for (int c = 0; c < 3; ++c) delta = std::max(delta, std::abs(pa[x * 4 + c] - pb[x * 4 + c]));
            // Dividing the sum of three channels by 12 gives a quarter of their mean, so white,
            // 765 / 12, becomes 63.
            const Uint8 grey = static_cast<Uint8>((pb[x * 4] + pb[x * 4 + 1] + pb[x * 4 + 2]) / 12);
            // The base of 96 keeps even a difference of 1, drawn as 98, brighter than the dimmed
            // picture's maximum of 63. From 80 upwards the value is capped at 255.
            po[x * 4 + 0] = delta ? static_cast<Uint8>(std::min(255, 96 + delta * 2)) : grey;
            po[x * 4 + 1] = delta ? 0 : grey;
            po[x * 4 + 2] = delta ? 0 : grey;
            po[x * 4 + 3] = 255;
        }
    }
    // The target folder is made here because saving the PNG does not create it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    IMG_SavePNG(out.get(), path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: hexfit-shotdiff OLD_DIR NEW_DIR [DIFF_DIR]\n");
        // Distinct from 1, which means that pictures differ.
        return 2;
    }
    std::vector<std::filesystem::path> names;
    // Names come from the first folder only, so a picture found just in the second is not
    // reported.
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename());
    // Directory order is unspecified; sorting keeps reports from two runs comparable.
    std::sort(names.begin(), names.end());
    int differing = 0;
    for (const auto& name : names) {
        const Surface a = LoadRgba((std::filesystem::path(argv[1]) / name).string());
        const Surface b = LoadRgba((std::filesystem::path(argv[2]) / name).string());
        // The null tests come first so that the sizes are read only from loaded pictures. Equal
        // sizes are what Compare and WriteDiff rely on.
        if (!a || !b || a->w != b->w || a->h != b->h) {
            std::printf("%-24s missing or of another size\n", name.c_str());
            ++differing;
            continue;
        }
        const Difference d = Compare(*a, *b);
        if (d.pixels == 0) {
            std::printf("%-24s identical\n", name.c_str());
            continue;
        }
        ++differing;
        if (argc == 4) WriteDiff(*a, *b, (std::filesystem::path(argv[3]) / name).string());
        // The share is taken of all pixels: 50 differing in a 200 by 100 picture print as 0.250%.
        std::printf("%-24s %ld pixels (%.3f%%) differ, at most by %d, within x %d-%d y %d-%d\n", name.c_str(), d.pixels,
                    100.0 * d.pixels / (a->w * a->h), d.maxDelta, d.x0, d.x1, d.y0, d.y1);
    }
    return differing == 0 ? 0 : 1;
}
