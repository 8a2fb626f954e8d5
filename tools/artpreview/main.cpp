// hexfit-artpreview: contact sheets of our SVG art, room previews, and the art check.
#include "art_check.h"
#include "contact_sheet.h"
#include "room_layout.h"
#include "room_scene.h"
#include "sdl_handles.h"
#include "svg_files.h"
#include "svg_raster.h"

#include <SDL_image.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Accepts six hex digits with an optional leading '#'. from_chars stops at the first character
// that is not a hex digit, so the end must be compared as well: "2a6f9z" reads five digits without
// an error and is still refused. The colour may have been written even when the result is false.
bool ParseColour(const std::string& text, std::uint32_t& colour) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
    if (digits.size() != 6) return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), colour, 16);
    return error == std::errc() && end == digits.data() + digits.size();
}

// Messages go to stderr and the exit status is 1 if there are any. The count printed on success
// comes from a second scan of the folder.
int RunCheck(const std::filesystem::path& folder) {
    const auto errors = CheckArt(folder);
    for (const auto& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    if (!errors.empty()) return 1;
    std::printf("art check passed: %zu files\n", FindSvgFiles(folder).size());
    return 0;
}

// One SVG at an exact square size, e.g. the application icon for the desktop's menu.
int RunRender(const std::filesystem::path& svg, int size, const std::string& output) {
    const std::string text = ReadTextFile(svg);
    // ReadTextFile gives an empty string for a file it cannot open, so empty text is treated as
    // unreadable.
    const SurfacePtr image = text.empty() ? nullptr : RasteriseSvg(text, size, size);
    // Art that loads but leaves no visible pixel counts as a failure too.
    if (!image || !HasVisiblePixels(image.get())) {
        std::fprintf(stderr, "cannot render %s: %s\n", svg.c_str(), text.empty() ? "unreadable" : SDL_GetError());
        return 1;
    }
    // Fitted into the square, so pad to exactly size x size when the art is not square.
    SurfacePtr square(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (!square) return 1;
    // Zero is fully transparent in this format, so the padding stays see-through.
    SDL_FillRect(square.get(), nullptr, 0);
    // Copies colour and alpha unchanged. Blending onto the transparent square would darken the
    // colour of half-transparent edge pixels.
    SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_NONE);
    // At size 256, art twice as wide as high comes out as 256 x 128 and is placed at y = 64.
    SDL_Rect place{(size - image->w) / 2, (size - image->h) / 2, image->w, image->h};
    if (SDL_BlitSurface(image.get(), nullptr, square.get(), &place) != 0 ||
        IMG_SavePNG(square.get(), output.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", output.c_str(), SDL_GetError());
        return 1;
    }
    return 0;
}

int RunRoom(const std::filesystem::path& roomFolder, const std::vector<int>& levelList, int size,
            const std::string& output) {
    std::vector<std::string> errors;
    // The layout is looked up beside the room folder, in its parent, because one layout serves all
    // the rooms.
    const auto layout = LoadRoomLayout(roomFolder.parent_path() / "layout.json", errors);
    if (!layout) {
        for (const auto& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::array<int, ROOM_ITEM_COUNT> levels{};
    // A short list repeats its last value: 2,3 becomes 2,3,3,3,3,3. Values past the sixth are
    // ignored. An empty list means level 0 throughout and must be tested first, since size() - 1
    // would wrap around.
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = levelList.empty() ? 0 : levelList[std::min(i, levelList.size() - 1)];
    const auto view = ComposeRoom(roomFolder, *layout, levels, size);
    if (!view || IMG_SavePNG(view.get(), output.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", output.c_str(), SDL_GetError());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders SVG art into contact sheets and checks it"};
    std::string folder;
    std::string output = "contact_sheet.png";
    std::string background = "2a6f97";
    std::string match;
    std::string font = DEFAULT_FONT;
    std::string room;
    std::vector<int> levels;
    std::string render;
    int renderSize = 256;
    SheetOptions options;
    bool check = false;
    app.add_option("folder", folder, "Folder scanned recursively for .svg files");
    app.add_option("-o,--output", output, "PNG to write");
    // CLI11 writes straight into the options, and the range checks keep the sizes positive for the
    // surfaces made from them.
    app.add_option("--cell", options.CellSize, "Cell size in pixels")->check(CLI::Range(16, 1024));
    app.add_option("--columns", options.Columns, "Cells per row")->check(CLI::Range(1, 64));
    app.add_option("--background", background, "Sheet colour as RRGGBB");
    app.add_option("--match", match, "Only files whose label contains this text");
    app.add_option("--font", font, "Font for the labels");
    app.add_flag("--check", check, "Check the art folder instead of drawing a sheet");
    app.add_option("--room", room, "Room folder to draw as the room view");
    app.add_option("--levels", levels, "Item levels for --room (one value for all, or six)")->delimiter(',');
    app.add_option("--render", render, "Render this one SVG into the --output PNG at --size (the app icon)");
    app.add_option("--size", renderSize, "Square size in pixels for --render")->check(CLI::Range(8, 4096));
    // The macro returns from main on a parse error or a help request, so the code below sees only
    // accepted arguments.
    CLI11_PARSE(app, argc, argv);

    // The modes are tried in this order and the first one given wins; the contact sheet is what
    // remains.
    if (check) return RunCheck(folder);
    if (!render.empty()) return RunRender(render, renderSize, output);
    // The room view is four cells wide, 512 pixels by default. --size has no effect here.
    if (!room.empty()) return RunRoom(room, levels, options.CellSize * 4, output);

    // A bad colour exits with 2, while failures in the work itself exit with 1.
    if (!ParseColour(background, options.Background)) {
        std::fprintf(stderr, "background must be RRGGBB\n");
        return 2;
    }
    auto files = FindSvgFiles(folder);
    // With no --match the text is empty, is found in every label, and nothing is removed.
    std::erase_if(files, [&](const SvgFile& file) { return file.Label.find(match) == std::string::npos; });
    if (files.empty()) {
        std::fprintf(stderr, "no SVG files under %s\n", folder.c_str());
        return 1;
    }

    // The session must outlive any font. BuildContactSheet opens and closes its font inside the
    // call, while this object is alive.
    TtfSession ttf;
    // If SDL_ttf does not start, the path stays empty and the sheet is drawn without labels.
    if (ttf.Ok()) options.FontPath = font;
    const auto sheet = BuildContactSheet(files, options);
    if (!sheet || IMG_SavePNG(sheet.get(), output.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", output.c_str(), SDL_GetError());
        return 1;
    }
    std::printf("%zu files -> %s\n", files.size(), output.c_str());
    return 0;
}
