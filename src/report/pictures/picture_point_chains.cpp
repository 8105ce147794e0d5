// Dimension chains over point arrays.

#include "base/memory.h"
#include "exchange/ptr_array.h"
#include "geometry/point_transforms.h"
#include "report/pictures/picture_dimensions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Passed with the allocation and with each release of a point.
constexpr const char* Point_Tag = "dimension point";
// A factor of smaller magnitude counts as zero: a "cm" chain then draws nothing and yields 0.
constexpr double Smallest_Factor = 1e-5;
/// Neighbours closer than this along a chain get no dimension.
constexpr double Coinciding = 1e-5;

const DIMENSION_POINT& Point_of(const void* item)
{
    return *static_cast<const DIMENSION_POINT*>(item);
}

int Compare(double a, double b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

// The reference leads to the stored point itself, so assigning through it changes the chain. The
// index must lie below the count, as the pointer is used unchecked.
DIMENSION_POINT& Item(PTR_ARRAY& array, int i)
{
    return *static_cast<DIMENSION_POINT*>(Get_Ptr_Array_Item(array, i));
}

/// Releases every item and clears the array.
void Release_Points(PTR_ARRAY& array)
{
    // The array holds bare pointers, so the points have to be freed before the clearing drops
    // them.
    for (int i = 0; i < Get_Ptr_Array_Count(array); ++i)
        Free_Tagged(__FILE__, __LINE__, Point_Tag, Get_Ptr_Array_Item(array, i));
    Clear_Ptr_Array(array);
}

/// One dimension between two points in the chain's unit.
double Draw_in_Unit(const char* unit, const DIMENSION_POINT& a, const DIMENSION_POINT& b, double height, double factor,
                    int side)
{
    // The unit also decides which arguments count: "cm" uses factor and side, "mm" uses side but
    // not factor, and any other unit, null included, uses neither.
    if (unit && std::strcmp(unit, "cm") == 0) {
        return std::fabs(factor) < Smallest_Factor
                   ? 0.0
                   : Draw_OLI_Dimension_Scaled(side, a.x, a.y, b.x, b.y, height, factor);
    }
    if (unit && std::strcmp(unit, "mm") == 0)
        return Draw_OLI_Dimension(a.x, a.y, b.x, b.y, height, side);
    return Draw_OLI_Dimension_cm(a.x, a.y, b.x, b.y, height);
}

// An unknown sort value gives null, which the sorted chain takes as "keep the order in which the
// points were added".
PTR_ITEM_COMPARE Comparator_of(int sort)
{
    switch (sort) {
    case OLI_Chain_X_Descending:
        return Compare_Points_X_Descending;
    case OLI_Chain_X_Ascending:
        return Compare_Points_X_Ascending;
    case OLI_Chain_Y_Descending:
        return Compare_Points_Y_Descending;
    case OLI_Chain_Y_Ascending:
        return Compare_Points_Y_Ascending;
    default:
        return nullptr;
    }
}

/// Moves every point onto the line through (x0, y0) at the angle: in the line's frame each point
/// takes the local y of (x0, y0).
void Move_onto_Line(PTR_ARRAY& array, double x0, double y0, double angle)
{
    double line_x[1] = {x0}, line_y[1] = {y0};
    // The line's point and the chain points are turned about the same origin (0, 0), which makes
    // their local y values comparable. At 90 degrees through (2, 0), the point (3, 1) keeps its
    // position along the line and ends at (2, 1).
    Transform_Points_to_Local(line_x, line_y, 0.0, 0.0, angle, 1.0);
    for (int i = 0; i < Get_Ptr_Array_Count(array); ++i) {
        DIMENSION_POINT& p = Item(array, i);
        double x[1] = {p.x}, y[1] = {p.y};
        Transform_Points_to_Local(x, y, 0.0, 0.0, angle, 1.0);
        y[0] = line_y[0];
        Transform_Points_to_Global(x, y, 0.0, 0.0, angle, 1.0);
        p = {x[0], y[0]};
    }
}

// Draws one dimension per neighbouring pair, so n points give at most n - 1, and answers the
// largest value returned, never below 0.
double Draw_Chain(PTR_ARRAY& array, const char* unit, double height, double factor, int side, bool skip_coinciding)
{
    double largest = 0.0;
    for (int i = 0; i + 1 < Get_Ptr_Array_Count(array); ++i) {
        const DIMENSION_POINT& a = Item(array, i);
        const DIMENSION_POINT& b = Item(array, i + 1);
        // Both coordinates must agree to skip a pair. The later point still starts the next pair:
        // with x at 0, 0.000001 and 4 on one level, only the dimension from 0.000001 to 4 is
        // drawn.
        if (skip_coinciding && std::fabs(a.x - b.x) < Coinciding && std::fabs(a.y - b.y) < Coinciding)
            continue;
        largest = std::max(largest, Draw_in_Unit(unit, a, b, height, factor, side));
    }
    return largest;
}

} // namespace

