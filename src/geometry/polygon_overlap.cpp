/*
 * Measures how two outlines lie to each other: the length of one inside the other, their common
 * area and extent, and the least distance between them. Length and area rest on the same inside
 * test, which takes points on the outline as inside. The area is sampled at the cell centres of a
 * grid over the common bounding box, so it is an approximation whose step grows with that box. The
 * distance uses no inside test and works on points against segments.
 */
#include "geometry/polygon_overlap.h"

#include "geometry/distances.h"
#include "geometry/polygon_location.h"
#include "geometry/polygon_shapes.h"
#include "geometry/polyline_crossings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

/// Grid of the overlap sampling: cells across the shorter side of the box, and at most along the longer one.
constexpr double Grid_Cells_Across = 100.0;
// The cap bounds the work for slender boxes: a box of 10 by 1 would call for 1000 columns and gets
// 200, so its cells are 0.05 by 0.01 instead of square.
constexpr double Grid_Cells_Most = 200.0;

bool Is_Inside(std::span<const double> x, std::span<const double> y, double px, double py)
{
    return Locate_Point_in_Polygon(x, y, px, py) != Outside_Polygon;
}

/// The length of the edge from s to e inside the polygon: cut at the crossings in their order along the edge, each
/// piece judged by its midpoint.
double Edge_Length_Inside(POINT_2D s, POINT_2D e, std::span<const double> x2, std::span<const double> y2)
{
    std::vector<double> cross_x;
    std::vector<double> cross_y;
    Collect_Polyline_Segment_Points(x2, y2, true, s.X, s.Y, e.X, e.Y, cross_x, cross_y);
    std::vector<POINT_2D> cuts{s};
    for (std::size_t i = 0; i < cross_x.size(); ++i) {
        cuts.push_back({cross_x[i], cross_y[i]});
    }
    // The crossings arrive in the order of the polygon's edges, so they are sorted by distance
    // from s. The start stays in front because sorting begins after it, and e is appended
    // afterwards; neighbouring cuts then bound one piece each.
    std::sort(cuts.begin() + 1, cuts.end(), [s](const POINT_2D& a, const POINT_2D& b) {
        return std::hypot(a.X - s.X, a.Y - s.Y) < std::hypot(b.X - s.X, b.Y - s.Y);
    });
    cuts.push_back(e);
    double length = 0.0;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const double piece = Calc_Point_Distance(cuts[i - 1].X, cuts[i - 1].Y, cuts[i].X, cuts[i].Y);
        // No crossing lies within a piece, so its midpoint speaks for all of it. An edge from x =
        // 0 to 10 through a square reaching from 2 to 6 has the midpoints 1, 4 and 8; only 4 is
        // inside, and the length is 4. Pieces of zero length, as from a crossing listed twice, are
        // skipped.
        if (piece > 0.0 && Is_Inside(x2, y2, (cuts[i - 1].X + cuts[i].X) / 2.0, (cuts[i - 1].Y + cuts[i].Y) / 2.0)) {
            length += piece;
        }
    }
    return length;
}

/// The least distance of the points of one outline from the segments of the other.
double Min_Point_to_Segments(std::span<const POINT_2D> points, std::span<const POINT_2D> outline, bool closed)
{
    const int n = static_cast<int>(outline.size());
    // A closed outline of one point has one segment of zero length: the point itself.
    const int segments = closed ? n : n - 1;
    // Remains the answer when there are no points or no segments, as with an open outline of one
    // point, so that the other direction decides the minimum in the caller.
    double least = std::numeric_limits<double>::max();
    for (const POINT_2D& p : points) {
        for (int j = 0; j < segments; ++j) {
            const POINT_2D& a = outline[j];
            const POINT_2D& b = outline[Next_Index(j, n)];
            least = std::min(least, Calc_Point_Segment_Distance_Clamped(p.X, p.Y, a.X, a.Y, b.X, b.Y));
        }
    }
    return least;
}

std::vector<POINT_2D> Pack_Points(std::span<const double> x, std::span<const double> y)
{
    const int n = Count_Points(x, y);
    std::vector<POINT_2D> points(n);
    for (int i = 0; i < n; ++i) {
        points[i] = {x[i], y[i]};
    }
    return points;
}

} // namespace

// Outline 1 is taken as closed: the first pass handles the edge from its last point to its first.
// The result is not symmetric, since only edges of outline 1 are measured.
double Calc_Outline_Length_inside_Polygon(std::span<const double> x1, std::span<const double> y1,
                                          std::span<const double> x2, std::span<const double> y2)
{
    const int n = Count_Points(x1, y1);
    double length = 0.0;
    for (int i = 0; i < n; ++i) {
        const int previous = Previous_Index(i, n);
        length += Edge_Length_Inside({x1[previous], y1[previous]}, {x1[i], y1[i]}, x2, y2);
    }
    return length;
}

