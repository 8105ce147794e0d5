#include "geometry/polygon_offset.h"

#include "geometry/points.h"
#include "geometry/section_values.h"
#include "geometry/tolerances.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

/// Shifted edges meet only when the outline does not turn back on itself: 1 + cos(turn) must stay above this
/// (a turn within about 0.1 degrees of a reversal is refused).
constexpr double Least_Mitre_Denominator = 0.000001;

bool Same_Point(std::span<const double> x, std::span<const double> y, int i, int j)
{
    return std::fabs(x[i] - x[j]) <= Geometry_Tolerance && std::fabs(y[i] - y[j]) <= Geometry_Tolerance;
}

/// The outline with repeated points collapsed: the points that stand for the corners, and for every point the corner
/// it belongs to.
struct CORNERS
{
    std::vector<int> Point; ///< point index of each corner, in order
    std::vector<int> Owner; ///< corner of each point
};

/// Empty when all points coincide. Starts at the first point that differs from the last, so that repeats of the last
/// point at the start of the arrays join the last corner.
CORNERS Collect_Corners(std::span<const double> x, std::span<const double> y, int n)
{
    CORNERS corners;
    int first = 0;
    while (first < n && Same_Point(x, y, first, n - 1)) {
        ++first;
    }
    if (first == n) {
        return corners;
    }
    corners.Owner.assign(n, 0);
    for (int step = 0; step < n; ++step) {
        const int i = (first + step) % n;
        if (corners.Point.empty() || !Same_Point(x, y, i, corners.Point.back())) {
            corners.Point.push_back(i);
        }
        corners.Owner[i] = static_cast<int>(corners.Point.size()) - 1;
    }
    return corners;
}

/// The outward unit normal of the edge from a to b; sigma is -1 for a counter-clockwise outline, +1 for clockwise.
POINT_2D Outward_Normal(POINT_2D a, POINT_2D b, double sigma)
{
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double length = std::hypot(dx, dy);
    return {-sigma * dy / length, sigma * dx / length};
}

/// One edge of the outline as a line: a point on it, its unit direction and its outward normal.
struct EDGE_LINE
{
    POINT_2D Start;
    POINT_2D End;
    POINT_2D Direction;
    POINT_2D Normal;
};

double Dot(POINT_2D a, POINT_2D b)
{
    return a.X * b.X + a.Y * b.Y;
}

double Cross(POINT_2D a, POINT_2D b)
{
    return a.X * b.Y - a.Y * b.X;
}

/// Where the lines of edges a and b cross once both are shifted by t along their outward normals: for edges that
/// met only after the edges between them vanished. Parallel lines of the same direction and place meet half way
/// between the end of a and the start of b; false for other parallel lines.
bool Meet(const EDGE_LINE& a, const EDGE_LINE& b, double t, POINT_2D& out)
{
    const POINT_2D pa{a.Start.X + t * a.Normal.X, a.Start.Y + t * a.Normal.Y};
    const POINT_2D pb{b.Start.X + t * b.Normal.X, b.Start.Y + t * b.Normal.Y};
    const double c = Cross(a.Direction, b.Direction);
    if (std::fabs(c) >= Least_Mitre_Denominator) {
        const double s = Cross({pb.X - pa.X, pb.Y - pa.Y}, b.Direction) / c;
        out = {pa.X + s * a.Direction.X, pa.Y + s * a.Direction.Y};
        return true;
    }
    const POINT_2D ea{a.End.X + t * a.Normal.X, a.End.Y + t * a.Normal.Y};
    const bool same_line = Dot(a.Direction, b.Direction) > 0.0 &&
                           std::fabs(Cross(a.Direction, {pb.X - pa.X, pb.Y - pa.Y})) <= Geometry_Tolerance;
    if (!same_line) {
        return false;
    }
    out = {0.5 * (ea.X + pb.X), 0.5 * (ea.Y + pb.Y)};
    return true;
}

/// The mitre of neighbouring edges; false where the outline turns back on itself.
bool Mitre(const EDGE_LINE& in, const EDGE_LINE& out, POINT_2D corner, double d, POINT_2D& moved)
{
    // X - V = a (n_in + n_out) with (X - V).n_in = (X - V).n_out = d.
    const double denominator = 1.0 + Dot(in.Normal, out.Normal);
    if (denominator < Least_Mitre_Denominator) {
        return false;
    }
    const double a = d / denominator;
    moved = {corner.X + a * (in.Normal.X + out.Normal.X), corner.Y + a * (in.Normal.Y + out.Normal.Y)};
    return true;
}

/// The offset by edge elimination. Shifting the edge lines by d and joining them at their mitres is exact as long as
/// every shifted edge keeps its direction. Where a corner is rounded with a radius below |d| (an arc inward, a fillet
/// outward) the short edges of the arc run backwards after the shift and their mitres cross into loops. Such an edge
/// has vanished at some offset below |d|: the edges are removed one at a time, the one that vanishes first, and
/// its neighbours are joined where their shifted lines cross, until no remaining edge runs backwards.
class EDGE_ELIMINATION
{
  public:
    EDGE_ELIMINATION(std::vector<EDGE_LINE> edges, double d)
        : edges_(std::move(edges)), next_(edges_.size()), previous_(edges_.size()), d_(d)
    {
        const int n = Count();
        for (int i = 0; i < n; ++i) {
            next_[i] = Next_Index(i, n);
            previous_[i] = Previous_Index(i, n);
        }
        live_ = n;
    }

