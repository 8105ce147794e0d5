// The outline polygon set: loops handed in, the circle, polygons with their holes, areas and the getters.

#include "sections/profiles/outline_polygons.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

namespace outline {

// The one set that the functions here fill and read. Given loops pass through it in a fixed order:
// Begin_Outline_Input sizes the lists, Next_Outline_Loop opens a loop, Add_Outline_Point collects
// into its work list, End_Outline_Loop turns that list into a closed loop with a signed area, and
// Finish_Outline_Input groups the loops into polygons. The getters find nothing before that last
// step, because they go through the polygons. The circle skips these steps and stores its loop and
// polygon directly.
OUTLINE_POLYGON_SET Outline_Polygon_Set;

namespace {

constexpr double Half_Disc_Tolerance = 1.0e-4; ///< relative difference of chord and twice the sagitta
// Compared with the square of the chord, so chords shorter than 1.0e-4 count as having no segment.
constexpr double Min_Squared_Chord = 1.0e-8;
constexpr double Point_Grid = 1000.0; ///< the point test works on a grid of 1/1000 unit
constexpr double Chords_per_Degree = 1.0 / 15.0;
constexpr double Finer_Chords_per_Degree = 1.0 / 6.0;
constexpr int Min_Loop_Points = 3;     ///< distinct points of a straight-edged loop that encloses an area
constexpr int Min_Arc_Loop_Points = 2; ///< with an arc edge two points do
constexpr int Circle_Points = 24;
constexpr int Finer_Circle_Points = 60;

OUTLINE_POLYGON_SET& Set()
{
    return Outline_Polygon_Set;
}

// Resolves loop n of polygon i, 0 being the outer one, through the polygon's index list. The
// pointer refers into the set and holds only until the loops are rebuilt or freed.
const OUTLINE_LOOP* Find_Loop(int i, int n)
{
    const auto& set = Set();
    if (i < 0 || i >= int(set.polygons.size()))
        return nullptr;
    const OUTLINE_POLYGON& polygon = set.polygons[i];
    if (n < 0 || n >= int(polygon.loops.size()))
        return nullptr;
    const int index = polygon.loops[n];
    if (index < 0 || index >= int(set.loops.size()))
        return nullptr;
    return &set.loops[index];
}

// Expects a closed, non-empty chain; an empty one would be indexed at -1. With five stored points,
// the new point 0 is the old point 4 and takes the negated arc of the old point 3.
std::vector<OUTLINE_POINT> Reversed_Loop(const std::vector<OUTLINE_POINT>& points)
{
    // Edge k runs from point k to k + 1; reversed it runs from the new point of k + 1 with the opposite arc.
    const int last = int(points.size()) - 1;
    std::vector<OUTLINE_POINT> reversed(points.rbegin(), points.rend());
    for (int j = 0; j < last; ++j)
        reversed[j].arc = -points[last - j - 1].arc;
    // The closing point must stay a full copy of the first, its arc included.
    reversed[last].arc = reversed[0].arc;
    return reversed;
}

/// Chords in place of the arc from a to b: n inner points on a circle slightly outside the arc, so that the chords
/// enclose about the arc's area.
void Append_Arc_Chords(std::vector<OUTLINE_POINT>& out, const OUTLINE_POINT& a, const OUTLINE_POINT& b, int mode)
{
    const double dy = b.y - a.y, dz = b.z - a.z, c = std::hypot(dy, dz);
    const double s = a.arc;
    // R carries the sign of the sagitta, so s - R leads from the chord's middle to the centre for
    // arcs on either side.
    const double R = (4.0 * s * s + c * c) / (8.0 * s);
    double phi = 2.0 * std::atan2(c / 2.0, R - s);
    // With a negative sagitta, R - s has the opposite sign and atan2 yields the rest of the full
    // circle, so the angle is taken from 2π.
    if (s < 0.0)
        phi = 2.0 * std::numbers::pi - phi;
    const double per_degree = mode == Mode_Finer_Arcs ? Finer_Chords_per_Degree : Chords_per_Degree;
    // An arc of 100 degrees gives int(6.67 + 1) = 7 inner points and 8 chords of 12.5 degrees; the
    // finer mode gives 17 points.
    const int n = std::max(1, int(phi * 180.0 / std::numbers::pi * per_degree + 1.0));
    const double step = phi / (n + 1);
    // Equal area needs the radius raised by the square root of step / sin(step); this is its
    // first-order form. The arc's end points stay where they are.
    const double radius = std::abs(R) * (1.0 + (step / std::sin(step) - 1.0) / 2.0);
    const double ny = -dz / c, nz = dy / c; // left normal
    const double cy = (a.y + b.y) / 2.0 + (s - R) * ny, cz = (a.z + b.z) / 2.0 + (s - R) * nz;
    const double start = std::atan2(a.z - cz, a.y - cy);
    const double sweep = s > 0.0 ? -step : step; // an arc on the left is walked clockwise about its centre
    for (int k = 1; k <= n; ++k) {
        const double angle = start + k * sweep;
        out.push_back({cy + radius * std::cos(angle), cz + radius * std::sin(angle), 0.0});
    }
}

std::vector<OUTLINE_POINT> Straightened_Loop(const std::vector<OUTLINE_POINT>& points, int mode)
{
    std::vector<OUTLINE_POINT> out;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        OUTLINE_POINT p = points[k];
        const double chord = std::hypot(points[k + 1].y - p.y, points[k + 1].z - p.z);
        const bool arc = p.arc != 0.0 && chord > 0.0;
        // Cleared only in the copy, because Append_Arc_Chords still reads the sagitta from the
        // original point.
        p.arc = 0.0;
        out.push_back(p);
        if (arc)
            Append_Arc_Chords(out, points[k], points[k + 1], mode);
    }
    if (!points.empty())
        out.push_back({points.back().y, points.back().z, 0.0});
    return out;
}

// Counts the edges whose ends differ, by exact comparison. Repeated neighbours, such as a closing
// point the caller supplied, add nothing; a point met again later counts again.
int Count_Distinct_Points(const std::vector<OUTLINE_POINT>& points)
{
    int count = 0;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        if (points[k].y != points[k + 1].y || points[k].z != points[k + 1].z)
            ++count;
    }
    return count;
}

} // namespace