int Calc_Polygon_Overlap_by_Grid(std::span<const double> x1, std::span<const double> y1, std::span<const double> x2,
                                 std::span<const double> y2, double& area, double& width, double& height)
{
    area = 0.0;
    // Width and height keep this mark whenever the answer is 0, so they are meaningful only with
    // the answer 1.
    width = height = -No_Value;
    double xmin1 = 0, ymin1 = 0, xmax1 = 0, ymax1 = 0;
    double xmin2 = 0, ymin2 = 0, xmax2 = 0, ymax2 = 0;
    Calc_Bounding_Box(x1, y1, xmin1, ymin1, xmax1, ymax1);
    Calc_Bounding_Box(x2, y2, xmin2, ymin2, xmax2, ymax2);
    if (Count_Points(x1, y1) < 1 || Count_Points(x2, y2) < 1) {
        return 0;
    }
    const double xmin = std::min(xmin1, xmin2);
    const double ymin = std::min(ymin1, ymin2);
    const double box_w = std::max(xmax1, xmax2) - xmin;
    const double box_h = std::max(ymax1, ymax2) - ymin;
    // The shorter side gets 100 cells and the longer one proportionally more. A box of 3 by 2 has
    // 100 rows and 150 columns, with cells of 0.02 by 0.02.
    const double rows =
        box_w > box_h ? Grid_Cells_Across : std::min(Grid_Cells_Most, std::trunc(Grid_Cells_Across * box_h / box_w));
    const double columns =
        box_w > box_h ? std::min(Grid_Cells_Most, std::trunc(Grid_Cells_Across * box_w / box_h)) : Grid_Cells_Across;
    if (!(rows >= 1.0) || !(columns >= 1.0)) {
        return 0;
    }
    const double cell_w = box_w / columns;
    const double cell_h = box_h / rows;
    double low_x = No_Value, low_y = No_Value, high_x = -No_Value, high_y = -No_Value;
    for (int i = 0; i < static_cast<int>(rows); ++i) {
        const double cy = ymin + cell_h / 2.0 + i * cell_h;
        for (int j = 0; j < static_cast<int>(columns); ++j) {
            const double cx = xmin + cell_w / 2.0 + j * cell_w;
            // A cell counts whole or not at all, by its centre. In a box of 1 by 1 a cell has the
            // area 0.0001, so 2500 hits give 0.25.
            if (Is_Inside(x1, y1, cx, cy) && Is_Inside(x2, y2, cx, cy)) {
                area += cell_w * cell_h;
                low_x = std::min(low_x, cx);
                high_x = std::max(high_x, cx);
                low_y = std::min(low_y, cy);
                high_y = std::max(high_y, cy);
            }
        }
    }
    if (area > 0.0) {
        // The extent runs between the centres of the outermost cells hit: 50 adjoining columns of
        // width 0.01 give 0.49, and a single column gives 0.
        width = high_x - low_x;
        height = high_y - low_y;
    }
    return area > 0.0 ? 1 : 0;
}

double Calc_Polygon_Overlap_Area(std::span<const double> x1, std::span<const double> y1, std::span<const double> x2,
                                 std::span<const double> y2)
{
    double area = 0.0;
    double width = 0.0;
    double height = 0.0;
    // The condition is evaluated first, so area is already filled when it is read.
    return Calc_Polygon_Overlap_by_Grid(x1, y1, x2, y2, area, width, height) == 1 ? area : 0.0;
}

double Calc_Min_Outline_Distance(std::span<const double> x1, std::span<const double> y1, bool closed1,
                                 std::span<const double> x2, std::span<const double> y2, bool closed2)
{
    const std::vector<POINT_2D> points1 = Pack_Points(x1, y1);
    const std::vector<POINT_2D> points2 = Pack_Points(x2, y2);
    return Calc_Min_Distance_of_Point_Lists(points1, closed1, points2, closed2);
}

double Calc_Min_Distance_of_Point_Lists(std::span<const POINT_2D> points1, bool closed1,
                                        std::span<const POINT_2D> points2, bool closed2)
{
    // Between two segments that do not cross, the least distance is reached at an end point of one
    // of them. It may belong to either outline, so the points of each are measured against the
    // segments of the other.
    return std::min(Min_Point_to_Segments(points1, points2, closed2), Min_Point_to_Segments(points2, points1, closed1));
}
