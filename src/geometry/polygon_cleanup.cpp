/*
 * Filters polygon vertices in place and counts where a polyline crosses itself. The two removal
 * routines first judge every vertex against the untouched input and only then compact the arrays
 * in one shared step, so dropping one vertex has no influence on the test of the next. The
 * crossing count only reads its arrays.
 */
#include "geometry/polygon_cleanup.h"

#include "geometry/decimal_compare.h"
#include "geometry/points.h"
#include "geometry/slope_form.h"

#include <vector>

namespace {

/// Moves the kept points to the front; answers their number (0 leaves the arrays as they are).
int Keep_Points(std::span<double> x, std::span<double> y, const std::vector<bool>& keep)
{
    std::vector<double> kept_x;
    std::vector<double> kept_y;
    for (std::size_t i = 0; i < keep.size(); ++i) {
        if (keep[i]) {
            kept_x.push_back(x[i]);
            kept_y.push_back(y[i]);
        }
    }
    // With nothing kept this loop does not run, which leaves the arrays as they were. Entries
    // beyond the returned number keep their old values, so callers must go by that number.
    for (std::size_t i = 0; i < kept_x.size(); ++i) {
        x[i] = kept_x[i];
        y[i] = kept_y[i];
    }
    return static_cast<int>(kept_x.size());
}

} // namespace

int Remove_Right_Turn_Vertices(std::span<double> x, std::span<double> y)
{
    const int n = Count_Points(x, y);
    std::vector<bool> keep(n);
    for (int i = 0; i < n; ++i) {
        const int p = Previous_Index(i, n);
        const int q = Next_Index(i, n);
        // Cross product of the incoming and the outgoing edge: at (1, 0) between (0, 0) and (1, 1)
        // it is 1 * 1 - 0 * 0 = 1, a left turn. A repeated point gives 0 and stays.
        const double turn = (x[i] - x[p]) * (y[q] - y[i]) - (y[i] - y[p]) * (x[q] - x[i]);
        keep[i] = turn >= 0.0;
    }
    return Keep_Points(x, y, keep);
}

int Remove_Repeated_Points(std::span<double> x, std::span<double> y)
{
    const int n = Count_Points(x, y);
    std::vector<bool> keep(n);
    for (int i = 0; i < n; ++i) {
        const int q = Next_Index(i, n);
        // Of a run of equal points the last survives: A, A, B gives drop, keep, keep. A single
        // point is its own successor and is dropped.
        keep[i] = !Same_Point_at_Decimals(x[i], y[i], x[q], y[q], Segment_Decimals);
    }
    return Keep_Points(x, y, keep);
}

int Count_Segment_Crossings(std::span<const double> x, std::span<const double> y, bool closed)
{
    const int n = Count_Points(x, y);
    const int segments = Count_Polyline_Segments(n, closed);
    int crossings = 0;
    for (int i = 0; i < segments; ++i) {
        const int i_end = Next_Index(i, n);
        for (int j = i + 1; j < segments; ++j) {
            const int j_end = Next_Index(j, n);
            double cx = 0.0;
            double cy = 0.0;
            if (Intersect_Segments_by_Slope(x[i], y[i], x[i_end], y[i_end], x[j], y[j], x[j_end], y[j_end], cx, cy) !=
                1) {
                continue;
            }
            // Both ends are tested because the closing segment meets segment 0 at its start, while
            // segment i + 1 meets segment i at its end.
            const bool at_end_of_first = Same_Point_at_Decimals(cx, cy, x[i], y[i], Segment_Decimals) ||
                                         Same_Point_at_Decimals(cx, cy, x[i_end], y[i_end], Segment_Decimals);
            if (!at_end_of_first) {
                ++crossings;
            }
        }
    }
    return crossings;
}
