/*
 * Finds where outlines meet lines, segments or other outlines, and cuts a polygon along a line.
 * Two walkers go through the segments in order and hand each crossing to a sink, which stores it
 * and answers whether it wants more; growing vectors and fixed arrays thus share the same search.
 * Crossings of two polylines come from one segment search per segment of the first. The polygon
 * cut runs its own loop, because it has to interleave kept vertices with crossings.
 */
#include "geometry/polyline_crossings.h"

#include "base/rounding.h"
#include "geometry/decimal_compare.h"
#include "geometry/directions.h"
#include "geometry/points.h"
#include "geometry/slope_form.h"

#include <array>
#include <cmath>

namespace {

/// Repeat test of Collect_Polyline_Line_Points.
constexpr int Line_Repeat_Decimals = 6;

/// Side test of Clip_Polygon_by_Line.
constexpr int Side_Decimals = 4;

/// The end points of segment k (from point k to point k + 1, the closing one back to point 0).
struct SEGMENT
{
    // Index 0 is the start and index 1 the end, the pair form in which Intersect_Line_with_Segment
    // is given a segment.
    std::array<double, 2> X;
    std::array<double, 2> Y;
};

SEGMENT Get_Segment(std::span<const double> x, std::span<const double> y, int n, int k)
{
    const int next = Next_Index(k, n);
    return {{x[k], x[next]}, {y[k], y[next]}};
}

/// Collects the line crossings into a sink; stops when the sink says it is full.
template <typename SINK>
void Walk_Line_Crossings(std::span<const double> x, std::span<const double> y, bool closed,
                         std::span<const double, 2> line_x, std::span<const double, 2> line_y, int decimals,
                         SINK&& sink)
{
    const int n = Count_Points(x, y);
    const int segments = Count_Polyline_Segments(n, closed);
    // A separate flag, since (0, 0) can itself be a crossing and so cannot mark "none yet".
    bool have_last = false;
    double last_x = 0.0;
    double last_y = 0.0;
    for (int k = 0; k < segments; ++k) {
        const SEGMENT s = Get_Segment(x, y, n, k);
        double px = 0.0;
        double py = 0.0;
        if (Intersect_Line_with_Segment(px, py, line_x, line_y, s.X, s.Y) != Line_Crosses_Segment) {
            continue;
        }
        // A line through a shared vertex meets both adjoining segments, and the second hit is
        // dropped here. The comparison is with the last accepted point only, so equal points with
        // another one between them both stay.
        if (have_last && Same_Point_at_Decimals(px, py, last_x, last_y, decimals)) {
            continue;
        }
        have_last = true;
        last_x = px;
        last_y = py;
        if (!sink(px, py)) {
            return;
        }
    }
}

// Hands every crossing of the polyline with the segment (x1, y1)-(x2, y2) to the sink, until the
// sink answers false. Repeats are passed on, so a crossing at a shared vertex can arrive twice;
// removing them is left to the caller.
template <typename SINK>
void Walk_Segment_Crossings(std::span<const double> x, std::span<const double> y, bool closed, double x1, double y1,
                            double x2, double y2, SINK&& sink)
{
    const int n = Count_Points(x, y);
    const int segments = Count_Polyline_Segments(n, closed);
    for (int k = 0; k < segments; ++k) {
        const SEGMENT s = Get_Segment(x, y, n, k);
        double px = 0.0;
        double py = 0.0;
        if (Intersect_Segments_by_Slope(s.X[0], s.Y[0], s.X[1], s.Y[1], x1, y1, x2, y2, px, py) == 1 && !sink(px, py)) {
            return;
        }
    }
}

/// A sink into a fixed caller array; full at its capacity.
struct FIXED_SINK
{
    std::span<double, Fixed_Crossing_Capacity> X;
    std::span<double, Fixed_Crossing_Capacity> Y;
    int Count = 0;

    // Stores first and tests afterwards: the tenth point goes to index 9, Count becomes 10 and the
    // answer is false. The walker must not call again after that, as the next write would lie past
    // the end.
    bool operator()(double px, double py)
    {
        X[Count] = px;
        Y[Count] = py;
        ++Count;
        return Count < static_cast<int>(Fixed_Crossing_Capacity);
    }
};

} // namespace

int Collect_Polyline_Line_Points(std::span<const double> x, std::span<const double> y, bool closed,
                                 std::span<const double, 2> line_x, std::span<const double, 2> line_y,
                                 std::vector<double>& out_x, std::vector<double>& out_y)
{
    out_x.clear();
    out_y.clear();
    Walk_Line_Crossings(x, y, closed, line_x, line_y, Line_Repeat_Decimals, [&](double px, double py) {
        out_x.push_back(px);
        out_y.push_back(py);
        return true;
    });
    return static_cast<int>(out_x.size());
}