int Add_Dimension_Point(PTR_ARRAY* array, double x, double y)
{
    if (!array)
        return 0;
    auto* point =
        static_cast<DIMENSION_POINT*>(Calloc_Tagged(__FILE__, __LINE__, Point_Tag, 1, sizeof(DIMENSION_POINT)));
    if (!point)
        return 0;
    *point = {x, y};
    // Inserting at the current count appends. From then on the array owns the point until a chain
    // function releases it; if the insertion fails, it is freed here, since nothing else refers to
    // it.
    if (!Insert_Ptr_Array_Item(*array, Get_Ptr_Array_Count(*array), point)) {
        Free_Tagged(__FILE__, __LINE__, Point_Tag, point);
        return 0;
    }
    return 1;
}

double Draw_OLI_Point_Chain_Dimension_Sorted(PTR_ARRAY* array, const char* unit, double x0, double y0, double angle,
                                             double height, double factor, int side, int sort)
{
    if (!array)
        return 0.0;
    double largest = 0.0;
    // Fewer than two points draw nothing, yet the release below still runs. Each call with an
    // array therefore empties it, and the points must be added again for another chain.
    if (Get_Ptr_Array_Count(*array) >= 2) {
        // Must precede the sort, since the move can change the order. On the 45 degree line
        // through the origin, (3, 0) moves to (1.5, 1.5) and (2, 4) to (3, 3), which reverses
        // their order in x.
        Move_onto_Line(*array, x0, y0, angle);
        if (PTR_ITEM_COMPARE compare = Comparator_of(sort))
            Sort_Ptr_Array(*array, compare);
        largest = Draw_Chain(*array, unit, height, factor, side, false);
    }
    Release_Points(*array);
    return largest;
}

// Empties the array just as the sorted form does.
double Draw_OLI_Point_Chain_Dimension(PTR_ARRAY* array, const char* unit, double x0, double y0, double angle,
                                      double height, double factor, int side)
{
    return Draw_OLI_Point_Chain_Dimension_Sorted(array, unit, x0, y0, angle, height, factor, side,
                                                 OLI_Chain_X_Ascending);
}

double Draw_OLI_Point_Chain_Dimension_Offset(PTR_ARRAY* array, const char* unit, int mode, double position,
                                             double height, double factor, int side)
{
    if (!array)
        return 0.0;
    // A mode outside these four draws nothing, but the points are released all the same.
    const bool horizontal = mode == OLI_Chain_Horizontal_Descending || mode == OLI_Chain_Horizontal_Ascending;
    const bool vertical = mode == OLI_Chain_Vertical_Descending || mode == OLI_Chain_Vertical_Ascending;
    double largest = 0.0;
    if ((horizontal || vertical) && Get_Ptr_Array_Count(*array) >= 2) {
        // Flattens the chain: a horizontal one gets a common y, a vertical one a common x.
        for (int i = 0; i < Get_Ptr_Array_Count(*array); ++i)
            (horizontal ? Item(*array, i).y : Item(*array, i).x) = position;
        // Sorts along the coordinate that was not overwritten. The last branch is reached only for
        // the ascending vertical mode, as the enclosing condition admits no other.
        const int sort = mode == OLI_Chain_Horizontal_Descending  ? OLI_Chain_X_Descending
                         : mode == OLI_Chain_Horizontal_Ascending ? OLI_Chain_X_Ascending
                         : mode == OLI_Chain_Vertical_Descending  ? OLI_Chain_Y_Descending
                                                                  : OLI_Chain_Y_Ascending;
        Sort_Ptr_Array(*array, Comparator_of(sort));
        // Flattening can make separate points coincide: with position 5 in a horizontal chain, (2,
        // 1) and (2, 7) both become (2, 5). Such pairs are skipped here.
        largest = Draw_Chain(*array, unit, height, factor, side, true);
    }
    Release_Points(*array);
    return largest;
}

int Compare_Points_X_Descending(const void* a, const void* b)
{
    // The swapped arguments turn the ascending comparison into a descending one.
    return Compare(Point_of(b).x, Point_of(a).x);
}

int Compare_Points_X_Ascending(const void* a, const void* b)
{
    return Compare(Point_of(a).x, Point_of(b).x);
}

int Compare_Points_Y_Descending(const void* a, const void* b)
{
    // Swapped as in the x version, so the largest y comes first.
    return Compare(Point_of(b).y, Point_of(a).y);
}

int Compare_Points_Y_Ascending(const void* a, const void* b)
{
    return Compare(Point_of(a).y, Point_of(b).y);
}
