/*
 * Draws the board's pictures as SVG text and turns them into sprites kept in the SpriteLibrary
 * under a string key. Hexagon and EdgeBand derive their points from Corners, Polygon writes them
 * as SVG elements, and CellSvg wraps the result in an image of the common cell size. Because the
 * cell pictures share one centre and one hexagon, slot, shadow, piece and hint line up when
 * stacked. Within a picture, later elements cover earlier ones, so the order of the appends
 * matters.
 */
#include "game/board/BoardArt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <vector>

#include "rules/board/CellEdges.h"
#include <glm/geometric.hpp>

namespace boardart {
namespace {

constexpr float M = CELL_MARGIN;
// A flat-topped hexagon 84 wide with sides of 42: its height is 84 * sin 60°, about 72.74, and the
// apothem, 36.37, is the distance from the centre to an edge.
constexpr float W = 84.0f, H = 72.744f, APOTHEM = H / 2;
constexpr float SIN60 = 0.8660254f;
const glm::vec2 C{M + W / 2, M + H / 2};

// Corners in SVG space (y down), clockwise from the top left; corner i starts edge i (boardrules::HexEdge).
std::array<glm::vec2, 6> Corners() {
    // Edge i runs from corner i to corner i + 1, so edge 0 is the top and edge 3 the bottom; the
    // edge masks and EdgeBand depend on this order.
    return {glm::vec2{M + 21, M}, {M + 63, M}, {M + 84, M + H / 2}, {M + 63, M + H}, {M + 21, M + H}, {M, M + H / 2}};
}

std::string Num(float v) {
    char buffer[32];
    const float rounded = std::round(v * 100.0f) / 100.0f;
    // to_chars ignores the locale, so the decimal sign stays a point as SVG needs; 46.372 gives
    // "46.37". A value too long for the buffer falls back to "0".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

std::string Points(const std::vector<glm::vec2>& points) {
    std::string s;
    for (const glm::vec2& p : points) {
        if (!s.empty()) s += ' ';
        s += Num(p.x) + "," + Num(p.y);
    }
    return s;
}

std::vector<glm::vec2> Hexagon(float scale, glm::vec2 offset = {0, 0}) {
    std::vector<glm::vec2> points;
    for (const glm::vec2& corner : Corners()) points.push_back(C + (corner - C) * scale + offset);
    return points;
}

std::string Hex(const engine::Color& c) {
    auto channel = [](float v) {
        // Clamped first, so n stays within 0 to 255 and both digit lookups stay in range: 0.5
        // gives 128, which is "80". Alpha is dropped.
        const int n = static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        const char* digits = "0123456789abcdef";
        return std::string{digits[n >> 4], digits[n & 15]};
    };
    return "#" + channel(c.r) + channel(c.g) + channel(c.b);
}

engine::Color Mix(engine::Color a, engine::Color b, float t) { return engine::Color::Lerp(a, b, t).WithAlpha(1.0f); }

std::string Polygon(const std::vector<glm::vec2>& points, const std::string& fill, float opacity = 1.0f) {
    std::string s = "<polygon points='" + Points(points) + "' fill='" + fill + "'";
    if (opacity < 1.0f) s += " fill-opacity='" + Num(opacity) + "'";
    return s + "/>";
}

// The strip of width w inside edge i. At a corner whose neighbouring edge is also in mitred, the strip is cut
// on the bisector; otherwise it runs on to the neighbouring edge, so strips of two cells meeting there join.
std::vector<glm::vec2> EdgeBand(int i, float w, uint8_t mitred) {
    const auto corners = Corners();
    const glm::vec2 p0 = corners[i], p1 = corners[(i + 1) % 6];
    // Scaling towards the centre by 1 - w / APOTHEM moves an edge inwards by exactly w: for w = 8
    // the factor is 0.78 and the edge's distance from the centre drops from 36.37 to 28.37. w has
    // to stay below APOTHEM.
    const auto inset = [&](glm::vec2 p) { return C + (p - C) * (1.0f - w / APOTHEM); };
    // Neighbouring edges meet at 120 degrees, so a step of w / SIN60 along one ends at depth w
    // from the other: for w = 8 the step is 9.24.
    const auto along = [&](glm::vec2 from, glm::vec2 to) { return from + glm::normalize(to - from) * (w / SIN60); };
    const int previous = (i + 5) % 6, next = (i + 1) % 6;
    // Example: with edges 0 and 1 in mitred, the strip of edge 0 runs down edge 5 at its start and
    // is cut on the bisector at its end, where it meets the strip of edge 1.
    const glm::vec2 q0 = (mitred >> previous) & 1 ? inset(p0) : along(p0, corners[previous]);
    const glm::vec2 q1 = (mitred >> next) & 1 ? inset(p1) : along(p1, corners[(i + 2) % 6]);
    return {p0, p1, q1, q0};
}

std::string Svg(engine::Vec2 size, const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + Num(size.x) + " " + Num(size.y) + "'>" + body +
           "</svg>";
}

std::string CellSvg(const std::string& body) { return Svg(CELL_IMAGE_SIZE, body); }

const std::array<uint32_t, 20> PALETTE = {
    0xffcf33,  // sunflower
    0xe23a52,  // cherry
    0x5cd3f2,  // sky
    0x7a4cc2,  // grape
    0x8fe052,  // lime
    0xd2561e,  // tangerine
    0xff93cb,  // bubblegum
    0x1f6fd1,  // blueberry
    0xffa942,  // apricot
    0x1f9a5c,  // emerald
    0xc5a8ff,  // lavender
    0xc2185b,  // raspberry
    0x52e2c3,  // mint
    0x0b8597,  // teal
    0xfff27d,  // lemon
    0x8b3db5,  // plum
    0xff8a78,  // coral
    0x2e4fb8,  // indigo
    0xbdf274,  // pistachio
    0x5f7f1d,  // olive
};

const engine::Color WHITE{1, 1, 1, 1};
const engine::Color INK = engine::Color::FromRgb(0x0d2740);
}  // namespace

int PieceColorCount() { return static_cast<int>(PALETTE.size()); }

engine::Color PieceColor(int index) {
    const int n = PieceColorCount();
    // Wraps in both directions: 20 gives entry 0, and -1, whose remainder is -1 in C++, gives (-1
    // + 20) % 20 = 19.
    return engine::Color::FromRgb(PALETTE[static_cast<size_t>(((index % n) + n) % n)]);
}

std::string PieceCellSvg(engine::Color base, uint8_t outerEdges) {
    const engine::Color top = Mix(base, WHITE, 0.28f);
    const engine::Color bottom = Mix(base, INK, 0.14f);
    const engine::Color outline = Mix(base, INK, 0.62f);
    std::string body = "<defs><linearGradient id='f' x1='0%' y1='0%' x2='0%' y2='100%'><stop offset='0' stop-color='" +
                       Hex(top) + "'/><stop offset='0.55' stop-color='" + Hex(base) +
                       "'/><stop offset='1' stop-color='" + Hex(bottom) + "'/></linearGradient></defs>";
    body += Polygon(Hexagon(1.0f), "url(#f)");
    // Bevel: light along the top three edges, dark along the lower three; every cell has its own.
    using boardrules::HexEdge;
    const int lit[] = {static_cast<int>(HexEdge::UpperLeft), static_cast<int>(HexEdge::Top),
                       static_cast<int>(HexEdge::UpperRight)};
    const int shaded[] = {static_cast<int>(HexEdge::LowerRight), static_cast<int>(HexEdge::Bottom),
                          static_cast<int>(HexEdge::LowerLeft)};
    // ALL_EDGES cuts the strips on the bisector at both ends, so these translucent bands meet
    // without overlapping and no corner shows a doubled tint.
    for (int e : lit) body += Polygon(EdgeBand(e, 8.0f, boardrules::ALL_EDGES), "#ffffff", 0.42f);
    for (int e : shaded) body += Polygon(EdgeBand(e, 8.0f, boardrules::ALL_EDGES), Hex(INK), 0.22f);
    // A small gloss near the top left.
    body += "<ellipse cx='" + Num(C.x - 12) + "' cy='" + Num(C.y - 17) +
            "' rx='13' ry='5.5' fill='#ffffff' fill-opacity='0.45' transform='rotate(-12 " + Num(C.x - 12) + " " +
            Num(C.y - 17) + ")'/>";
    // The outline runs only along the piece's outer border.
    for (int e = 0; e < boardrules::HEX_EDGE_COUNT; ++e)
        if ((outerEdges >> e) & 1) body += Polygon(EdgeBand(e, 4.5f, outerEdges), Hex(outline));
    return CellSvg(body);
}

engine::SpritePtr PieceCell(int index, uint8_t outerEdges) {
    const engine::Color base = PieceColor(index);
    // Both inputs that shape the picture go into the key; without the mask, cells with different
    // borders would share one sprite. The mask prints as a number: edges 0 and 2 give 5.
    const std::string key = "board-piece-" + std::to_string(index) + "-" + std::to_string(outerEdges);
    return engine::SpriteLibrary::Instance().GetOrCreate(
        key, [&] { return engine::Sprite::FromSvgText(key, PieceCellSvg(base, outerEdges)); });
}

engine::SpritePtr HintOverPiece(int index, uint8_t outerEdges) {
    const engine::Color outline = Mix(PieceColor(index), INK, 0.35f);
    const std::string key = "board-hint-over-" + std::to_string(index) + "-" + std::to_string(outerEdges);
    return engine::SpriteLibrary::Instance().GetOrCreate(key, [&] {
        // Half-opaque white lets what lies below show through paled, while the outline stays solid
        // and wider than a piece's own, 8 against 4.5.
        std::string body = Polygon(Hexagon(1.0f), "#ffffff", 0.5f);
        for (int e = 0; e < boardrules::HEX_EDGE_COUNT; ++e)
            if ((outerEdges >> e) & 1) body += Polygon(EdgeBand(e, 8.0f, outerEdges), Hex(outline));
        return engine::Sprite::FromSvgText(key, CellSvg(body));
    });
}

engine::SpritePtr PlainPieceCell() {
    return engine::SpriteLibrary::Instance().GetOrCreate("board-piece-plain", [] {
        return engine::Sprite::FromSvgText("board-piece-plain",
                                           PieceCellSvg(engine::Color::FromRgb(0xb9c2cc), boardrules::ALL_EDGES));
    });
}

namespace {
// The key alone picks the sprite, so two different pictures must not share one. The SVG text is
// built before the call, even when the sprite exists already.
engine::SpritePtr Cached(const std::string& key, const std::string& svg) {
    return engine::SpriteLibrary::Instance().GetOrCreate(key, [&] { return engine::Sprite::FromSvgText(key, svg); });
}

bool AssetExists(const std::string& resourcePath) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(engine::SpriteLibrary::Instance().AssetRoot()) / resourcePath,
                                   ec);
}
}  // namespace