double Circular_Segment_Area(double y1, double z1, double y2, double z2, double arc)
{
    const double c2 = (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
    if (c2 < Min_Squared_Chord || arc == 0.0 || !std::isfinite(arc))
        return 0.0;
    const double c = std::sqrt(c2), h = std::abs(arc);
    double area = 0.0;
    // Near a half disc the asin argument is close to 1, where the function is steepest, so the
    // area is taken directly from the sagitta.
    if (std::abs((c - 2.0 * h) / c) < Half_Disc_Tolerance) {
        area = std::numbers::pi / 2.0 * h * h;
    } else {
        const double R = (h * h + c2 / 4.0) / (2.0 * h);
        double theta = 2.0 * std::asin(std::min(1.0, c / (2.0 * R)));
        // A sagitta above half the chord means more than a half circle, which asin cannot tell.
        // Chord 2 gives R = 1.25 for sagitta 0.5 and for 2; the areas 0.699 and 4.210 add up to
        // the full disc.
        if (h > c / 2.0)
            theta = 2.0 * std::numbers::pi - theta;
        area = R * R * (theta - std::sin(theta)) / 2.0;
    }
    return arc > 0.0 ? -area : area;
}

// Sums the cross products of the chords and adds the segments. The two half-circle arcs of a
// quadratic circle have a chord area of 0, so the whole area comes from the segments.
double Calc_Outline_Loop_Area(const std::vector<OUTLINE_POINT>& points)
{
    double twice = 0.0, segments = 0.0;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const OUTLINE_POINT &p = points[k], &q = points[k + 1];
        twice += p.y * q.z - p.z * q.y;
        if (p.arc != 0.0)
            segments += Circular_Segment_Area(p.y, p.z, q.y, q.z, p.arc);
    }
    return twice / 2.0 + segments;
}

// Counts the edges crossed to the left of the point; an odd number means inside. Arc values are
// not read: each edge is tested as its chord.
int Point_in_Work_Polygon(const std::vector<OUTLINE_POINT>& loop, double y, double z)
{
    if (loop.empty() || !std::isfinite(y) || !std::isfinite(z))
        return 0;
    const auto grid = [](double v) { return double(std::trunc(Point_Grid * v)); };
    // Grid coordinates are whole numbers, so a line half a step higher never passes through a
    // vertex, and no crossing is counted twice there.
    const double Y = grid(y), Z = grid(z), height = Z + 0.5;
    int crossings = 0;
    for (std::size_t k = 0; k < loop.size(); ++k) {
        const OUTLINE_POINT& p = loop[k];
        const OUTLINE_POINT& q = loop[(k + 1) % loop.size()];
        const double y1 = grid(p.y), z1 = grid(p.z), y2 = grid(q.y), z2 = grid(q.z);
        if (std::abs(y1 - Y) <= 1.0 && std::abs(z1 - Z) <= 1.0)
            return 0;
        // Skips edges that do not cross the line, among them horizontal ones and the zero-length
        // edge from closing point to first. The division below therefore never has a zero divisor.
        if ((z1 < height) == (z2 < height))
            continue;
        if (y1 + (height - z1) * (y2 - y1) / (z2 - z1) < Y)
            ++crossings;
    }
    return crossings % 2;
}

