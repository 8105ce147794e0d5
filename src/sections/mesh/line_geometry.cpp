// Points, normals, contour polygons and size vectors of the region's lines, and the mesh nodes along a line.

#include "sections/mesh/size_field.h"

#include <algorithm>
#include <cmath>

namespace mesh {

namespace {

/// More steps than any line needs (its sizes are at least Min_Imprinted_Size or half its length): a walk that
/// does not end within them has a broken size vector.
constexpr int Max_Line_Walk_Steps = 1000000;

// Adds the points of one line in walking order, leaving out the point where the contour enters it,
// because the line before has already added that one. An arc of 5 points walked against its
// direction gives the indices 3, 2, 1, 0.
void Append_Far_End(const LINE& line, int direction, EDGE& edge)
{
    if (line.circle == nullptr || line.circle->point_count < 2) {
        const POINT* p = direction == Along_Line ? line.end : line.start;
        edge.xpoly.push_back(p->x);
        edge.ypoly.push_back(p->y);
        return;
    }
    const CIRCLE& c = *line.circle;
    const int n = c.point_count;
    for (int k = 1; k < n; ++k) {
        const auto i = static_cast<std::size_t>(direction == Along_Line ? k : n - 1 - k);
        edge.xpoly.push_back(c.x[i]);
        edge.ypoly.push_back(c.y[i]);
    }
}

} // namespace

// Rebuilds the polygon from scratch, so it may be called again for the same contour. Arcs enter as
// their chords, so the area and the box are those of the polygon, not of the true arcs.
void Calc_Edge_Polygon(EDGE& edge)
{
    edge.xpoly.clear();
    edge.ypoly.clear();
    for (std::size_t i = 0; i < edge.line.size(); ++i) {
        Append_Far_End(*edge.line[i], edge.swit[i], edge);
    }
    // Sums the cross products of neighbouring points; the modulo closes the contour from the last
    // point to the first. A counter-clockwise unit square sums to 2 and gives the area 1, the same
    // square run clockwise gives -1.
    double twice_area = 0.0;
    const std::size_t n = edge.xpoly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        twice_area += edge.xpoly[i] * edge.ypoly[j] - edge.xpoly[j] * edge.ypoly[i];
    }
    edge.area = 0.5 * twice_area;
    // Without points there is no minimum to dereference, so the box of an empty contour keeps its
    // previous values.
    if (n > 0) {
        const auto [x_min, x_max] = std::minmax_element(edge.xpoly.begin(), edge.xpoly.end());
        const auto [y_min, y_max] = std::minmax_element(edge.ypoly.begin(), edge.ypoly.end());
        edge.x_min = *x_min;
        edge.x_max = *x_max;
        edge.y_min = *y_min;
        edge.y_max = *y_max;
    }
}

// Holes run clockwise and have negative areas, so adding them subtracts: an outer contour of 100
// with a hole of -4 leaves 96.
void Calc_Area_Polygons(AREA& area)
{
    Calc_Edge_Polygon(*area.outer);
    area.net_area = area.outer->area;
    for (EDGE& hole : area.holes) {
        Calc_Edge_Polygon(hole);
        area.net_area += hole.area;
    }
}

void Get_Arc_Point(const LINE& line, double d, double* x, double* y)
{
    d = std::clamp(d, 0.0, line.length);
    const POINT& a = *line.start;
    if (line.circle == nullptr) {
        const POINT& b = *line.end;
        *x = a.x + (b.x - a.x) * d / line.length;
        *y = a.y + (b.y - a.y) * d / line.length;
        return;
    }
    const CIRCLE& c = *line.circle;
    // The arc length over the radius is the angle by which the vector from centre to start is
    // turned. With centre (0, 0), start (2, 0), radius 2 and d = π, the angle is π/2 and a
    // counter-clockwise arc gives (0, 2).
    const double angle = (c.clockwise ? -1.0 : 1.0) * d / c.radius;
    const double u = a.x - c.cx, v = a.y - c.cy;
    *x = c.cx + u * std::cos(angle) - v * std::sin(angle);
    *y = c.cy + u * std::sin(angle) + v * std::cos(angle);
}

