/*
 * Turns a family name and a wanted slot count into a board of hex cells, with variation drawn from
 * the caller's Random. MakeBoard sends the name down one of three paths: a plane figure sampled at
 * cell centres, a shape grown cell by cell, or a regular hexagon. The paths end alike: Normalised
 * moves slots and stones to the grid corner together, then Acceptable checks slot count, board
 * area and connection. A path that fails returns nullopt, and LevelSearch::Step goes on to its
 * next board try. The order of the random draws is part of what a seed means, so changing it
 * changes the boards.
 */
#include "rules/level/generator/BoardShapes.h"

#include "rules/level/HexGrid.h"
#include "rules/level/LevelRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace levelgen {
namespace {

// Figures are drawn in their own units (about -1..1 both ways, v up) and sampled at cell centres.
// Only + - * / and sqrt here, which IEEE arithmetic rounds the same everywhere, so a seed makes the
// same board on any machine.
enum class Mark { Out, Slot, Stone };

double Sq(double x) { return x * x; }
// Chebyshev polynomials: cos(n a) from cos(a), so petals and points need no trigonometry.
double T5(double t) { return ((16.0 * t * t - 20.0) * t * t + 5.0) * t; }
double T6(double t) {
    // Only even powers occur, so t2 is enough; t = 1 gives 32 - 48 + 18 - 1 = 1, the tip of a
    // petal.
    const double t2 = t * t;
    return ((32.0 * t2 - 48.0) * t2 + 18.0) * t2 - 1.0;
}

Mark Disk(double u, double v) { return Sq(u) + Sq(v) <= 1.0 ? Mark::Slot : Mark::Out; }

Mark Ring(double u, double v) {
    // d is a squared radius, so the limit 0.28 puts the inner edge at about 0.53 of the outer one.
    const double d = Sq(u) + Sq(v);
    return d <= 1.0 && d >= 0.28 ? Mark::Slot : Mark::Out;
}

Mark RingStones(double u, double v) {
    const double d = Sq(u) + Sq(v);
    if (d > 1.0) return Mark::Out;
    return d < 0.2 ? Mark::Stone : Mark::Slot;
}

Mark Heart(double u, double v) {
    const double a = u * 1.15, b = v * 1.15 + 0.1;
    // The implicit heart curve (a^2 + b^2 - 1)^3 = a^2 b^3, with its inside where the difference
    // is not positive. The 1.15 shrinks it towards the unit square.
    const double q = Sq(a) + Sq(b) - 1.0;
    return q * q * q - Sq(a) * b * b * b <= 0.0 ? Mark::Slot : Mark::Out;
}

Mark Diamond(double u, double v) { return std::abs(u) + std::abs(v) / 1.25 <= 1.0 ? Mark::Slot : Mark::Out; }

Mark Star(double u, double v) {
    const double rho = std::sqrt(Sq(u) + Sq(v));
    // The centre has no direction, and v / rho would divide by zero there.
    if (rho < 1e-9) return Mark::Slot;
    // v / rho is the cosine of the angle from straight up, so T5 peaks five times round the
    // circle: tips reach 0.62 + 0.38 = 1.0 and notches fall back to 0.24.
    return rho <= 0.62 + 0.38 * T5(v / rho) ? Mark::Slot : Mark::Out;
}

Mark Flower(double u, double v) {
    const double rho = std::sqrt(Sq(u) + Sq(v));
    // Besides making the stone heart, this returns before the division below can meet rho = 0.
    if (rho < 0.2) return Mark::Stone;
    return rho <= 0.72 + 0.28 * T6(v / rho) ? Mark::Slot : Mark::Out;
}

Mark Crescent(double u, double v) {
    // The unit disk less a smaller disk set off to the right, which leaves the horns pointing
    // right until FigureBoard flips it.
    return Sq(u) + Sq(v) <= 1.0 && Sq(u - 0.5) + Sq(v - 0.1) > Sq(0.72) ? Mark::Slot : Mark::Out;
}

Mark Cross(double u, double v) {
    const bool upright = std::abs(u) <= 0.36 && std::abs(v) <= 1.0;
    const bool across = std::abs(v) <= 0.36 && std::abs(u) <= 1.0;
    return upright || across ? Mark::Slot : Mark::Out;
}

Mark House(double u, double v) {
    const bool walls = std::abs(u) <= 0.72 && v >= -1.0 && v <= 0.15;
    // The eaves overhang the walls: at v = 0.15 the roof is 1.0 wide to each side against 0.72,
    // and at v = 1.0 it has closed to about 0.02.
    const bool roof = v > 0.15 && v <= 1.0 && std::abs(u) <= 1.0 - (v - 0.15) * 1.15;
    if (!walls && !roof) return Mark::Out;
    return std::abs(u) <= 0.18 && v <= -0.4 ? Mark::Stone : Mark::Slot;  // the door
}

Mark Tree(double u, double v) {
    if (v >= -0.35 && v <= 1.0 && std::abs(u) <= (1.0 - v) * 0.72) return Mark::Slot;
    if (v >= -1.0 && v < -0.35 && std::abs(u) <= 0.2) return Mark::Stone;  // the trunk
    return Mark::Out;
}

Mark Mushroom(double u, double v) {
    // The cap is the part of a flattened ellipse above v = -0.1; the stalk below starts where the
    // cap stops, so the two meet without a gap.
    if (v >= -0.1 && Sq(u) + Sq(v + 0.1) * 1.7 <= 1.0) {
        const bool spot = Sq(u + 0.42) + Sq(v - 0.25) < 0.025 || Sq(u - 0.38) + Sq(v - 0.38) < 0.025;
        return spot ? Mark::Stone : Mark::Slot;
    }
    return std::abs(u) <= 0.32 && v >= -1.0 && v < -0.1 ? Mark::Slot : Mark::Out;
}

Mark Arrow(double u, double v) {
    if (v >= 0.0 && v <= 1.0 && std::abs(u) <= (1.0 - v) * 0.95) return Mark::Slot;
    return std::abs(u) <= 0.3 && v >= -1.0 && v < 0.0 ? Mark::Slot : Mark::Out;
}

Mark Hourglass(double u, double v) {
    // The waist keeps a half width of 0.22 instead of closing to a point, which helps the two
    // halves stay joined once sampled; Acceptable rejects the sizes where they do not.
    return std::abs(v) <= 1.0 && std::abs(u) <= 0.22 + 0.7 * std::abs(v) ? Mark::Slot : Mark::Out;
}

Mark Face(double u, double v) {
    if (Sq(u) + Sq(v) > 1.0) return Mark::Out;
    // Taking the absolute value of u makes one circle test serve both eyes.
    const bool eye = Sq(std::abs(u) - 0.38) + Sq(v - 0.28) < 0.03;
    return eye ? Mark::Stone : Mark::Slot;
}

Mark Fish(double u, double v) {
    const bool body = Sq(u + 0.15) / Sq(0.72) + Sq(v) / Sq(0.5) <= 1.0;
    // The tail starts at u = 0.42 while the body ellipse runs to -0.15 + 0.72 = 0.57, so the two
    // overlap and stay one shape.
    const bool tail = u >= 0.42 && u <= 1.0 && std::abs(v) <= (u - 0.42) * 1.15;
    if (!body && !tail) return Mark::Out;
    return Sq(u + 0.52) + Sq(v - 0.12) < 0.02 ? Mark::Stone : Mark::Slot;  // the eye
}

Mark Cloud(double u, double v) {
    // Three overlapping disks of different sizes; the left and right ones differ, which is why the
    // table does not mark the cloud as mirrored.
    const bool puff =
        Sq(u + 0.5) + Sq(v + 0.12) <= 0.28 || Sq(u - 0.5) + Sq(v + 0.15) <= 0.25 || Sq(u) + Sq(v - 0.22) <= 0.36;
    return puff ? Mark::Slot : Mark::Out;
}

Mark Drop(double u, double v) {
    if (Sq(u) + Sq(v + 0.3) <= 0.5) return Mark::Slot;
    // The cone meets the disk at its widest: at v = -0.3 it is 1.3 * 0.55 = 0.715 to each side,
    // against a disk radius of about 0.707.
    return v >= -0.3 && v <= 1.0 && std::abs(u) <= (1.0 - v) * 0.55 ? Mark::Slot : Mark::Out;
}

Mark Bowtie(double u, double v) {
    return std::abs(u) <= 1.0 && std::abs(v) <= 0.22 + 0.68 * std::abs(u) ? Mark::Slot : Mark::Out;
}

Mark Horseshoe(double u, double v) {
    if (Ring(u, v) == Mark::Out) return Mark::Out;
    // Cutting the gap out of the lower side opens the ring, so no closed hole is left; the table
    // still offers it only when holes are allowed.
    return v < -0.15 && std::abs(u) < 0.42 ? Mark::Out : Mark::Slot;
}

Mark Frame(double u, double v) {
    if (std::abs(u) > 1.0 || std::abs(v) > 0.9) return Mark::Out;
    return std::abs(u) < 0.42 && std::abs(v) < 0.36 ? Mark::Out : Mark::Slot;
}

Mark Window(double u, double v) {  // four panes in a frame, the glazing bars of stone
    if (std::abs(u) > 1.0 || std::abs(v) > 0.9) return Mark::Out;
    const bool inside = std::abs(u) < 0.72 && std::abs(v) < 0.62;  // the frame keeps the panes joined
    return inside && (std::abs(u) < 0.2 || std::abs(v) < 0.16) ? Mark::Stone : Mark::Slot;
}

Mark Ellipse(double u, double v) { return Sq(u) + Sq(v) / 0.42 <= 1.0 ? Mark::Slot : Mark::Out; }

Mark Triangle(double u, double v) {
    return v >= -0.8 && v <= 1.0 && std::abs(u) <= (1.0 - v) * 0.62 ? Mark::Slot : Mark::Out;
}

Mark Crown(double u, double v) {
    if (std::abs(u) > 1.0 || v < -0.7 || v > 0.95) return Mark::Out;
    if (v <= 0.0) return Sq(u) + Sq(v + 0.35) < 0.02 ? Mark::Stone : Mark::Slot;  // a jewel
    // Distance to the nearest of three spike axes at u = -0.78, 0 and 0.78. Each spike is 0.285 to
    // a side at the band and narrows to nothing at v = 0.95.
    const double spike = std::min({std::abs(u), std::abs(u - 0.78), std::abs(u + 0.78)});
    return spike <= (0.95 - v) * 0.3 ? Mark::Slot : Mark::Out;
}

Mark Moon(double u, double v) {  // a full disk with craters of stone
    if (Sq(u) + Sq(v) > 1.0) return Mark::Out;
    // The craters sit unevenly, yet the disk's outline is symmetric, so the table treats the moon
    // as a mirrored figure and it is not flipped.
    const bool crater = Sq(u + 0.3) + Sq(v - 0.35) < 0.04 || Sq(u - 0.4) + Sq(v + 0.3) < 0.03;
    return crater ? Mark::Stone : Mark::Slot;
}

struct Figure {
    std::string_view Name;
    Mark (*Shape)(double, double);
    bool Mirror;   // symmetric about the vertical axis: keep the axis on a column
    int MinSlots;  // below this it does not read as the picture
    bool Stones;
    bool Holes;
};

// Row order matters: BoardFamilies lists the names in it, and PickFamily shuffles that list by
// seed, so moving or adding a row changes which picture a level gets. FigureBoard also compares
// some names directly.
constexpr Figure FIGURES[] = {
    {"disk", Disk, true, 7, false, false},
    {"ellipse", Ellipse, true, 8, false, false},
    {"diamond", Diamond, true, 9, false, false},
    {"triangle", Triangle, true, 9, false, false},
    {"hourglass", Hourglass, true, 12, false, false},
    {"bowtie", Bowtie, true, 12, false, false},
    {"cross", Cross, true, 13, false, false},
    {"arrow", Arrow, true, 12, false, false},
    {"heart", Heart, true, 14, false, false},
    {"drop", Drop, true, 12, false, false},
    {"cloud", Cloud, false, 16, false, false},
    {"crescent", Crescent, false, 14, false, false},
    {"star", Star, true, 26, false, false},
    {"ring", Ring, true, 16, false, true},
    {"horseshoe", Horseshoe, true, 16, false, true},
    {"frame", Frame, true, 20, false, true},
    {"ring-stones", RingStones, true, 16, true, false},
    {"flower", Flower, true, 22, true, false},
    {"house", House, true, 16, true, false},
    {"tree", Tree, true, 14, true, false},
    {"mushroom", Mushroom, true, 18, true, false},
    {"face", Face, true, 20, true, false},
    {"fish", Fish, false, 18, true, false},
    {"window", Window, true, 20, true, false},
    {"crown", Crown, true, 22, true, false},
    {"moon", Moon, true, 24, true, false},
};

// Adjacent centres are equally far apart both ways: two half rows give 1.732, and one column with
// one half row gives sqrt(1.5^2 + 0.866^2) = 1.732.
const double HALF_ROW_HEIGHT = std::sqrt(3.0) / 2.0;  // cell centres in units of the edge length

struct Sampled {
    std::vector<Hex> Slots, Stones;
};

Sampled Normalised(std::vector<Hex> slots, std::vector<Hex> stones) {
    std::vector<Hex> all = slots;
    all.insert(all.end(), stones.begin(), stones.end());
    // One shift is worked out from slots and stones together; separate shifts would move the
    // stones out of their places in the picture.
    const CornerShift shift = CornerShiftOf(all);
    Sampled out{Shift(slots, shift.dc, shift.dhalf), Shift(stones, shift.dc, shift.dhalf)};
    std::sort(out.Slots.begin(), out.Slots.end());
    std::sort(out.Stones.begin(), out.Stones.end());
    return out;
}

Sampled SampleFigure(const Figure& figure, double cx, double cy, double radius, double stretch, bool flipX,
                     bool flipY) {
    std::vector<Hex> slots, stones;
    // The window must hold the largest figure: u = 1 at radius 9, stretch 1.15 and cx 3 lies at x
    // = 13.35, within the last column's 13.5.
    for (int c = -9; c <= 9; ++c) {
        // half must have the parity of its column to name a real cell, hence the offset start and
        // the step of 2; c & 1 is 1 for negative odd columns too.
        for (int half = -22 + (c & 1); half <= 22; half += 2) {
            const double x = 1.5 * c, y = HALF_ROW_HEIGHT * half;
            double u = (x - cx) / (radius * stretch), v = (y - cy) / radius;
            if (flipX) u = -u;
            if (flipY) v = -v;
            const Mark mark = figure.Shape(u, v);
            if (mark == Mark::Slot) slots.push_back(FromHalf(c, half));
            if (mark == Mark::Stone) stones.push_back(FromHalf(c, half));
        }
    }
    return Normalised(std::move(slots), std::move(stones));
}

bool Acceptable(const Sampled& sampled, const BoardRequest& request) {
    // Stones do not count towards the size: a request for 22 slots with tolerance 2 takes 20 to 24
    // slots, however many stones come with them.
    if (std::abs(static_cast<int>(sampled.Slots.size()) - request.Slots) > request.Tolerance) return false;
    std::vector<Hex> all = sampled.Slots;
    all.insert(all.end(), sampled.Stones.begin(), sampled.Stones.end());
    // The area covers stones as well, but connection is asked of the slots alone, so a board whose
    // halves are joined only across a stone is refused.
    return FitsBoardArea(all) && Connected(sampled.Slots);
}

std::optional<Board> FigureBoard(const Figure& figure, const BoardRequest& request, Random& random) {
    // Jitter moves the figure against the lattice, so one figure gives many boards. A mirrored
    // figure keeps its axis on a column, where the lattice itself is symmetric.
    const double cx = figure.Mirror ? 0.0 : random.Unit() * 3.0;
    // The range is one full row, after which the lattice repeats; the 3.0 for cx is likewise two
    // columns of 1.5.
    const double cy = random.Unit() * 2.0 * HALF_ROW_HEIGHT;
    const double stretch = 0.85 + random.Unit() * 0.3;
    // The short circuit means a mirrored figure makes no draw here, nor for cx, so it uses fewer
    // random numbers than the others.
    const bool flipX = !figure.Mirror && random.Chance(50);
    const bool flipY =
        figure.Name == "crescent" || figure.Name == "fish" || figure.Name == "cloud" ? random.Chance(50) : false;
    // The figure swells in small steps and the first size that passes is returned, so results lean
    // towards the low end of the tolerance.
    for (double radius = 0.8; radius < 9.0; radius += 0.04) {
        const Sampled sampled = SampleFigure(figure, cx, cy, radius, stretch, flipX, flipY);
        // The slot count is taken to grow with the radius, so the first overshoot ends the search.
        if (static_cast<int>(sampled.Slots.size()) > request.Slots + request.Tolerance) break;
        if (!Acceptable(sampled, request)) continue;
        // A larger radius may still bring a cell centre into a small stone area, so the search
        // goes on instead of failing.
        if (figure.Stones && sampled.Stones.empty()) continue;  // the picture needs its stones
        return Board{sampled.Slots, sampled.Stones, std::string(figure.Name)};
    }
    return std::nullopt;
}

// ---- grown shapes ----

enum class Symmetry { None, Mirror, Point };

// Grows a shape cell by cell from one cell; cells with more neighbours inside are likelier, which
// keeps the shape compact without making it round. Symmetric shapes add each cell with its image.
std::vector<Hex> Grow(int target, Symmetry symmetry, int compactness, Random& random) {
    // Negating a column keeps its parity, so both images land on real cells.
    auto image = [symmetry](Hex h) {
        if (symmetry == Symmetry::Mirror) return FromHalf(-h.c, Half(h));
        return FromHalf(-h.c, -Half(h));
    };
    HexSet shape{Hex{0, 0}};  // its own image under either symmetry
    while (static_cast<int>(shape.size()) < target) {
        std::vector<Hex> frontier;
        std::vector<int> weights;
        HexSet seen;
        // HexSet iterates in sorted order, which fixes the frontier's order; with an unordered
        // container the same random pick could choose another cell.
        for (Hex h : shape) {
            for (Hex n : Neighbours(h)) {
                // A cell bordering several shape cells is listed once; its extra contacts count
                // through the weight, not through repeated entries.
                if (shape.count(n) || !seen.insert(n).second) continue;
                const int inside = CountNeighboursIn(n, shape);
                frontier.push_back(n);
                // The square favours filling dents: with compactness 5, a cell touching one inside
                // cell weighs 6 and one touching three weighs 46. The 1 is the base weight.
                weights.push_back(1 + compactness * inside * inside);
            }
        }
        int total = 0;
        for (int w : weights) total += w;
        // A weighted choice: with weights 2, 5, 2 and pick 4, the loop takes off the first 2, and
        // the remaining 2 is below 5, so the second cell wins.
        int pick = static_cast<int>(random.Below(static_cast<std::uint32_t>(total)));
        size_t chosen = 0;
        while (pick >= weights[chosen]) pick -= weights[chosen++];
        const Hex cell = frontier[chosen];
        shape.insert(cell);
        // A cell on the mirror axis is its own image and adds one cell; other pairs add two, so
        // the result can end one above the target.
        if (symmetry != Symmetry::None) shape.insert(image(cell));
    }
    return {shape.begin(), shape.end()};
}

// Interior cells: all six neighbours inside.
std::vector<Hex> Interior(const std::vector<Hex>& cells) {
    const HexSet set(cells.begin(), cells.end());
    std::vector<Hex> inner;
    for (Hex h : cells) {
        if (CountNeighboursIn(h, set) == 6) inner.push_back(h);
    }
    return inner;
}

std::optional<Board> GrownBoard(std::string_view family, const BoardRequest& request, Random& random) {
    const bool holes = family == "blob-holes";
    const bool stones = family == "blob-stones";
    const int extra = holes ? random.Range(1, 2) : stones ? random.Range(1, 3) : 0;
    const Symmetry symmetry = family == "mirror" ? Symmetry::Mirror
                              : family == "twin" ? Symmetry::Point
                                                 : Symmetry::None;
    const int compactness = family == "sprawl" ? 1 : random.Range(2, 5);
    // Marked cells are later taken from the slots, so they are grown on top: 20 slots with 2 holes
    // grow 22 cells.
    const int target = request.Slots + extra;

    std::vector<Hex> cells = Grow(target, symmetry, compactness, random);
    if (static_cast<int>(cells.size()) > target + 1) return std::nullopt;  // a symmetric pair overshot

    std::vector<Hex> marked;  // cells taken out as holes or stones
    if (extra > 0) {
        // Marking interior cells only, and no two adjacent, leaves each hole or rock fully ringed
        // by slots.
        std::vector<Hex> inner = Interior(cells);
        if (static_cast<int>(inner.size()) < extra) return std::nullopt;
        random.Shuffle(std::span<Hex>(inner));
        for (Hex h : inner) {
            if (static_cast<int>(marked.size()) == extra) break;
            // Keep marked cells apart so each reads as its own hole or rock.
            const bool apart = std::none_of(marked.begin(), marked.end(), [h](Hex m) { return Distance(h, m) < 2; });
            if (apart) marked.push_back(h);
        }
        // Enough interior cells may still be too few once spacing is applied: two adjacent ones
        // yield a single mark.
        if (static_cast<int>(marked.size()) < extra) return std::nullopt;
        std::erase_if(cells, [&](Hex h) { return std::find(marked.begin(), marked.end(), h) != marked.end(); });
    }
    // Holes are simply cells left out; stones stay on the board as rocks.
    Sampled sampled = Normalised(cells, stones ? marked : std::vector<Hex>{});
    if (!Acceptable(sampled, request)) return std::nullopt;
    return Board{sampled.Slots, sampled.Stones, std::string(family)};
}

// ---- true hexagons ----

std::optional<Board> HexagonBoard(std::string_view family, const BoardRequest& request, Random& random) {
    (void)random;
    // The full sizes are 7, 19 and 37 cells, so many requests have no match: 25 slots with
    // tolerance 2 returns none. No random number is drawn, so equal requests give equal boards.
    for (int radius = 1; radius <= 3; ++radius) {
        std::vector<Hex> slots, stones;
        const Hex centre{0, 0};
        for (int c = -radius; c <= radius; ++c) {
            for (int r = -radius - 1; r <= radius + 1; ++r) {
                const Hex h{c, r};
                const int d = Distance(h, centre);
                if (d > radius) continue;
                const int half = std::abs(Half(h));
                // The six corners lie at the ends of the two outer columns and of the middle one;
                // for radius 2 these are half rows 2 and -2 in columns 2 and -2, and 4 and -4 in
                // column 0.
                const bool corner = (std::abs(c) == radius && half == radius) || (c == 0 && half == 2 * radius);
                if (family == "hexagon-hole" && d == 0) continue;
                if (family == "hexagon-stone" && d == 0) {
                    stones.push_back(h);
                    continue;
                }
                if (family == "hexagon-corners" && corner) {
                    stones.push_back(h);
                    continue;
                }
                slots.push_back(h);
            }
        }
        Sampled sampled = Normalised(slots, stones);
        if (Acceptable(sampled, request)) return Board{sampled.Slots, sampled.Stones, std::string(family)};
    }
    return std::nullopt;
}

struct Family {
    std::string_view Name;
    int MinSlots;
    bool Stones;
    bool Holes;
};

// The hexagon minimums follow from the cell counts: 19 - 1 = 18 with the centre taken out, and 19
// - 6 = 13 without the corners.
constexpr Family GROWN[] = {
    {"blob", 2, false, false},          {"sprawl", 12, false, false},
    {"mirror", 5, false, false},        {"twin", 6, false, false},
    {"blob-holes", 12, false, true},    {"blob-stones", 10, true, false},
    {"hexagon", 7, false, false},       {"hexagon-hole", 18, false, true},
    {"hexagon-stone", 18, true, false}, {"hexagon-corners", 13, true, false},
};

}  // namespace

