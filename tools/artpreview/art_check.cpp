/*
 * Validates an art folder and gathers the problems as text lines, so one run reports many of them.
 * CheckArt first tests each SVG by itself, then loads the room layout and tests the listed room
 * folders against it. Every step appends to the same vector. A missing layout ends the run early
 * with what was found so far.
 */
#include "art_check.h"

#include "room_layout.h"
#include "svg_files.h"
#include "svg_raster.h"

#include <cmath>
#include <string_view>

namespace {

// Item pictures are numbered from 1 to this value; level 0 has no item file of its own.
constexpr int LEVEL_COUNT = 5;
// Relative difference between the two aspect ratios, so 0.02 allows two percent either way.
constexpr double ASPECT_TOLERANCE = 0.02;

// Silently dropped by the rasteriser, so the picture would differ from what was drawn.
constexpr std::string_view UNSUPPORTED[] = {"<text",  "<filter", "<mask",  "<clipPath", "<pattern",
                                            "<image", "<use",    "class=", "<style"};

void CheckSvg(const SvgFile& file, std::vector<std::string>& errors) {
    const std::string text = ReadTextFile(file.Path);
    if (!ParseViewBox(text)) errors.push_back(file.Label + ": no viewBox");
    for (const auto construct : UNSUPPORTED) {
        // A plain search over the whole text, so a match inside an XML comment counts too.
        if (text.find(construct) != std::string::npos)
            errors.push_back(file.Label + ": uses " + std::string(construct));
    }
    const auto surface = RasteriseSvg(text, 64, 64);
    if (!surface)
        errors.push_back(file.Label + ": does not load");
    else if (!HasVisiblePixels(surface.get()))
        errors.push_back(file.Label + ": renders blank");
}

void CheckRoom(const std::filesystem::path& folder, const RoomLayout& layout, std::vector<std::string>& errors) {
    const auto name = folder.filename().generic_string();
    for (const char* fixed : {"default_floor.svg", "default_wall.svg"}) {
        if (!std::filesystem::exists(folder / fixed)) errors.push_back(name + ": missing " + fixed);
    }
    for (const auto& slot : layout.Slots) {
        // The first level with a usable viewBox sets the reference for its slot; later levels are
        // compared with it exactly.
        std::optional<ViewBox> first;
        for (int level = 1; level <= LEVEL_COUNT; ++level) {
            const auto file = "item_" + std::to_string(slot.Index) + "_level_" + std::to_string(level) + ".svg";
            const auto path = folder / file;
            if (!std::filesystem::exists(path)) {
                errors.push_back(name + ": missing " + file);
                continue;
            }
            const auto box = ParseViewBox(ReadTextFile(path));
            if (!box) continue;  // already reported by the per-file check
            if (!first) {
                first = box;
                // The division is defined because LoadRoomLayout rejects slots whose width or
                // height is not positive.
                const double slotAspect = slot.Width / slot.Height;
                const double artAspect = box->Width / box->Height;
                // For a 200 x 100 slot the aspect is 2.0. Art of 300 x 148 gives 2.027, about 1.4
                // percent off, and passes; 300 x 145 gives 2.069, about 3.4 percent off, and is
                // reported.
                if (std::abs(artAspect / slotAspect - 1.0) > ASPECT_TOLERANCE)
                    errors.push_back(name + ": " + file + " is not shaped like the " + slot.Name + " slot");
            } else if (box->Width != first->Width || box->Height != first->Height) {
                errors.push_back(name + ": " + file + " changes the viewBox of its item");
            }
        }
    }
}

}  // namespace

std::vector<std::string> CheckArt(const std::filesystem::path& root) {
    std::vector<std::string> errors;
    const auto files = FindSvgFiles(root);
    if (files.empty()) errors.push_back(root.generic_string() + ": no SVG files");
    for (const auto& file : files) CheckSvg(file, errors);

    const auto layoutPath = root / "rooms" / "layout.json";
    if (!std::filesystem::exists(layoutPath)) {
        errors.push_back("rooms/layout.json: missing");
        return errors;
    }
    // LoadRoomLayout has already added its own messages when it yields nothing, so no further
    // error is needed here.
    if (const auto layout = LoadRoomLayout(layoutPath, errors)) {
        for (const auto& folder : layout->RoomFolders) CheckRoom(root / "rooms" / folder, *layout, errors);
    }
    return errors;
}