engine::SpritePtr Slot() {
    // Light and a little translucent, so the backing's dark shows through faintly; the rim of the backing
    // stays visible between neighbours and around the board.
    const float s = 0.92f;
    std::string body = Polygon(Hexagon(s), "#e4f4fb", 0.80f);
    // EdgeBand works on the full-size hexagon, so its points are shrunk by the same factor to sit
    // on the slot's edge; a width of 12 becomes 11.04.
    auto scaled = [&](std::vector<glm::vec2> band) {
        for (auto& p : band) p = C + (p - C) * s;
        return band;
    };
    // A soft inner shadow under the upper edges: strips of falling strength; a faint light line below.
    using boardrules::HexEdge;
    for (HexEdge e : {HexEdge::UpperLeft, HexEdge::Top, HexEdge::UpperRight}) {
        // The three strips start at the same edge and pile up: the outermost part gets 1 - 0.93 *
        // 0.91 * 0.88, about 26%, then 15%, then 7% further in.
        body += Polygon(scaled(EdgeBand(static_cast<int>(e), 12.0f, boardrules::ALL_EDGES)), "#0a3550", 0.07f);
        body += Polygon(scaled(EdgeBand(static_cast<int>(e), 7.0f, boardrules::ALL_EDGES)), "#0a3550", 0.09f);
        body += Polygon(scaled(EdgeBand(static_cast<int>(e), 3.5f, boardrules::ALL_EDGES)), "#0a3550", 0.12f);
    }
    for (HexEdge e : {HexEdge::LowerRight, HexEdge::Bottom, HexEdge::LowerLeft})
        body += Polygon(scaled(EdgeBand(static_cast<int>(e), 3.0f, boardrules::ALL_EDGES)), "#ffffff", 0.45f);
    return Cached("board-slot", CellSvg(body));
}

