/*
 * Draws a level as SVG text and turns that text into a PNG. The board is centred above the tray,
 * with the tray at a reduced tile scale, and both take their cell positions from hexgrid. Shapes
 * are appended back to front, since later SVG elements cover earlier ones: background, tray panel,
 * board, solution, tray cells, tray pieces. LevelSvg touches no files; WritePng takes its picture
 * and does the SDL work.
 */
#include "SvgBoard.h"

#include "rules/level/HexGrid.h"
#include "rules/level/LevelRules.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace levelstool {
namespace {

constexpr float MARGIN = 24.0f;
constexpr float GAP = 36.0f;
constexpr const char* PALETTE[] = {"#ff6b6b", "#ffa94d", "#ffd43b", "#69db7c", "#38d9a9", "#4dabf7", "#748ffc",
                                   "#da77f2", "#f783ac", "#a9e34b", "#3bc9db", "#ffc078", "#9775fa", "#ff8787"};
constexpr int PALETTE_SIZE = sizeof(PALETTE) / sizeof(PALETTE[0]);

// A flat-topped hexagon around (x, y) in SVG space (y down).
std::string Hexagon(float x, float y, float edge, const std::string& style) {
    // The polygon is 2 * edge wide, so half its height is edge * HEIGHT / WIDTH, which keeps the
    // grid's proportions at any edge length.
    const float h = edge * hexgrid::HEIGHT / hexgrid::WIDTH;  // half of flat-to-flat
    return fmt::format(
        "<polygon points=\"{:.2f},{:.2f} {:.2f},{:.2f} {:.2f},{:.2f} {:.2f},{:.2f} {:.2f},{:.2f} {:.2f},{:.2f}\" "
        "{}/>\n",
        x - edge, y, x - edge / 2, y - h, x + edge / 2, y - h, x + edge, y, x + edge / 2, y + h, x - edge / 2, y + h,
        style);
}

// `size` reaches from the centre to each side, so 7 gives a cross 14 units wide and high.
std::string Cross(float x, float y, float size) {
    return fmt::format(
        "<path d=\"M{:.2f},{:.2f} L{:.2f},{:.2f} M{:.2f},{:.2f} L{:.2f},{:.2f}\" stroke=\"#2b2b2b\" "
        "stroke-width=\"3\" fill=\"none\"/>\n",
        x - size, y - size, x + size, y + size, x - size, y + size, x + size, y - size);
}

// Colours repeat after the 14 in the palette: id 14 looks like id 0. Ids must not be negative, as
// % would keep the sign.
std::string PieceStyle(int id) {
    return fmt::format("fill=\"{}\" stroke=\"#1d2b36\" stroke-width=\"2.5\"", PALETTE[id % PALETTE_SIZE]);
}

// Lets unique_ptr release a surface through SDL, on early returns too.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

}  // namespace