// Gives the normal to the left of the direction from start to end: a line from (0, 0) to (4, 0)
// has (0, 1). The position matters only for arcs. Coinciding end points give (0, 0) instead of a
// division by zero.
void Get_Line_Normal(const LINE& line, double x, double y, double* nx, double* ny)
{
    if (line.circle != nullptr) {
        Get_Arc_Normal(*line.circle, x, y, nx, ny);
        return;
    }
    const double length = std::hypot(line.end->x - line.start->x, line.end->y - line.start->y);
    const double l = length > 0.0 ? length : 1.0;
    *nx = (line.start->y - line.end->y) / l;
    *ny = (line.end->x - line.start->x) / l;
}

// The result has length 1 only for a point at the radius from the centre, since it is divided by
// the radius and not normalised.
void Get_Arc_Normal(const CIRCLE& arc, double x, double y, double* nx, double* ny)
{
    // Walking clockwise about the centre, the left side faces away from it.
    const double sign = arc.clockwise ? 1.0 : -1.0;
    *nx = sign * (x - arc.cx) / arc.radius;
    *ny = sign * (y - arc.cy) / arc.radius;
}

// The 30 samples span 29 steps, so the last one lies at the line's end. A line of length 58 gets
// the step 2 and the size 29 everywhere; if nothing lowers that, the walk places a single node at
// its middle.
void Init_Line_Size_Vector(LINE& line)
{
    line.size.step = line.length / (DVECTOR::Count - 1);
    line.size.vector.assign(DVECTOR::Count, 0.5 * line.length);
}

double Get_Line_Size(const LINE& line, double d)
{
    const DVECTOR& v = line.size;
    if (v.vector.empty()) {
        return 0.5 * line.length;
    }
    const double f = v.step > 0.0 ? d / v.step : 0.0;
    // The index stops at Count - 2 so that sample i + 1 exists, and the clamped weight makes
    // distances beyond either end take the end sample. With step 2, d = 5 gives f = 2.5, the mean
    // of samples 2 and 3.
    const int i = std::clamp(static_cast<int>(f), 0, DVECTOR::Count - 2);
    const double w = std::clamp(f - i, 0.0, 1.0);
    return (1.0 - w) * v.vector[static_cast<std::size_t>(i)] + w * v.vector[static_cast<std::size_t>(i + 1)];
}

// Walks from the start in steps of the local size until the end is reached or passed, then scales
// the positions so that the last one falls on the end. The nodes of both end points must exist
// before the call.
void Discretise_Net_Line(LINE& line)
{
    const double length = line.length;
    // The midpoint rule: each step takes the size halfway along it.
    std::vector<double> positions = {0.0};
    while (positions.back() < length) {
        const double d = positions.back();
        const double step = Get_Line_Size(line, d + 0.5 * Get_Line_Size(line, d));
        // The negated comparison also catches a NaN size. The function returns before fixnode is
        // touched, and Net_Fatal ends the attempt.
        if (!(step > 0.0) || positions.size() > Max_Line_Walk_Steps) {
            Net_Fatal = 1;
            return;
        }
        positions.push_back(d + step);
    }
    // End at the position nearer to the line's end, then stretch the walk onto the whole length.
    const std::size_t e = positions.size() - 1;
    // With length 10 and positions 0, 4, 8, 12 both candidates are 2 away; the tie goes to the
    // shorter walk, and the scale 10 / 8 puts the nodes at 5 and 10. A walk of one step keeps its
    // end, as position 0 would become the divisor.
    const bool keep_e = length - positions[e - 1] > positions[e] - length;
    const std::size_t last = keep_e || e == 1 ? e : e - 1;
    const double scale = length / positions[last];
    line.fixnode.clear();
    line.fixnode.push_back({line.start->node_number, 0.0, line.start->node});
    for (std::size_t k = 1; k < last; ++k) {
        NODE* node = New_Net_Node();
        node->number = Net_Node_Counter++;
        // The link to the line makes the node not free, which keeps it out of the passes that move
        // or remove nodes.
        node->line = &line;
        const double d = positions[k] * scale;
        Get_Arc_Point(line, d, &node->x, &node->y);
        line.fixnode.push_back({node->number, d, node});
    }
    line.fixnode.push_back({line.end->node_number, length, line.end->node});
}

} // namespace mesh