// The views point at string literals in the tables, so they stay valid after the call.
std::vector<std::string_view> BoardFamilies() {
    std::vector<std::string_view> names;
    for (const Family& f : GROWN) names.push_back(f.Name);
    for (const Figure& f : FIGURES) names.push_back(f.Name);
    return names;
}

// This checks minimum size and allowed features, not success: a listed family can still return
// none from MakeBoard.
std::vector<std::string_view> FamiliesFor(const BoardRequest& request) {
    std::vector<std::string_view> names;
    auto allowed = [&](int minSlots, bool stones, bool holes) {
        return request.Slots >= minSlots && (!stones || request.Stones) && (!holes || request.Holes);
    };
    for (const Family& f : GROWN) {
        if (allowed(f.MinSlots, f.Stones, f.Holes)) names.push_back(f.Name);
    }
    for (const Figure& f : FIGURES) {
        if (allowed(f.MinSlots, f.Stones, f.Holes)) names.push_back(f.Name);
    }
    return names;
}

std::optional<Board> MakeBoard(std::string_view family, const BoardRequest& request, Random& random) {
    // The prefix test comes first because the hexagon names are also in GROWN, and the loop below
    // would send them to GrownBoard.
    if (family.rfind("hexagon", 0) == 0) return HexagonBoard(family, request, random);
    for (const Family& f : GROWN) {
        if (f.Name == family) return GrownBoard(family, request, random);
    }
    for (const Figure& f : FIGURES) {
        if (f.Name == family) return FigureBoard(f, request, random);
    }
    return std::nullopt;
}

bool FitsBoardArea(std::span<const Hex> cells) {
    // An empty board is refused here, which also protects the front() calls below.
    if (cells.empty()) return false;
    std::vector<glm::vec2> addresses;
    int minC = cells.front().c, maxC = cells.front().c;
    for (Hex h : cells) {
        addresses.push_back(ToVec(h));
        minC = std::min(minC, h.c);
        maxC = std::max(maxC, h.c);
    }
    const glm::vec2 size = hexgrid::BoardSize(addresses);
    // Columns are counted inclusively, so columns 0 to 9 make 10.
    return maxC - minC + 1 <= levelrules::MAX_BOARD_COLUMNS && size.x <= levelrules::MAX_BOARD_WIDTH &&
           size.y <= levelrules::MAX_BOARD_HEIGHT;
}

}  // namespace levelgen