// `solution` may be null, which leaves out the placed pieces. A picture size is in layout units,
// before any PNG scale.
SvgPicture LevelSvg(const levelformat::ParsedLevel& level, const levelsolver::SolveResult* solution) {
    std::vector<glm::vec2> boardCells;
    for (const auto& cell : level.Board.Cells) boardCells.push_back(cell.Position);
    const glm::vec2 boardSize = hexgrid::BoardSize(boardCells);
    // The centre of the cell in the last column and row, plus half a cell each way, gives the
    // tray's extent, which is then scaled down.
    const glm::vec3 trayCorner = hexgrid::CellCenter(levelrules::TRAY_COLUMNS - 1, levelrules::TRAY_ROWS - 1);
    const float trayWidth = (trayCorner.x + hexgrid::EDGE_SIZE) * hexgrid::SCALED_TILE;
    const float trayHeight = (trayCorner.y + hexgrid::HEIGHT / 2) * hexgrid::SCALED_TILE;

    SvgPicture picture;
    // The wider part sets the width and the other is centred. A board 400 wide over a tray 300
    // wide gives a picture of 448, with the board starting at 24 and the tray at 74.
    const float contentWidth = std::max(boardSize.x, trayWidth);
    picture.Width = static_cast<int>(contentWidth + 2 * MARGIN);
    // Top to bottom: a board 300 high and a tray 200 high give 24 + 300 + 36 + 200 + 24 = 584. The
    // board's bottom is then at 324 and the tray's at 560.
    picture.Height = static_cast<int>(MARGIN + boardSize.y + GAP + trayHeight + MARGIN);

    // Board coordinates have y up from the board's bottom; SVG has y down.
    const float boardLeft = MARGIN + (contentWidth - boardSize.x) / 2;
    const float boardBottom = MARGIN + boardSize.y;
    auto boardPoint = [&](glm::vec2 cell) {
        const glm::vec3 c = hexgrid::CellCenter(cell);
        return glm::vec2{boardLeft + c.x, boardBottom - c.y};
    };
    const float trayLeft = MARGIN + (contentWidth - trayWidth) / 2;
    const float trayBottom = boardBottom + GAP + trayHeight;
    // Centres are scaled by the same factor as the hexagon edges drawn below; changing one without
    // the other would open gaps or overlaps.
    auto trayPoint = [&](glm::vec2 cell) {
        const glm::vec3 c = hexgrid::CellCenter(cell) * hexgrid::SCALED_TILE;
        return glm::vec2{trayLeft + c.x, trayBottom - c.y};
    };

    std::string& svg = picture.Text;
    svg += fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\">\n",
                       picture.Width, picture.Height, picture.Width, picture.Height);
    svg += fmt::format("<rect x=\"0\" y=\"0\" width=\"{}\" height=\"{}\" fill=\"#1e5b78\"/>\n", picture.Width,
                       picture.Height);
    // The panel sticks out 8 units on each side, hence the 16; this has to stay below MARGIN and
    // GAP to clear the picture's edge and the board.
    svg +=
        fmt::format("<rect x=\"{:.2f}\" y=\"{:.2f}\" width=\"{:.2f}\" height=\"{:.2f}\" rx=\"12\" fill=\"#174a63\"/>\n",
                    trayLeft - 8, trayBottom - trayHeight - 8, trayWidth + 16, trayHeight + 16);

    for (const auto& cell : level.Board.Cells) {
        const glm::vec2 p = boardPoint(cell.Position);
        svg += Hexagon(p.x, p.y, hexgrid::EDGE_SIZE - 1,
                       cell.IsStone ? "fill=\"#8d7b6a\" stroke=\"#5e5044\" stroke-width=\"2\""
                                    : "fill=\"#dcebf5\" stroke=\"#9fb6c8\" stroke-width=\"2\"");
    }
    if (solution) {
        for (const auto& placed : solution->Solution) {
            for (glm::vec2 cell : placed.Cells) {
                const glm::vec2 p = boardPoint(cell);
                // Smaller than the board hexagon beneath (edge less 4 against less 1), so a rim of
                // the cell stays visible around the piece.
                svg += Hexagon(p.x, p.y, hexgrid::EDGE_SIZE - 4, PieceStyle(placed.PieceIndex));
            }
        }
    }

    // The whole empty tray goes down first so that the pieces land on top.
    for (int col = 0; col < levelrules::TRAY_COLUMNS; ++col) {
        for (int row = 0; row < levelrules::TRAY_ROWS; ++row) {
            const glm::vec2 p = trayPoint({col, row});
            svg += Hexagon(p.x, p.y, hexgrid::EDGE_SIZE * hexgrid::SCALED_TILE - 1,
                           "fill=\"#2a6f8f\" stroke=\"#215a75\" stroke-width=\"1\"");
        }
    }
    // Entry i holds the tray cells of piece i; the loop relies on both lists having the same
    // order.
    const auto trayCells = levelrules::TrayCells(level.Pieces.Pieces);
    for (size_t i = 0; i < trayCells.size(); ++i) {
        const auto& piece = level.Pieces.Pieces[i];
        for (glm::vec2 cell : trayCells[i]) {
            const glm::vec2 p = trayPoint(cell);
            svg += Hexagon(p.x, p.y, hexgrid::EDGE_SIZE * hexgrid::SCALED_TILE - 2, PieceStyle(piece.Id));
            if (piece.IsExtra) svg += Cross(p.x, p.y, 7.0f);
        }
    }
    svg += "</svg>\n";
    return picture;
}

// Returns false with `error` set on failure; `error` is left alone on success.
bool WritePng(const SvgPicture& picture, double scale, const std::string& file, std::string& error) {
    // Fractions are cut off and the result is at least one pixel: a width of 448 at scale 0.5
    // gives 224, and at scale 0 gives 1.
    const int width = std::max(1, static_cast<int>(picture.Width * scale));
    const int height = std::max(1, static_cast<int>(picture.Height * scale));
    // SDL reads straight from the string's memory without copying it, so `picture` must stay alive
    // and unchanged until the source is closed.
    SDL_RWops* source = SDL_RWFromConstMem(picture.Text.data(), static_cast<int>(picture.Text.size()));
    if (!source) {
        error = SDL_GetError();
        return false;
    }
    // Rasterising at the final size keeps edges sharp, unlike resizing finished pixels. The loader
    // does not close the source, so it is closed right after, before the result is checked, which
    // covers both outcomes.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(IMG_LoadSizedSVG_RW(source, width, height));
    SDL_RWclose(source);
    if (!surface) {
        error = std::string("cannot rasterise the picture: ") + IMG_GetError();
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        error = std::string("cannot write ") + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace levelstool