// The scale adds 2 * M to the width, so the left corner lands at x = 0. The height grows by less,
// since H is smaller than W, so the top edge stays below y = 0.
engine::SpritePtr SlotBacking() {
    // Opaque, so the overlapping backings of neighbours read as one dark rim around the board.
    std::string body = Polygon(Hexagon(1.0f + 2 * M / W), "#0d3a57");
    return Cached("board-slot-backing", CellSvg(body));
}

engine::SpritePtr Stone() {
    std::string body = Polygon(Hexagon(0.93f), "#8b7a68");
    body += Polygon({{C.x - 30, C.y - 26}, {C.x + 8, C.y - 31}, {C.x + 3, C.y - 6}, {C.x - 33, C.y - 2}}, "#a6937e");
    body += Polygon({{C.x + 10, C.y + 4}, {C.x + 34, C.y - 1}, {C.x + 24, C.y + 28}, {C.x + 2, C.y + 27}}, "#76675a");
    body += "<path d='M" + Num(C.x - 18) + " " + Num(C.y - 8) + " L" + Num(C.x - 4) + " " + Num(C.y + 2) + " L" +
            Num(C.x - 9) + " " + Num(C.y + 18) + " M" + Num(C.x - 4) + " " + Num(C.y + 2) + " L" + Num(C.x + 14) + " " +
            Num(C.y - 4) + " M" + Num(C.x + 12) + " " + Num(C.y - 20) + " L" + Num(C.x + 20) + " " + Num(C.y - 13) +
            "' fill='none' stroke='#54473c' stroke-width='2.6' stroke-linecap='round' stroke-linejoin='round'/>";
    body += "<circle cx='" + Num(C.x + 22) + "' cy='" + Num(C.y + 14) + "' r='2.2' fill='#54473c'/>";
    body += "<circle cx='" + Num(C.x - 24) + "' cy='" + Num(C.y + 14) + "' r='1.6' fill='#54473c'/>";
    // Written by hand because Polygon only fills; it comes last so the rim covers the stone's
    // edge, with half of its 3 units on either side.
    body += "<polygon points='" + Points(Hexagon(0.93f)) +
            "' fill='none' stroke='#5b4d41' stroke-width='3' stroke-linejoin='round'/>";
    return Cached("board-stone", CellSvg(body));
}