int Collect_Polyline_Line_Points_Fixed(std::span<const double> x, std::span<const double> y, bool closed,
                                       std::span<const double, 2> line_x, std::span<const double, 2> line_y,
                                       std::span<double, Fixed_Crossing_Capacity> out_x,
                                       std::span<double, Fixed_Crossing_Capacity> out_y)
{
    FIXED_SINK sink{out_x, out_y};
    // The sink is passed as an lvalue and so bound by reference; Count is read from this same
    // object afterwards. A count equal to the capacity means that the walk stopped there, and
    // further crossings may exist.
    Walk_Line_Crossings(x, y, closed, line_x, line_y, Segment_Decimals, sink);
    return sink.Count;
}

int Collect_Polyline_Segment_Points(std::span<const double> x, std::span<const double> y, bool closed, double x1,
                                    double y1, double x2, double y2, std::vector<double>& out_x,
                                    std::vector<double>& out_y)
{
    out_x.clear();
    out_y.clear();
    Walk_Segment_Crossings(x, y, closed, x1, y1, x2, y2, [&](double px, double py) {
        out_x.push_back(px);
        out_y.push_back(py);
        return true;
    });
    // A crossing at point 0 is found by the first segment and again by the closing one. The size
    // test keeps a single crossing from being compared with itself and removed.
    if (closed && out_x.size() >= 2 && out_x.back() == out_x.front() && out_y.back() == out_y.front()) {
        out_x.pop_back();
        out_y.pop_back();
    }
    return static_cast<int>(out_x.size());
}

int Collect_Polyline_Segment_Points_Fixed(std::span<const double> x, std::span<const double> y, bool closed, double x1,
                                          double y1, double x2, double y2,
                                          std::span<double, Fixed_Crossing_Capacity> out_x,
                                          std::span<double, Fixed_Crossing_Capacity> out_y)
{
    FIXED_SINK sink{out_x, out_y};
    Walk_Segment_Crossings(x, y, closed, x1, y1, x2, y2, sink);
    return sink.Count;
}

int Collect_Polyline_Crossings(std::span<const double> x1, std::span<const double> y1, bool closed1,
                               std::span<const double> x2, std::span<const double> y2, bool closed2,
                               std::vector<double>& out_x, std::vector<double>& out_y)
{
    out_x.clear();
    out_y.clear();
    const int n = Count_Points(x1, y1);
    const int segments = Count_Polyline_Segments(n, closed1);
    std::vector<double> list_x;
    std::vector<double> list_y;
    for (int k = 0; k < segments; ++k) {
        const SEGMENT s = Get_Segment(x1, y1, n, k);
        // Clears and refills both lists on each pass. Their order follows the segments of polyline
        // 2, not the position along s.
        Collect_Polyline_Segment_Points(x2, y2, closed2, s.X[0], s.Y[0], s.X[1], s.Y[1], list_x, list_y);
        for (std::size_t i = 0; i < list_x.size(); ++i) {
            // Only the first point of a new list can repeat the end of the previous one, as when
            // polyline 2 passes through the vertex shared by segments k and k + 1. Later points of
            // the list are added untested.
            const bool repeats_last =
                i == 0 && !out_x.empty() && list_x[0] == out_x.back() && list_y[0] == out_y.back();
            if (!repeats_last) {
                out_x.push_back(list_x[i]);
                out_y.push_back(list_y[i]);
            }
        }
    }
    return static_cast<int>(out_x.size());
}

int Clip_Polygon_by_Line(std::span<const double> x, std::span<const double> y, std::span<const double, 2> line_x,
                         std::span<const double, 2> line_y, int& count, std::vector<double>& out_x,
                         std::vector<double>& out_y)
{
    // The outputs are cleared before the input is read, so they must not be the vectors that x and
    // y view; successive cuts need a second pair.
    out_x.clear();
    out_y.clear();
    const int n = Count_Points(x, y);
    const double a = Calc_Line_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
    const double c = std::cos(a);
    const double s = std::sin(a);
    bool crossed = false;
    for (int i = 0; i < n; ++i) {
        // The signed distance of the vertex from the line, positive on the left. For a line from
        // (0, 0) to (10, 0) it is simply y[i].
        const double left = (y[i] - line_y[0]) * c + (line_x[0] - x[i]) * s;
        if (Round_to_Decimals(left, Side_Decimals) > 0.0) {
            out_x.push_back(x[i]);
            out_y.push_back(y[i]);
        }
        // Vertex i comes before the crossing on the edge that leaves it, which keeps outline
        // order. The square (0,0), (4,0), (4,4), (0,4) cut by (0,2) -> (4,2) gives (4,2), (4,4),
        // (0,4), (0,2).
        const SEGMENT edge = Get_Segment(x, y, n, i);
        double px = 0.0;
        double py = 0.0;
        if (Intersect_Line_with_Segment(px, py, line_x, line_y, edge.X, edge.Y) == Line_Crosses_Segment) {
            out_x.push_back(px);
            out_y.push_back(py);
            crossed = true;
        }
    }
    count = static_cast<int>(out_x.size());
    // With the answer 0, count tells the cases apart: n for a polygon wholly on the left, 0 for
    // one on the right.
    return crossed ? 1 : 0;
}
