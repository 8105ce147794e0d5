// The background size grid of an area and the six passes that lower it.

#include "sections/mesh/size_field.h"

#include <algorithm>
#include <cmath>

namespace mesh {

namespace {

/// The grid's starting size as a share of the diagonal of the area's box, and its nodes per starting size.
constexpr double Initial_Size_per_Diagonal = 0.05;
// With the grid spacing at about a third of the starting size, an imprint stays local to a
// fraction of one coarse element.
constexpr double Grid_Nodes_per_Size = 3.0;
// The minimum keeps the divisor nx - 1 above zero and leaves at least two cells for the clamps in
// Get_Net_Size.
constexpr int Min_Grid_Nodes = 3;
/// A point within this share of a cell from a grid node lowers only the nearer nodes.
constexpr double Imprint_Near = 0.2;
// A point whose fraction lies between the two limits lowers the nodes on both sides of it.
constexpr double Imprint_Far = 0.8;
/// Thickness rays start from the inner samples of a line; its two ends meet the neighbouring lines.
constexpr int First_Ray_Sample = 2;
constexpr int Last_Ray_Sample = 26;

// Nodes are stored row by row, x running fastest. The indices are not checked here, so callers
// clamp or loop within nx and ny.
double& Grid_Value(DMATRIX& g, int i, int j)
{
    return g.matrix[static_cast<std::size_t>(i + g.nx * j)];
}

double Grid_Value(const DMATRIX& g, int i, int j)
{
    return g.matrix[static_cast<std::size_t>(i + g.nx * j)];
}

/// The segments of a line: its chord, or the polygon of its arc.
template <typename VISIT>
void For_Each_Segment(const LINE& line, VISIT visit)
{
    // An arc with fewer than two polygon points has no segment to offer and is treated as its
    // chord, with index 0.
    if (line.circle == nullptr || line.circle->point_count < 2) {
        visit(line.start->x, line.start->y, line.end->x, line.end->y, 0);
        return;
    }
    const CIRCLE& c = *line.circle;
    for (int k = 0; k + 1 < c.point_count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        visit(c.x[i], c.y[i], c.x[i + 1], c.y[i + 1], k);
    }
}

/// The distance along the ray (x, y) + l·(nx, ny) to the segment, or a negative value when it misses.
double Ray_to_Segment(double x, double y, double nx, double ny, double x1, double y1, double x2, double y2)
{
    const double ex = x2 - x1, ey = y2 - y1;
    // Solves (x, y) + l·n = P1 + u·e by cross products; det is zero for a parallel or zero-length
    // segment. Example: from (0, 0) along (0, 1) to the segment (-1, 4) to (3, 4), det = 4, l = 16
    // / 4 = 4 and u = 1 / 4, a hit at distance 4.
    const double det = ex * ny - ey * nx;
    if (det == 0.0) {
        return -1.0;
    }
    const double wx = x1 - x, wy = y1 - y;
    const double l = (ex * wy - ey * wx) / det;
    const double u = (nx * wy - ny * wx) / det;
    // A hit behind the origin also gives a negative l, so callers accept only l > 0.
    return u >= 0.0 && u <= 1.0 ? l : -1.0;
}

void Imprint_Ray(AREA& area, const LINE& own, double x, double y, double nx, double ny)
{
    For_Each_Area_Line(area, true, [&](LINE& other, int, bool) {
        // The ray starts on its own line, which must not count as the opposite side.
        if (&other == &own) {
            return;
        }
        For_Each_Segment(other, [&](double x1, double y1, double x2, double y2, int) {
            const double l = Ray_to_Segment(x, y, nx, ny, x1, y1, x2, y2);
            if (l > 0.0) {
                // The size is lowered at the ray's origin only. Every hit is imprinted, not just
                // the nearest, because the minimum in the grid lets the smallest distance win
                // whatever the visiting order.
                Imprint_Net_Size(area.grid, x, y, 0.5 * l);
            }
        });
    });
}

/// Half the distance from P to the segment's foot, at P and at the foot; for a foot beyond an arc segment other
/// than the first, half the distance to the segment's first point.
void Imprint_Point_to_Segment(DMATRIX& grid, const POINT& p, double x1, double y1, double x2, double y2, int k)
{
    const double ex = x2 - x1, ey = y2 - y1;
    const double ee = ex * ex + ey * ey;
    // A zero-length segment gets u = -1 and so takes the branch for a missed foot instead of
    // dividing by zero.
    const double u = ee > 0.0 ? ((p.x - x1) * ex + (p.y - y1) * ey) / ee : -1.0;
    if (u >= 0.0 && u <= 1.0) {
        const double fx = x1 + u * ex, fy = y1 + u * ey;
        const double half = 0.5 * std::hypot(p.x - fx, p.y - fy);
        Imprint_Net_Size(grid, p.x, p.y, half);
        Imprint_Net_Size(grid, fx, fy, half);
    } else if (k > 0) {
        const double half = 0.5 * std::hypot(p.x - x1, p.y - y1);
        Imprint_Net_Size(grid, p.x, p.y, half);
        Imprint_Net_Size(grid, x1, y1, half);
    }
}

} // namespace

void Init_Size_Grid(AREA& area)
{
    const EDGE& e = *area.outer;
    const double w = e.x_max - e.x_min, h = e.y_max - e.y_min;
    const double h0 = Initial_Size_per_Diagonal * std::hypot(w, h);
    DMATRIX& g = area.grid;
    // For a box of 300 by 400 the diagonal is 500 and h0 is 25, which gives 36 by 48 nodes. A box
    // without extent gets the minimum node counts, zero spacing and a size of 0.
    g.nx = h0 > 0.0 ? std::max(Min_Grid_Nodes, static_cast<int>(Grid_Nodes_per_Size * w / h0)) : Min_Grid_Nodes;
    g.ny = h0 > 0.0 ? std::max(Min_Grid_Nodes, static_cast<int>(Grid_Nodes_per_Size * h / h0)) : Min_Grid_Nodes;
    g.x0 = e.x_min;
    g.y0 = e.y_min;
    g.dx = w / (g.nx - 1);
    g.dy = h / (g.ny - 1);
    g.matrix.assign(static_cast<std::size_t>(g.nx * g.ny), h0);
}

void Mark_Area_Use(AREA& area)
{
    For_Each_Area_Line(area, true, [](LINE& line, int, bool) {
        // The counts add up over all areas, so a line shared by two areas reaches 2, and a point
        // gains one for each line end that meets in it.
        ++line.use_count;
        ++line.start->use_count;
        ++line.end->use_count;
    });
}

double Get_Net_Size(const DMATRIX& g, double x, double y)
{
    const double fx = g.dx > 0.0 ? (x - g.x0) / g.dx : 0.0;
    const double fy = g.dy > 0.0 ? (y - g.y0) / g.dy : 0.0;
    // The cell index stops at nx - 2 because the node to its right is read too. A point on the far
    // edge therefore lies in the last cell with s = 0.5, and the weight falls wholly on the
    // right-hand nodes.
    const int i = std::clamp(static_cast<int>(fx), 0, g.nx - 2);
    const int j = std::clamp(static_cast<int>(fy), 0, g.ny - 2);
    // Measured from the cell's middle, s and t run from -0.5 to 0.5 inside the cell, so the four
    // weights sum to 1.
    const double s = fx - (i + 0.5), t = fy - (j + 0.5);
    const double value = (0.5 - s) * (0.5 - t) * Grid_Value(g, i, j) + (0.5 + s) * (0.5 - t) * Grid_Value(g, i + 1, j) +
                         (0.5 - s) * (0.5 + t) * Grid_Value(g, i, j + 1) +
                         (0.5 + s) * (0.5 + t) * Grid_Value(g, i + 1, j + 1);
    // The grid holds undivided sizes; the factor enters only on reading, so Grade_Size_Grid and
    // the imprints must work on raw values.
    return value / Net_Size_Factor;
}

void Imprint_Net_Size(DMATRIX& g, double x, double y, double value)
{
    // Coinciding or nearly touching points would otherwise imprint a size close to zero.
    value = std::max(value, Min_Imprinted_Size);
    const double ux = g.dx > 0.0 ? (x - g.x0) / g.dx : 0.0;
    const double uy = g.dy > 0.0 ? (y - g.y0) / g.dy : 0.0;
    // Unlike in Get_Net_Size the index may be the last node itself; right and up then keep the
    // writes inside the grid.
    const int i = std::clamp(static_cast<int>(ux), 0, g.nx - 1);
    const int j = std::clamp(static_cast<int>(uy), 0, g.ny - 1);
    const double fx = ux - i, fy = uy - j;
    // Taking the minimum means that no pass can raise a size, and that imprinting the same pair
    // twice does no harm.
    const auto lower = [&](int a, int b) { Grid_Value(g, a, b) = std::min(Grid_Value(g, a, b), value); };
    const bool right = i < g.nx - 1, up = j < g.ny - 1;
    // Example: at fractions (0.1, 0.5) only the two left nodes are lowered, at (0.5, 0.5) all
    // four, and at (0.9, 0.9) only the upper right one.
    if (fx < Imprint_Far && fy < Imprint_Far) {
        lower(i, j);
    }
    if (fx > Imprint_Near && fy < Imprint_Far && right) {
        lower(i + 1, j);
    }
    if (fx < Imprint_Far && fy > Imprint_Near && up) {
        lower(i, j + 1);
    }
    if (fx > Imprint_Near && fy > Imprint_Near && right && up) {
        lower(i + 1, j + 1);
    }
}

void Imprint_Line_Size(DMATRIX& grid, const LINE& line)
{
    for (int k = 0; k < DVECTOR::Count; ++k) {
        double x = 0.0, y = 0.0;
        Get_Arc_Point(line, k * line.size.step, &x, &y);
        Imprint_Net_Size(grid, x, y, line.size.vector[static_cast<std::size_t>(k)]);
    }
}

void Update_Line_Size_Vector(const DMATRIX& grid, LINE& line)
{
    for (int k = 0; k < DVECTOR::Count; ++k) {
        double x = 0.0, y = 0.0;
        Get_Arc_Point(line, k * line.size.step, &x, &y);
        double& v = line.size.vector[static_cast<std::size_t>(k)];
        // The vector keeps its own value where the grid is coarser, so a line used by several
        // areas collects the smallest size of them.
        v = std::min(v, Get_Net_Size(grid, x, y));
    }
}

void Imprint_Point_to_Line(DMATRIX& grid, const POINT& p, const LINE& line)
{
    For_Each_Segment(line, [&](double x1, double y1, double x2, double y2, int k) {
        Imprint_Point_to_Segment(grid, p, x1, y1, x2, y2, k);
    });
}

void Imprint_Point_to_Point(DMATRIX& grid, const POINT& p, const POINT& q)
{
    const double half = 0.5 * std::hypot(p.x - q.x, p.y - q.y);
    Imprint_Net_Size(grid, p.x, p.y, half);
    Imprint_Net_Size(grid, q.x, q.y, half);
}

void Imprint_Line_Sizes(AREA& area)
{
    // The size vectors must be filled before this pass. A line already lowered through another
    // area carries those sizes into this grid.
    For_Each_Area_Line(area, true, [&](LINE& line, int, bool) { Imprint_Line_Size(area.grid, line); });
}

void Imprint_Thickness(AREA& area)
{
    For_Each_Area_Line(area, true, [&](LINE& line, int direction, bool inner) {
        for (int k = First_Ray_Sample; k <= Last_Ray_Sample; ++k) {
            double x = 0.0, y = 0.0, nx = 0.0, ny = 0.0;
            Get_Arc_Point(line, k * line.size.step, &x, &y);
            Get_Line_Normal(line, x, y, &nx, &ny);
            // The normal points to the left of the line, so it is turned round where the contour
            // runs against the line and the area lies on the other side.
            if (direction == Against_Line) {
                nx = -nx;
                ny = -ny;
            }
            Imprint_Ray(area, line, x, y, nx, ny);
            // An inner line has the area on both sides and needs a second ray the opposite way.
            if (inner) {
                Imprint_Ray(area, line, x, y, -nx, -ny);
            }
        }
    });
}

void Imprint_Vertex_Line_Distances(AREA& area)
{
    For_Each_Area_Line(area, true, [&](LINE& line, int, bool) {
        for (const POINT* p : {line.start, line.end}) {
            For_Each_Area_Line(area, true, [&](LINE& other, int, bool) {
                // Lines that meet in p are at distance 0 from it and would force the minimum size
                // around every vertex. Points are compared by address, not by coordinates.
                if (other.start != p && other.end != p) {
                    Imprint_Point_to_Line(area.grid, *p, other);
                }
            });
        }
    });
}

void Imprint_Vertex_Distances(AREA& area)
{
    For_Each_Area_Line(area, true, [&](LINE& line, int, bool) {
        for (const POINT* p : {line.start, line.end}) {
            For_Each_Area_Line(area, true, [&](LINE& other, int, bool) {
                for (const POINT* q : {other.start, other.end}) {
                    // Each pair turns up in both orders and once per adjoining line, which only
                    // repeats the same minimum.
                    if (q != p) {
                        Imprint_Point_to_Point(area.grid, *p, *q);
                    }
                }
            });
        }
    });
}

void Grade_Size_Grid(AREA& area)
{
    DMATRIX& g = area.grid;
    // The largest rise allowed between neighbouring nodes. With dx = 10 it is 2, and a row 25, 25,
    // 5, 25 becomes 9, 7, 5, 7 after the forward and backward sweeps.
    const double bx = Net_Size_Gradient * g.dx, by = Net_Size_Gradient * g.dy;
    for (int j = 0; j < g.ny; ++j) {
        for (int i = 1; i < g.nx; ++i) {
            Grid_Value(g, i, j) = std::min(Grid_Value(g, i, j), Grid_Value(g, i - 1, j) + bx);
        }
        for (int i = g.nx - 1; i >= 1; --i) {
            Grid_Value(g, i - 1, j) = std::min(Grid_Value(g, i - 1, j), Grid_Value(g, i, j) + bx);
        }
    }
    // The columns start from the finished rows, so a small size also spreads diagonally, with the
    // x and y distances added. One round is enough, since the column sweeps keep the limit along
    // the rows. All imprints must be done before this pass.
    for (int i = 0; i < g.nx; ++i) {
        for (int j = 1; j < g.ny; ++j) {
            Grid_Value(g, i, j) = std::min(Grid_Value(g, i, j), Grid_Value(g, i, j - 1) + by);
        }
        for (int j = g.ny - 1; j >= 1; --j) {
            Grid_Value(g, i, j - 1) = std::min(Grid_Value(g, i, j - 1), Grid_Value(g, i, j) + by);
        }
    }
}

void Update_Line_Size_Vectors(AREA& area)
{
    // Runs after the grading, so that the lines receive the smoothed sizes.
    For_Each_Area_Line(area, true, [&](LINE& line, int, bool) { Update_Line_Size_Vector(area.grid, line); });
}

} // namespace mesh