void Free_Outline_Polygons()
{
    // The building mode survives the reset; everything else returns to its defaults.
    const int mode = Set().mode;
    Set() = OUTLINE_POLYGON_SET{};
    Set().mode = mode;
}

int Form_Outline_Polygons()
{
    auto& set = Set();
    set.polygons.clear();
    set.total_area = 0.0;
    // The outer loops are collected first, as a hole may come before its outer loop in the input.
    // Loops of area 0, such as those dropped at input, join no polygon.
    for (std::size_t i = 0; i < set.loops.size(); ++i) {
        if (set.loops[i].area > 0.0) {
            set.polygons.push_back({0, set.loops[i].area, {int(i)}});
            set.total_area += set.loops[i].area;
        }
    }
    for (OUTLINE_POLYGON& polygon : set.polygons) {
        const OUTLINE_LOOP& outer = set.loops[polygon.loops.front()];
        for (std::size_t i = 0; i < set.loops.size(); ++i) {
            const OUTLINE_LOOP& hole = set.loops[i];
            if (hole.area >= 0.0 || hole.points.empty())
                continue;
            // The hole's first point alone decides, and one at a vertex of the outer loop counts
            // as outside.
            if (Point_in_Work_Polygon(outer.points, hole.points.front().y, hole.points.front().z) == 0)
                continue;
            polygon.loops.push_back(int(i));
            ++polygon.hole_count;
            // The hole's area is negative, so adding it subtracts: 100 with a hole of -36 leaves
            // 64.
            polygon.area += hole.area;
            set.total_area += hole.area;
        }
    }
    set.work_lists.clear();
    return int(set.polygons.size());
}

void Update_Outline_Bounding_Box()
{
    auto& set = Set();
    // The first point replaces the stored limits, so an old box or the origin does not widen the
    // new one. Without points the box stays unchanged.
    bool first = true;
    for (const OUTLINE_LOOP& loop : set.loops) {
        for (const OUTLINE_POINT& p : loop.points) {
            if (first) {
                set.y_min = set.y_max = p.y;
                set.z_min = set.z_max = p.z;
                first = false;
            }
            set.y_min = std::min(set.y_min, p.y), set.y_max = std::max(set.y_max, p.y);
            set.z_min = std::min(set.z_min, p.z), set.z_max = std::max(set.z_max, p.z);
        }
    }
}

int Begin_Outline_Input(int loop_count, int mode)
{
    Free_Outline_Polygons();
    Set().mode = mode;
    if (loop_count < 1)
        return 0;
    try {
        // Both lists get the same length because loop i is built from work list i.
        Set().work_lists.resize(loop_count);
        Set().loops.resize(loop_count);
    } catch (const std::bad_alloc&) {
        Free_Outline_Polygons();
        return 0;
    }
    return 1;
}

void Next_Outline_Loop()
{
    auto& set = Set();
    // The counter stops one past the last loop, an index that the other input calls refuse. With
    // two loops it runs 1, -1, 2, -2, 3 and then stays at 3.
    if (std::abs(set.current_loop) <= int(set.work_lists.size()))
        set.current_loop = std::abs(set.current_loop) + 1;
}

void Add_Outline_Point(double y, double z, double arc)
{
    auto& set = Set();
    const int index = set.current_loop;
    if (index < 1 || index > int(set.work_lists.size()) || index > int(set.loops.size()))
        return;
    if (!std::isfinite(y) || !std::isfinite(z) || !std::isfinite(arc))
        return;
    set.work_lists[index - 1].push_back({y, z, arc});
}