engine::SpritePtr TrayCell() {
    std::string body = Polygon(Hexagon(0.9f), "#ffffff", 0.10f);
    body += "<polygon points='" + Points(Hexagon(0.86f)) +
            "' fill='none' stroke='#ffffff' stroke-opacity='0.22' stroke-width='4' stroke-linejoin='round'/>";
    return Cached("board-tray-cell", CellSvg(body));
}

engine::SpritePtr CellShadow() {
    // Soft edge from layered hexagons; drawn a little further down and right than its cell.
    const glm::vec2 drop{2.0f, 3.0f};
    std::string body;
    // The layers add up towards the middle: 10%, 23%, then 35%. The largest reaches about 4.5
    // units below the cell (1.45 + 3), which CELL_MARGIN has to leave room for.
    body += Polygon(Hexagon(1.04f, drop), "#04182a", 0.10f);
    body += Polygon(Hexagon(1.0f, drop), "#04182a", 0.14f);
    body += Polygon(Hexagon(0.95f, drop), "#04182a", 0.16f);
    return Cached("board-cell-shadow", CellSvg(body));
}

engine::SpritePtr Highlight() {
    // A picture among the assets wins over the drawn one; the file is looked for at each call.
    if (AssetExists("art/ui/glow_ring.svg")) return engine::SpriteLibrary::Instance().Get("art/ui/glow_ring.svg");
    std::string body;
    // The cell's hexagon with a fixed margin of 10 instead of M; the widest stroke, 18, spreads 9
    // outwards and fits. HIGHLIGHT_SIZE has to match these numbers.
    const std::string hex = "10,46.37 31,10 73,10 94,46.37 73,82.74 31,82.74";
    const float widths[] = {18, 12, 8, 5, 3};
    const float opacities[] = {0.08f, 0.14f, 0.25f, 0.55f, 1.0f};
    for (int i = 0; i < 5; ++i)
        body += "<polygon points='" + hex + "' fill='none' stroke='#ffffff' stroke-width='" + Num(widths[i]) +
                "' stroke-linejoin='round' opacity='" + Num(opacities[i]) + "'/>";
    return Cached("board-highlight", Svg(HIGHLIGHT_SIZE, body));
}

engine::SpritePtr Finger() {
    if (AssetExists("art/icons/finger.svg")) return engine::SpriteLibrary::Instance().Get("art/icons/finger.svg");
    // A plain pointing hand: a rounded palm and one raised finger, tip at the top left.
    const std::string body =
        "<g transform='rotate(-30 64 64)'><rect x='54' y='8' width='24' height='70' rx='12' fill='#ffffff' "
        "stroke='#1d3557' stroke-width='7'/>"
        "<rect x='40' y='56' width='56' height='56' rx='20' fill='#ffffff' stroke='#1d3557' stroke-width='7'/></g>";
    return Cached("board-finger", Svg({128, 128}, body));
}

engine::SpritePtr Background() {
    return Cached("board-background",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='90' height='160' viewBox='0 0 90 160'><defs>"
                  "<linearGradient id='b' x1='0%' y1='0%' x2='0%' y2='100%'>"
                  "<stop offset='0' stop-color='#0b4664'/><stop offset='0.6' stop-color='#1c78a2'/><stop offset='1' "
                  "stop-color='#3f9ccb'/>"
                  "</linearGradient></defs><rect width='90' height='160' fill='url(#b)'/></svg>");
}

engine::SpritePtr TrayPanel() {
    auto sprite = engine::SpriteLibrary::Instance().GetOrCreate("board-tray-panel", [] {
        return engine::Sprite::FromSvgText(
            "board-tray-panel",
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 120 120'>"
            "<rect x='2' y='2' width='116' height='116' rx='40' fill='#ffffff' fill-opacity='0.12' "
            "stroke='#ffffff' stroke-opacity='0.25' stroke-width='3'/></svg>");
    });
    // The corner curves end at 2 + 40 = 42 units, inside the 48 border, so stretching the middle
    // leaves them round. Set at each call on the shared sprite, with the same values.
    sprite->SetBorder(48, 48, 48, 48);
    return sprite;
}

}  // namespace boardart