    /// False when the outline vanishes or two edges left to meet are parallel.
    bool Run()
    {
        for (;;) {
            int earliest = -1;
            double earliest_share = 0.0;
            for (int i = 0; i < Count(); ++i) {
                if (next_[i] < 0) {
                    continue;
                }
                double share = 0.0;
                if (!Vanishing_Share(i, share)) {
                    return false;
                }
                if (share < 1.0 && (earliest < 0 || share < earliest_share)) {
                    earliest = i, earliest_share = share;
                }
            }
            if (earliest < 0) {
                return true;
            }
            Remove(earliest);
            if (live_ < 3) {
                return false;
            }
        }
    }

    /// The edge that is left at or after edge i, cyclically.
    int Live_from(int i) const
    {
        while (next_[i] < 0) {
            i = Next_Index(i, Count());
        }
        return i;
    }
    int Live_before(int i) const { return previous_[Live_from(i)]; }
    /// Where edges a and b (a before b) meet after the shift t: neighbours of the outline at their mitre.
    bool Join(int a, int b, double t, POINT_2D& out) const
    {
        if (Next_Index(a, Count()) == b) {
            return Mitre(edges_[a], edges_[b], edges_[b].Start, t, out);
        }
        return Meet(edges_[a], edges_[b], t, out);
    }

  private:
    int Count() const { return static_cast<int>(edges_.size()); }

    /// The share of d at which edge i shrinks to nothing between its neighbours; 1 or more when it survives.
    bool Vanishing_Share(int i, double& share) const
    {
        const EDGE_LINE& e = edges_[i];
        POINT_2D s0, e0, s1, e1;
        if (!Join(previous_[i], i, 0.0, s0) || !Join(i, next_[i], 0.0, e0) || !Join(previous_[i], i, d_, s1) ||
            !Join(i, next_[i], d_, e1)) {
            return false;
        }
        // The length along the edge's own direction is linear in the shift.
        const double length_0 = Dot({e0.X - s0.X, e0.Y - s0.Y}, e.Direction);
        const double length_1 = Dot({e1.X - s1.X, e1.Y - s1.Y}, e.Direction);
        if (length_1 >= 0.0) {
            share = 1.0;
        } else if (length_0 <= 0.0) {
            share = 0.0;
        } else {
            share = length_0 / (length_0 - length_1);
        }
        return true;
    }

    void Remove(int i)
    {
        next_[previous_[i]] = next_[i];
        previous_[next_[i]] = previous_[i];
        next_[i] = previous_[i] = -1;
        --live_;
    }

    std::vector<EDGE_LINE> edges_;
    std::vector<int> next_;
    std::vector<int> previous_;
    double d_;
    int live_ = 0;
};

} // namespace

int Offset_Polygon(std::span<double> x, std::span<double> y, double d)
{
    const int n = Count_Points(x, y);
    if (n < 1) {
        return 0;
    }
    const double area = Calc_Signed_Area(x, y);
    if (std::fabs(area) <= Geometry_Tolerance) {
        return 1;
    }
    const double sigma = area > 0.0 ? -1.0 : 1.0;
    const CORNERS corners = Collect_Corners(x, y, n);
    const int count = static_cast<int>(corners.Point.size());
    if (count < 3) {
        return 1;
    }
    // Edge c runs from corner c to corner c + 1.
    std::vector<EDGE_LINE> edges(count);
    for (int c = 0; c < count; ++c) {
        const POINT_2D a{x[corners.Point[c]], y[corners.Point[c]]};
        const POINT_2D b{x[corners.Point[Next_Index(c, count)]], y[corners.Point[Next_Index(c, count)]]};
        const double length = std::hypot(b.X - a.X, b.Y - a.Y);
        edges[c] = {a, b, {(b.X - a.X) / length, (b.Y - a.Y) / length}, Outward_Normal(a, b, sigma)};
    }
    std::vector<POINT_2D> moved(count);
    for (int c = 0; c < count; ++c) {
        if (!Mitre(edges[Previous_Index(c, count)], edges[c], edges[c].Start, d, moved[c])) {
            return 1; // the outline turns back on itself at corner c
        }
    }
    EDGE_ELIMINATION elimination(edges, d);
    if (!elimination.Run()) {
        return 1;
    }
    // Corner c joins the edge left before it and the edge left at or after it; where edges vanished, the corners
    // between them meet at one point.
    for (int c = 0; c < count; ++c) {
        const int after = elimination.Live_from(c);
        if (!elimination.Join(elimination.Live_before(c), after, d, moved[c])) {
            return 1;
        }
    }
    for (int i = 0; i < n; ++i) {
        x[i] = moved[corners.Owner[i]].X;
        y[i] = moved[corners.Owner[i]].Y;
    }
    return 0;
}