void End_Outline_Loop(int orientation)
{
    auto& set = Set();
    const int index = set.current_loop;
    if (index < 1 || index > int(set.work_lists.size()) || index > int(set.loops.size()))
        return;
    // The negative index refuses further points until the next loop is opened, yet keeps the
    // position to count on from.
    set.current_loop = -index;
    OUTLINE_LOOP& loop = set.loops[index - 1];
    loop = OUTLINE_LOOP{};
    std::vector<OUTLINE_POINT> points = std::move(set.work_lists[index - 1]);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    set.work_lists[index - 1].clear();
    if (points.empty())
        return;
    // The copy closes the chain, so the arc given with the last point now has an edge to belong
    // to.
    points.push_back(points.front());
    const bool arcs = std::any_of(points.begin(), points.end(), [](const OUTLINE_POINT& p) { return p.arc != 0.0; });
    const int distinct = Count_Distinct_Points(points);
    if (distinct < (arcs ? Min_Arc_Loop_Points : Min_Loop_Points))
        return; // encloses no area: the loop stays empty and joins no polygon
    // Measured before the arcs become chords, so the stored area is that of the true arcs.
    double area = Calc_Outline_Loop_Area(points);
    if ((orientation > 0 && area < 0.0) || (orientation < 0 && area > 0.0)) {
        points = Reversed_Loop(points);
        area = -area;
    }
    if (set.mode != Mode_Quadratic) {
        points = Straightened_Loop(points, set.mode);
    }
    loop.points = std::move(points);
    loop.area = area;
    loop.edge_count = int(loop.points.size()) - 1;
}

int Finish_Outline_Input()
{
    Update_Outline_Bounding_Box();
    return Form_Outline_Polygons();
}

int Build_Circle_Outline_Polygon(double d, int mode)
{
    Free_Outline_Polygons();
    if (!(d > 0.0) || !std::isfinite(d))
        return 0;
    const double r = d / 2.0;
    OUTLINE_LOOP loop;
    if (mode == Mode_Quadratic) {
        // Negative sagittas put the arcs on the right of their edges, outside the
        // counter-clockwise loop, which makes two half circles of radius r.
        loop.points = {{r, 0.0, -r}, {-r, 0.0, -r}};
    } else {
        const int n = mode == Mode_Finer_Arcs ? Finer_Circle_Points : Circle_Points;
        for (int k = 0; k < n; ++k) {
            const double angle = 2.0 * std::numbers::pi * k / n;
            loop.points.push_back({r * std::cos(angle), r * std::sin(angle), 0.0});
        }
    }
    // Closes the loop: 24 chords are stored as 25 points.
    loop.points.push_back({r, 0.0, loop.points.front().arc});
    loop.edge_count = int(loop.points.size()) - 1;
    loop.area = std::numbers::pi / 4.0 * d * d; // the circle's, not the chords'
    auto& set = Set();
    set.loops.push_back(std::move(loop));
    set.polygons.push_back({0, set.loops.back().area, {0}});
    set.total_area = set.loops.back().area;
    set.y_min = set.z_min = -r;
    set.y_max = set.z_max = r;
    return 1;
}

int Get_Outline_Polygon_Count()
{
    return int(Set().polygons.size());
}

int Get_Outline_Loop_Count(int i)
{
    if (i < 0 || i >= Get_Outline_Polygon_Count())
        return 0;
    // The outer loop is not counted, so valid loop numbers run from 0 up to and including this
    // value.
    return Set().polygons[i].hole_count;
}

int Get_Outline_Point_Count(int i, int n)
{
    const OUTLINE_LOOP* loop = Find_Loop(i, n);
    return loop == nullptr ? 0 : loop->edge_count;
}

int Get_Outline_Point(int i, int n, int k, double* y, double* z, double* arc)
{
    const OUTLINE_LOOP* loop = Find_Loop(i, n);
    // k may equal the edge count, which gives the closing point.
    if (loop == nullptr || k < 0 || k > loop->edge_count || k >= int(loop->points.size()))
        return 0;
    const OUTLINE_POINT& p = loop->points[k];
    if (y != nullptr)
        *y = p.y;
    if (z != nullptr)
        *z = p.z;
    if (arc != nullptr)
        *arc = p.arc;
    return 1;
}

int Get_Outline_Loop_Start(int i, int n, double* y, double* z, double* arc)
{
    const OUTLINE_LOOP* loop = Find_Loop(i, n);
    if (loop == nullptr || loop->points.size() < 2)
        return 0;
    return Get_Outline_Point(i, n, 0, y, z, arc);
}

int Get_Outline_Bounding_Box(double* y_min, double* y_max, double* z_min, double* z_max)
{
    const auto& set = Set();
    // Tests the polygons, not the box, so loops still being entered give 0.
    if (set.polygons.empty())
        return 0;
    if (y_min != nullptr)
        *y_min = set.y_min;
    if (y_max != nullptr)
        *y_max = set.y_max;
    if (z_min != nullptr)
        *z_min = set.z_min;
    if (z_max != nullptr)
        *z_max = set.z_max;
    return 1;
}

} // namespace outline
